/*
 * Declares the dispatcher that maps a command to a bound method of one of five executor groups;
 * the caller applies a record and then collects the follow-up records it gave rise to.
 */
#pragma once

#include "game/table/executors/CardExecutors.h"
#include "game/table/executors/MoveExecutors.h"
#include "game/table/executors/PileExecutors.h"
#include "game/table/executors/SeatExecutors.h"
#include "game/table/executors/TurnExecutors.h"

#include <QHash>

#include <functional>

namespace game {

/// Hands each table record to its executor.
class Executors {
public:
    Executors(Startup& startup, Table& table);

    bool Knows(const QString& command) const;
    Result Apply(const Record& record, std::optional<int> source);
    Result ApplyQuietly(const Record& record);
    QList<Record> TakeFollowUps() { return m_effects.TakeFollowUps(); }

private:
    using Executor = std::function<Result(const Record&)>;

    Result AddHistoryLine(const Record& record, std::optional<int> source);

    Startup& m_startup;
    // Must stand before the groups: members are initialised in this order, and the groups'
    // constructors receive it.
    Effects m_effects;
    CardExecutors m_cards;
    MoveExecutors m_moves;
    PileExecutors m_piles;
    SeatExecutors m_seats;
    TurnExecutors m_turns;
    const QHash<QString, Executor> m_byCommand;
};

} // namespace game
