#pragma once

#include "game/table/commands/CommandGroup.h"

namespace game {

/// Turns, phases, the die and the coin.
class TurnCommands : public CommandGroup {
public:
    using CommandGroup::CommandGroup;

    // For anyone.
    void SelectPhase(int phase);
    /// Outside the combat phase there is no step to select.
    void SelectCombat(int step);
    void EndOfTurn();
    void SetActivePlayer(int seat);

    // For a seated user.
    void NextPhase();
    void NextCombat();
    void Start();
    void TakeAnotherTurn();
    void UntapAll();
    void RollDie();
    void FlipCoin();
};

} // namespace game
