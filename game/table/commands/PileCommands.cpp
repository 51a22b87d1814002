/*
 * Turns a player's wishes for their piles into records and sends them over the link. The methods
 * first look the seat up through OwnSeat and do nothing if it yields no player. MoveCards handles
 * moves of a given number of cards, and MoveRecord gives moves their common form. ShuffleHand and
 * four kinds of library shuffle are worked out here on a copy of the pile, and the record carries
 * the resulting order, so chance is asked once.
 */
#include "game/table/commands/PileCommands.h"

#include "game/table/DeckLoader.h"

namespace game {
namespace {

constexpr int kTextDiscardsRandom = 9110;
constexpr int kTextShuffledHisHand = 9111;
constexpr int kTextShuffledHerHand = 9112;
constexpr int kTextResets = 9117;

// `source` is the seat for a move out of a pile, but the card number for a move out of play, as in
// ReturnLastCard.
Record MoveRecord(Zone from, Zone to, int receiver, int source)
{
    return Record("M").Add("F", ZoneKeyword(from)).Add("T", ZoneKeyword(to)).Add("P", receiver).Add("S", source);
}

} // namespace

void PileCommands::Draw(int seat)
{
    if (const clsPlayer* player = OwnSeat(seat); player && player->Library.GetCount() > 0)
        Send(MoveRecord(Zone::Library, Zone::Hand, seat, seat));
}

void PileCommands::Draw(int seat, int count)
{
    MoveCards(seat, Zone::Library, Zone::Hand, count);
}

void PileCommands::Mill(int seat, int count)
{
    MoveCards(seat, Zone::Library, Zone::Graveyard, count);
}

void PileCommands::MoveCards(int seat, Zone from, Zone to, int count)
{
    // An excessive count is refused, not cut down: asking for 4 cards from a library of 3 sends
    // nothing.
    if (OwnSeat(seat) && count >= 1 && count <= m_table.Pile(seat, from)->GetCount())
        Send(MoveRecord(from, to, seat, seat).Add("C", count));
}

void PileCommands::ReturnLastCard(int seat, bool toBottom)
{
    if (OwnSeat(seat) && m_table.CardInPlay(m_table.LastPlacedCard))
        Send(MoveRecord(Zone::Play, Zone::Library, seat, m_table.LastPlacedCard).Add("B", toBottom));
}

void PileCommands::ReturnGraveyard(int seat)
{
    if (const clsPlayer* player = OwnSeat(seat)) {
        // An empty graveyard gives a count of 0, which MoveCards ignores; the library is shuffled
        // all the same.
        MoveCards(seat, Zone::Graveyard, Zone::Library, player->Graveyard.GetCount());
        ShufflePlayerLibrary(m_startup, m_link, seat);
    }
}

void PileCommands::ShuffleLibrary(int seat, int kind)
{
    const clsPlayer* player = OwnSeat(seat);
    if (!player)
        return;

    clsDeck library = player->Library;
    switch (kind) {
    case ShuffleKind::kRandom:
        library.RandomShuffle(m_startup.Random);
        break;
    case ShuffleKind::kSeparateLands:
        library.SeperateShuffle(m_startup.CardInfos);
        break;
    case ShuffleKind::kSplit:
        library.SplitShuffle();
        break;
    case ShuffleKind::kCut:
        library.CutShuffle(m_startup.Random);
        break;
    default:
        // A kind without a case of its own goes to ShufflePlayerLibrary, and the copy made above
        // is dropped.
        ShufflePlayerLibrary(m_startup, m_link, seat);
        return;
    }
    Send(Record("LIBRARYSHUFFLED").Add("I", seat).Add("CONTENTS", library.GetContents()).Add("T", kind));
}

void PileCommands::SetLibraryFaceUp(int seat, bool faceUp)
{
    if (OwnSeat(seat)) {
        Send(Record("VISIBLE")
                 .Add("T", ZoneKeyword(Zone::Library))
                 .Add("P", seat)
                 .Add("F", faceUp ? kEveryone : kNobody));
    }
}

void PileCommands::Reveal(int seat, Zone zone, int viewer)
{
    if (OwnSeat(seat) && (viewer == kEveryone || m_table.Player(viewer)))
        Send(Record("SET" + ZoneKeyword(zone) + "VISIBLE").Add("I", seat).Add("C", viewer));
}

void PileCommands::HandOver(int seat, int holder)
{
    if (OwnSeat(seat) && (holder == kEveryone || m_table.Player(holder)))
        Send(Record("SETHANDCONTROL").Add("I", seat).Add("C", holder));
}

void PileCommands::DiscardRandom(int seat)
{
    const clsPlayer* player = OwnSeat(seat);
    if (!player || player->Hand.GetCount() == 0)
        return;

    // bounded(n) yields 0 to n - 1, so a hand of 7 gives positions 1 to 7. An empty hand has no
    // position to pick and was turned away above.
    const int position = m_startup.Random.bounded(player->Hand.GetCount()) + 1;
    Announce(kTextDiscardsRandom, {player->Name}, "*" + player->Name + " discards a random card");
    Send(MoveRecord(Zone::Hand, Zone::Graveyard, seat, seat).Add("I", position));
}

void PileCommands::ShuffleHand(int seat)
{
    const clsPlayer* player = OwnSeat(seat);
    if (!player)
        return;

    clsDeck hand = player->Hand;
    hand.RandomShuffle(m_startup.Random);
    Send(Record("HAND").Add("P", seat).Add("CONTENTS", hand.GetContents()));
    Announce(m_startup.Options.Male ? kTextShuffledHisHand : kTextShuffledHerHand, {player->Name},
             "*" + player->Name + " shuffled " + m_startup.GetPlayerPronoun(seat) + " hand.");
}

void PileCommands::Mulligan(int seat)
{
    const clsPlayer* player = OwnSeat(seat);
    if (!player)
        return;

    // Read before the cards leave, because the draw needs the old size: a hand of 7 becomes 6.
    // With one card or none the draw count falls below 1, and MoveCards sends nothing for it.
    const int handSize = player->Hand.GetCount();
    MoveCards(seat, Zone::Hand, Zone::Library, handSize);
    ShufflePlayerLibrary(m_startup, m_link, seat);
    Draw(seat, handSize - 1);
}

void PileCommands::Reset(int seat)
{
    const clsPlayer* player = OwnSeat(seat);
    if (!player)
        return;

    Announce(kTextResets, {player->Name}, "*" + player->Name + " resets");
    // Names the seat itself as the viewer of its hand, in place of whoever was set before.
    Reveal(seat, Zone::Hand, seat);
    Send(Record("PLAYRESET").Add("I", seat));
    ShufflePlayerLibrary(m_startup, m_link, seat);

    // Changes a copy and stores it back, so the other parts of the turn are handed over as they
    // were.
    TurnState turn = m_table.Turn();
    turn.Number = 0;
    m_table.SetTurn(turn);
}

} // namespace game
