#pragma once

#include "common/Record.h"
#include "platform/Result.h"

namespace game {

/// What a .sav file holds.
struct SavedGameFile {
    /// The digest of the saver's name.
    QString Owner;
    QList<Record> CardInfos;
    /// The table's snapshot, without its STATEEND.
    QList<Record> State;

    QStringList ToLines() const;
    /// Checks the file's frame; whether the records make a table shows when they are restored.
    static Expected<SavedGameFile> Parse(const QStringList& lines);
    /// The same from the whole text, whose lines end in CRLF or LF.
    static Expected<SavedGameFile> Parse(QStringView text);
};

} // namespace game
