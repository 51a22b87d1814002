#pragma once

#include "common/Record.h"
#include "game/net/SessionContext.h"

namespace game {

// The whole table as a series of records, for a client that joins and for a saved game.

/// Ends with STATEEND.
QList<Record> DescribeTable(const SessionContext& context);

/// Whether a record of that command stands before STATEEND.
bool IsSnapshotRecord(const QString& command);
/// Adds one such record to a table that began empty, with no history line and no sound.
Result RestoreRecord(Startup& startup, Table& table, const Record& record);

} // namespace game
