/*
 * Declares one handler for each kind of turn record, taking the record and returning a Result,
 * with a private step that enters a phase by its number.
 */
#pragma once

#include "game/table/executors/ExecutorGroup.h"

namespace game {

/// The records about turns, phases and combat steps.
class TurnExecutors : public ExecutorGroup {
public:
    using ExecutorGroup::ExecutorGroup;

    Result SetPhase(const Record& record);
    Result SetCombat(const Record& record);
    Result AddEndOfTurn(const Record& record);
    Result SetTurnNumber(const Record& record);
    Result SetActivePlayer(const Record& record);
    Result UntapAll(const Record& record);

private:
    void EnterPhase(int phase);
};

} // namespace game
