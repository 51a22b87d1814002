#pragma once

#include "game/table/commands/CommandGroup.h"

namespace game {

/// What a player does with their own piles and hand. For any other seat these do nothing.
class PileCommands : public CommandGroup {
public:
    using CommandGroup::CommandGroup;

    void Draw(int seat);
    void Draw(int seat, int count);
    /// From the top of the library to the graveyard.
    void Mill(int seat, int count);
    /// Puts the card last placed back into the library.
    void ReturnLastCard(int seat, bool toBottom);
    void ReturnGraveyard(int seat);
    /// `kind` is one of ShuffleKind's, up to kFull.
    void ShuffleLibrary(int seat, int kind);
    void SetLibraryFaceUp(int seat, bool faceUp);

    /// The hand, the library or the temporary stack, to a seat or kEveryone.
    void Reveal(int seat, Zone zone, int viewer);
    void HandOver(int seat, int holder);
    void DiscardRandom(int seat);
    void ShuffleHand(int seat);
    void Mulligan(int seat);

    /// Everything back into a shuffled library, for a new game.
    void Reset(int seat);

private:
    void MoveCards(int seat, Zone from, Zone to, int count);
};

} // namespace game
