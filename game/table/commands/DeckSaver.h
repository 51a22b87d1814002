#pragma once

#include "game/table/commands/CommandGroup.h"

namespace game {

/// Stores the cards that a seat holds as a new deck of the catalogue.
class DeckSaver : public CommandGroup {
public:
    using CommandGroup::CommandGroup;

    /// A failure has been reported, and has left nothing behind.
    enum class Outcome { Saved, TitleTaken, Refused, Failed };

    /// One's own cards, or those of a player who allows it.
    bool MaySave(int seat) const;
    Outcome SaveDeck(int seat, const QString& title);

private:
    Result WriteDeck(clsPlayer& player, const QString& title);
    bool AddPileToDeckRecord(int deckId, const QList<CardPtr>& cards, bool sideboard);
};

} // namespace game
