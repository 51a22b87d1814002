/*
 * Carries out the records that move cards. MoveCards turns the record into a checked Move first
 * and only then takes the cards one by one from the source and puts them in the target, so a
 * refused record leaves the table as it was. MovePlayCard shifts a card within the play area and
 * brings linked cards along by queuing further "O" records. Those come back to the same method,
 * and m_carried is the state that lasts from one such call to the next.
 */
#include "game/table/executors/MoveExecutors.h"

namespace game {
namespace {

constexpr int kTextMovesSeveral = 9035;
constexpr int kTextACard = 9203;
constexpr int kTextFaceDownCard = 1163;
constexpr int kTextMoves = 9220;
constexpr int kTextDraws = 9221;
constexpr int kTextPlays = 9222;
constexpr int kTextDiscards = 9223;
constexpr int kTextVanishes = 9224;
constexpr int kTextOfPlayer = 9225;
constexpr int kTextAtBottom = 9226;
constexpr int kTextAtDepth = 9227;
// One text for each zone, in the order of Zone, since articles and prepositions differ among them.
constexpr int kTextsFromZone = 9230;
// PlaceText adds int(zone) to either base, so with more than ten zones the texts from 9230 would
// run into these.
constexpr int kTextsToZone = 9240;

} // namespace

// What ReadMove makes of a record once its checks have passed; the later steps rely on it and do
// not test again.
struct MoveExecutors::Move {
    Zone From;
    Zone To;
    // The seat that gives the cards, or the number of the card in play.
    int Source;
    int Receiver;
    int Count;
    // Counted from 1 in the source pile. It stays the same for all cards of a move, since the next
    // card slides into the place of the one taken.
    int Position;
    // How many cards of the target pile stay on top of the moved one; 0 puts it on top.
    int CardsAbove;
    // To the bottom of a pile, or face down into play.
    bool Modified;
    QPoint Centre;
};

Result MoveExecutors::MoveCards(const Record& record)
{
    const Expected<Move> move = ReadMove(record);
    if (!move)
        return Failure(move.Error());

    // Must be settled before the loop: for a card from play it looks the card up by number, and
    // the loop takes that card out of play.
    const bool named = MayNameCards(*move);
    QStringList titles;
    for (int moved = 0; moved < move->Count; ++moved) {
        const CardPtr card = TakeFromZone(*move);
        titles << m_table.GetCardTitle(*card);
        PutInZone(*move, card);
    }

    // For a card from play, Source is a card number and not a seat, so there is no pile to report.
    if (move->From != Zone::Play)
        m_table.NotifyPileChanged(move->Source, move->From);
    if (m_table.Pile(move->Receiver, move->To))
        m_table.NotifyPileChanged(move->Receiver, move->To);

    TellMove(*move, named ? titles.join(", ") : QString());
    if (move->From == Zone::Hand && move->To == Zone::Graveyard)
        m_effects.Play(&GameOptions::SoundHandToGrave);
    return {};
}

Expected<MoveExecutors::Move> MoveExecutors::ReadMove(const Record& record) const
{
    const std::optional<Zone> from = ParseZone(record.Text("F"));
    const std::optional<Zone> to = ParseZone(record.Text("T"));
    const std::optional<int> source = record.StrictNumber("S");
    // Only a move into play needs coordinates. Other moves get a default point, so that the test
    // of `centre` below cannot refuse them.
    const std::optional<QPoint> centre = to == Zone::Play ? PositionIn(record) : QPoint();
    if (!from || !to || !source || !centre || from == Zone::Void || (from == Zone::Play && to == Zone::Play))
        return kMalformed;
    const clsPlayer* receiver = PlayerAt(record, "P");
    if (!receiver)
        return kNoSuchSeat;

    Move move{.From = *from,
              .To = *to,
              .Source = *source,
              .Receiver = receiver->GetIndex(),
              .Count = record.Number("C", 1),
              .Position = record.Number("I", 1),
              .CardsAbove = std::max(record.Number("TI"), 0),
              .Modified = record.Number("B") != 0,
              .Centre = *centre};
    if (move.Count < 1)
        return kMalformed;
    // Has to precede the token test, which dereferences the card in play without checking it.
    if (const Result found = CheckSource(move); !found)
        return Failure(found.Error());

    // A token leaving play ends in Void whatever target was named, so one sent to a hand vanishes.
    // Any other card is refused that target.
    const bool isToken = move.From == Zone::Play && m_table.CardInPlay(move.Source)->IsToken;
    if (isToken)
        move.To = Zone::Void;
    else if (move.To == Zone::Void)
        return Failure("only a token can vanish");
    return move;
}

Result MoveExecutors::CheckSource(const Move& move) const
{
    // A card in play is named by its own number and moves alone, so a Count of 2 is refused.
    if (move.From == Zone::Play)
        return m_table.CardInPlay(move.Source) && move.Count == 1 ? Result() : kNoSuchCard;

    const clsDeck* pile = m_table.Pile(move.Source, move.From);
    if (!pile)
        return kNoSuchSeat;
    // In a pile of 5, Position 4 allows at most 5 - 4 + 1 = 2 cards; an empty pile allows none.
    // Subtracting from the pile's size avoids the overflow that Position + Count could cause.
    return move.Position >= 1 && move.Count <= pile->GetCount() - move.Position + 1 ? Result() : kNoSuchPosition;
}

// A card from play may be named unless it lies face down, and one put into play unless it goes
// there face down, even if the local user could see its pile. Between piles, seeing either end is
// enough.
bool MoveExecutors::MayNameCards(const Move& move) const
{
    if (move.From == Zone::Play)
        return !(m_table.CardInPlay(move.Source)->State & CardState::kFaceDown);
    if (move.To == Zone::Play)
        return !move.Modified;
    return m_table.CanSee(move.Source, move.From) || m_table.CanSee(move.Receiver, move.To);
}

CardPtr MoveExecutors::TakeFromZone(const Move& move)
{
    if (move.From != Zone::Play)
        return m_table.Pile(move.Source, move.From)->Remove(move.Position);

    // Fetched before the removal, after which its number no longer leads to it.
    CardPtr card = m_table.CardInPlay(move.Source);
    m_table.RemovePlayCard(move.Source);
    return card;
}

void MoveExecutors::PutInZone(const Move& move, const CardPtr& card)
{
    if (move.To == Zone::Play) {
        // Replaces the whole state, so flags left from an earlier stay in play do not come back
        // with the card.
        card->State = move.Modified ? CardState::kFaceDown : 0;
        m_table.CreatePlayCard(card, move.Centre);
    } else if (clsDeck* pile = m_table.Pile(move.Receiver, move.To)) {
        // The count is read afresh for each card, so several cards sent to the bottom keep their
        // order. With a fixed CardsAbove each card goes in above the one before, which reverses
        // them.
        pile->AddCardPosition(card, move.Modified ? pile->GetCount() : move.CardsAbove);
    }
}

// `titles` is empty when the local user may not know the cards.
void MoveExecutors::TellMove(const Move& move, const QString& titles)
{
    const QString mover = m_table.Player(move.Receiver)->Name;
    const QString from = PlaceText(move.From, move.Source, move.Receiver, kTextsFromZone);
    QString to = PlaceText(move.To, move.Receiver, move.Receiver, kTextsToZone);
    const bool intoPile = m_table.Pile(move.Receiver, move.To);
    // Depth is told counting from 1: two cards above make it the third. The sum is 64 bits wide
    // because CardsAbove can be as large as an int. A hand is told without depth.
    if (intoPile && move.To != Zone::Hand && (move.Modified || move.CardsAbove > 0))
        to = m_startup.GetLangText(move.Modified ? kTextAtBottom : kTextAtDepth, to, move.CardsAbove + qint64(1));

    if (move.Count > 1) {
        m_effects.Say(kTextMovesSeveral, mover, move.Count, from, to,
                      titles.isEmpty() ? "" : ": " + CardSegment(titles));
        return;
    }

    const bool inPlay = move.From == Zone::Play || move.To == Zone::Play;
    const QString card =
        CardSegment(titles.isEmpty() ? m_startup.GetLangText(inPlay ? kTextFaceDownCard : kTextACard) : titles);
    const bool ownPile = move.From != Zone::Play && move.Source == move.Receiver;
    int text = kTextMoves;
    // Void is tested first, as a vanishing token has no target to tell. Drawing means taking the
    // first card of one's own library; a card from deeper down is merely moved.
    if (move.To == Zone::Void)
        text = kTextVanishes;
    else if (ownPile && move.From == Zone::Library && move.To == Zone::Hand && move.Position == 1)
        text = kTextDraws;
    else if (ownPile && move.From == Zone::Hand && move.To == Zone::Play)
        text = kTextPlays;
    else if (ownPile && move.From == Zone::Hand && move.To == Zone::Graveyard)
        text = kTextDiscards;
    m_effects.Say(text, mover, card, from, to);
}

QString MoveExecutors::PlaceText(Zone zone, int seat, int mover, int firstTextId) const
{
    const QString place = m_startup.GetLangText(firstTextId + int(zone));
    // The test for play must come before the player lookup, because `seat` then holds a card
    // number.
    if (zone == Zone::Play || seat == mover)
        return place;
    return m_startup.GetLangText(kTextOfPlayer, place, m_table.Player(seat)->Name);
}

Result MoveExecutors::MovePlayCard(const Record& record)
{
    const CardPtr card = CardInPlayAt(record, "S");
    if (!card)
        return kNoSuchCard;
    const std::optional<QPoint> corner = PositionIn(record);
    if (!corner)
        return kMalformed;

    const int number = card->GetCardNumber();
    const QPoint before = m_table.CardRect(number).topLeft();
    m_table.MovePlayCard(number, *corner);
    // Measured from where the card really ended up, not from the corner asked for, so that
    // followers keep their distance. From (100, 50) to (130, 40) gives (30, -10), and a follower
    // at (100, 80) goes to (130, 70).
    const QPoint offset = m_table.CardRect(number).topLeft() - before;

    // Links are each table's own, so a ring may run across tables: no card follows twice in one move.
    const int leader = record.Number("L", number);
    // A record without L makes the card its own leader and starts a new move, so the set of the
    // last move is dropped. Follow-ups name another leader and add to the set.
    if (leader == number)
        m_carried.clear();
    m_carried << number << leader;

    for (const int other : m_table.CardsInPlay()) {
        const CardPtr follower = m_table.CardInPlay(other);
        // Say 8 is linked to 7 and 7 to 8. Moving 7 queues 8 with leader 7; when 8 moves, 7 is
        // already carried and the ring ends.
        if (follower->LinkTo != number || m_carried.contains(other))
            continue;
        const QPoint place = m_table.CardRect(other).topLeft() + offset;
        // Queued rather than moved here, so that the follower passes through this method and
        // brings its own followers.
        m_effects.FollowUp(Record("O")
                               .Add("P", follower->GetPlayerIndex())
                               .Add("S", other)
                               .Add("L", leader)
                               .Add("X", place.x())
                               .Add("Y", place.y()));
    }
    return {};
}

} // namespace game
