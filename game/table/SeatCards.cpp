/*
 * Handles a seat's cards in bulk when it is cleared, reset or given up. GatherCards pulls them out
 * of the piles and out of play, and its callers then either delete them or put them back into the
 * library and sideboard. The two release functions undo what others had lent to the seat, as
 * control of cards or as rights to piles. Listeners are told through the table about the piles and
 * cards that changed.
 */
#include "game/table/SeatCards.h"

#include "game/foundation/Startup.h"
#include "game/table/Table.h"

#include <algorithm>

namespace game {
namespace {

// Takes the seat's cards out of a pile; from its own pile, the others' go to their owners' piles of that kind.
void SortOutPile(Table& table, int holder, Zone zone, int seat)
{
    clsDeck& pile = *table.Pile(holder, zone);
    const int count = pile.GetCount();
    // Positions start at 1. Walking down from the last means that a removal shifts only positions
    // already visited.
    for (int position = count; position >= 1; --position) {
        const int owner = pile.CardAt(position)->GetPlayerIndex();
        if (owner == seat) {
            pile.Remove(position);
        } else if (holder == seat) {
            // The owner must still be seated to have such a pile. Unloading a seat takes its cards
            // off the table, which keeps that true.
            table.Pile(owner, zone)->AddCardTop(pile.Remove(position));
            table.NotifyPileChanged(owner, zone);
        }
    }
    // Each removal lowers the count, so a pile that lost nothing sends no notice.
    if (pile.GetCount() != count)
        table.NotifyPileChanged(holder, zone);
}

// Takes the seat's cards from wherever they lie. They come by rising number, an order on which all tables agree.
QList<CardPtr> GatherCards(Startup& startup, Table& table, int seat)
{
    for (const clsPlayer* holder : startup.Players.Occupied()) {
        for (const Zone zone : kPiles)
            SortOutPile(table, holder->GetIndex(), zone, seat);
    }

    QList<CardPtr> cards;
    for (const CardPtr& card : startup.Cards.All()) {
        if (card->GetPlayerIndex() != seat)
            continue;
        // This does nothing for a card that is not in play, so it can be called for every card of
        // the seat.
        table.RemovePlayCard(card->GetCardNumber());
        if (card->IsToken)
            startup.RemoveCardByNumber(card->GetCardNumber());
        else
            cards.append(card);
    }
    std::ranges::sort(cards, {}, &clsCard::GetCardNumber);
    return cards;
}

void NotifyPilesChanged(Table& table, int seat)
{
    for (const Zone zone : kPiles)
        table.NotifyPileChanged(seat, zone);
}

// False when the guest had no right to the pile.
bool TakeBack(clsDeck& pile, Zone zone, int owner, int guest)
{
    // This has to be read before the lines below, which overwrite the three values it compares.
    const bool shared = pile.GetVisible() == guest || pile.RevealTo == guest || pile.ControlTo == guest;
    // A library goes back to being seen by nobody, its owner included; other piles become visible
    // to their owner.
    if (pile.GetVisible() == guest)
        pile.SetVisible(zone == Zone::Library ? kNobody : owner);
    if (pile.RevealTo == guest)
        pile.RevealTo = owner;
    if (pile.ControlTo == guest)
        pile.ControlTo = owner;
    return shared;
}

} // namespace

void ClearSeatCards(Startup& startup, Table& table, int seat)
{
    // Gathering comes before the player record is cleared, so that other players' cards in its
    // piles reach their owners and are not lost.
    for (const CardPtr& card : GatherCards(startup, table, seat))
        startup.RemoveCardByNumber(card->GetCardNumber());
    table.Player(seat)->Clear();
    NotifyPilesChanged(table, seat);
}

void ResetSeatCards(Startup& startup, Table& table, int seat)
{
    clsPlayer& player = *table.Player(seat);
    // The list has to be taken before GatherCards, which empties the sideboard.
    const QList<CardPtr> sideboard = player.Sideboard.Cards();
    QList<CardPtr> cards = GatherCards(startup, table, seat);
    for (const CardPtr& card : sideboard) {
        // removeOne succeeds for the seat's own cards and takes them off the list, so they do not
        // end up in the library as well. With 60 cards gathered and 15 from the sideboard, 45 go
        // to the library.
        if (cards.removeOne(card))
            player.Sideboard.AddCard(card);
    }
    for (const CardPtr& card : cards)
        player.Library.AddCard(card);

    for (clsDeck* pile : {&player.Library, &player.Hand, &player.Graveyard})
        pile->RevealTo = pile->ControlTo = seat;
    NotifyPilesChanged(table, seat);
}

void ReleaseControlledCards(Table& table, int seat)
{
    for (const int number : table.CardsInPlay()) {
        // Control falls back to the owner, and the card stays where it lies.
        if (const CardPtr card = table.CardInPlay(number); card->Controller == seat) {
            card->Controller = card->GetPlayerIndex();
            table.NotifyCardChanged(number);
        }
    }
}

void ReleaseSharedPiles(Table& table, int seat)
{
    for (int owner = 0; owner < kPlayerSeats; ++owner) {
        for (const Zone zone : kPiles) {
            clsDeck* pile = table.Pile(owner, zone);
            // The seat's own piles are left out, since its rights to those are not borrowed.
            if (pile && owner != seat && TakeBack(*pile, zone, owner, seat))
                table.NotifyPileChanged(owner, zone);
        }
    }
}

} // namespace game
