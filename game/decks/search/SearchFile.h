#pragma once

#include "game/decks/search/SearchCriteria.h"

#include <QStringList>

namespace game {

/// A saved search (*.kelm).
struct SearchFile {
    /// Only what the file names is on; its list items have names but no ids.
    SearchCriteria Criteria;
    /// The tags of lists for which the file gives a single value.
    QStringList MisplacedTags;

    /// Never fails: lines that mean nothing are passed over.
    static SearchFile Parse(const QStringList& lines);
    /// The same from the text of a file.
    static SearchFile Read(QStringView text);
    static QStringList ToLines(const SearchCriteria& criteria);
};

} // namespace game
