#pragma once

#include <QMap>
#include <QString>

namespace game {

/// One printing in the list of cards that the program knows.
struct ListedCard {
    int CardSetID = 0;
    QString CardTitle;

    bool operator==(const ListedCard&) const = default;
};

// The two lists have a line of tab-separated fields for each entry. A line that is malformed, repeats an id or lacks
// its line end is skipped.

/// Id, name.
QMap<int, QString> ParseSetIds(const QString& text);
/// Id, set id, title; or id, title, set id.
QMap<int, ListedCard> ParseCardIds(const QString& text);

} // namespace game
