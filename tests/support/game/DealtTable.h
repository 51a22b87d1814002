#pragma once

#include "game/table/Table.h"
#include "tests/support/Testing.h"
#include "tests/support/game/LocalLink.h"
#include "tests/support/game/TestStartup.h"

namespace game {

/// A table seen by Ann in seat 0, with Bob in seat 1. Ann owns the cards 1 to 8 and Bob 11 to 18: each library holds
/// the first seven in order, each sideboard the last. Card n has the id 100 + n and the title "Card n".
struct DealtTable {
    DealtTable();

    /// Runs records that must succeed, and forgets them and their history lines.
    void Given(const QStringList& records);
    QString Contents(int seat, Zone zone) const { return table.Pile(seat, zone)->GetContents(); }
    QStringList TakeHistory() { return std::exchange(startup.HistoryLines, {}); }
    /// All that two tables must agree on.
    QString Snapshot() const;

    TestStartup startup;
    Table table{startup};
    LocalLink link{startup, table};
};

} // namespace game
