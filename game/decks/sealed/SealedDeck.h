#pragma once

#include "game/decks/DeckContents.h"
#include "game/foundation/BasicLands.h"

namespace game {

struct SealedPool;

/// A deck being built from a sealed pool. Cards move between pool and deck; basic lands come from a stock that
/// never runs out, and vanish when they leave the deck.
class SealedDeck {
public:
    SealedDeck(const SealedPool& pool, BasicLands basicLands);

    DeckContents Pool;
    DeckContents Deck;
    DeckContents Stock;

    /// From the pool or the stock into the deck, or from the deck back. `source` is one of the three.
    void MoveCard(GridModel& source, int row);
    void AddAll();
    void RemoveAll();

    /// The library is the deck, and the sideboard is the rest of the pool.
    QList<int> LibraryIds() const;
    QList<int> SideboardIds() const;

private:
    void ReturnToPool(GridRows cards);

    BasicLands m_basicLands;
};

} // namespace game
