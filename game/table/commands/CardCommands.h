#pragma once

#include "game/table/commands/CommandGroup.h"

#include <functional>

namespace game {

/// What can be done to a card in play.
class CardCommands : public CommandGroup {
public:
    using CommandGroup::CommandGroup;

    bool IsControlled(int number) const { return ControlledCard(number) != nullptr; }

    /// Sets or clears one CardState bit of anybody's card. An attack also enters combat and, with `tap`, taps the card.
    void ToggleCardFlag(int number, int flag, bool tap = true);
    /// The same for the card's controller only.
    void ToggleOwnCardFlag(int number, int flag, bool tap = true);

    // For the card's controller only.
    void Tap(int number);
    /// To that pile of its owner; a token vanishes.
    void MoveToPile(int number, Zone zone);
    /// Counts a numeric counter up or down by one, never below 0.
    void StepCounter(int number, int step);
    void SetCounter(int number, const QString& counter);
    void SetText(int number, const QString& text);

    /// For its owner too.
    void GiveControlTo(int number, int seat);

    /// Links stay on this table: the card last placed will follow this one.
    bool CanLink(int number) const;
    void Link(int number);
    void BreakLink(int number);

    /// Runs `show` with the card's id between two history lines, unless it is face down and somebody else's.
    void ViewInfo(int number, const std::function<void(int cardId)>& show);

private:
    CardPtr ControlledCard(int number) const;
    void AnnounceFlag(const clsCard& card, int flag, bool tap);
};

} // namespace game
