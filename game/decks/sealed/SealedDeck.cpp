/*
 * Moves rows between three models while a deck is built. MoveCard and RemoveAll both hand the
 * deck's cards to ReturnToPool, which drops basic lands by title and sorts the others back into
 * the pool.
 */
#include "game/decks/sealed/SealedDeck.h"

#include "game/decks/sealed/SealedPool.h"

namespace game {
namespace {

QList<int> IdsOf(const GridModel& cards)
{
    QList<int> ids;
    for (const GridRow& card : cards.Rows())
        ids.append(CardIdOf(card));
    return ids;
}

} // namespace

SealedDeck::SealedDeck(const SealedPool& pool, BasicLands basicLands)
    : m_basicLands(std::move(basicLands))
{
    Pool.AddSorted(pool.Cards);
    Stock.AddSorted(pool.BasicLands);
}

void SealedDeck::MoveCard(GridModel& source, int row)
{
    if (!source.HasRow(row))
        return;
    // The source is told by its address, so a copy of the deck would be treated as a pool.
    if (&source == &Deck)
        ReturnToPool({source.Row(row)});
    else
        Deck.AddSorted({source.Row(row)});
    // The row is removed only after it was read and added elsewhere; a land from the deck is
    // removed although the pool did not take it.
    if (&source != &Stock)
        source.RemoveRow(row);
}

void SealedDeck::AddAll()
{
    Deck.AddSorted(Pool.Rows());
    Pool.GridClear();
}

void SealedDeck::RemoveAll()
{
    ReturnToPool(Deck.Rows());
    Deck.GridClear();
}

QList<int> SealedDeck::LibraryIds() const
{
    return IdsOf(Deck);
}

QList<int> SealedDeck::SideboardIds() const
{
    return IdsOf(Pool);
}

void SealedDeck::ReturnToPool(GridRows cards)
{
    cards.removeIf([this](const GridRow& card) { return m_basicLands.Titles().contains(card[CardColumn::CardTitle]); });
    if (!cards.isEmpty())
        Pool.AddSorted(cards);
}

} // namespace game
