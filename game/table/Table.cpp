/*
 * Keeps the state of one table: who sits where, which cards are in play and in what stacking
 * order, whose turn it is, and how large the play area is. Records come in through Apply and go to
 * the executors, which hold a reference to this table. The changing methods update the state and
 * then emit a signal. A card in play has an entry in both m_corners and m_stacking, which are
 * changed together, and its InPlay flag matches them. Changes to the occupants, or to a server
 * limit, recalculate the play area.
 */
#include "game/table/Table.h"

#include "game/foundation/Startup.h"
#include "game/table/PlayArea.h"
#include "game/table/SeatCards.h"
#include "game/table/executors/Executors.h"
#include "game/table/executors/Failures.h"

#include <algorithm>

namespace game {
namespace {

constexpr int kTextFaceDownCard = 1163;
constexpr int kTextUnknownCard = 9200;

template <typename Occupant>
Occupant* TakeSeat(Occupant* occupant, Participant who)
{
    // The assignment below overwrites the whole participant part, its seat included, so the index
    // is read first and set again by Init.
    const int seat = occupant->GetIndex();
    Participant& participant = *occupant;
    participant = std::move(who);
    participant.Init(seat, participant.Width, participant.Height);
    return occupant;
}

} // namespace

Table::Table(Startup& startup)
    : MyPlayAreaWidth(startup.Screen.ScreenWidth * kTwipsPerPixel)
    , MyPlayAreaHeight(startup.Screen.ScreenHeight * kTwipsPerPixel)
    , PicPlayerWidth(startup.Screen.VirtualToScreen(PlayerAreaSize(ShownPiles::Graveyard).width()))
    , m_startup(startup)
    , m_executors(std::make_unique<Executors>(startup, *this))
    , m_cardData(startup)
{
    // The size depends on the members above and on those already seated, so it is worked out last.
    CalcPlayArea();
}

Table::~Table() = default;

bool Table::IsTableRecord(const QString& command) const
{
    return m_executors->Knows(command);
}

Result Table::Apply(const Record& record, std::optional<int> source)
{
    return m_executors->Apply(record, source);
}

Result Table::ApplyQuietly(const Record& record)
{
    return m_executors->ApplyQuietly(record);
}

bool Table::TablesDiffer(const Result& applied)
{
    // These two failures mean that a record named a card or position which this table does not
    // have, so its contents no longer match the sender's.
    return applied.Error() == kNoSuchCard.Reason || applied.Error() == kNoSuchPosition.Reason;
}

QList<Record> Table::TakeFollowUps()
{
    return m_executors->TakeFollowUps();
}

clsPlayer* Table::Player(int seat) const
{
    return m_startup.Players[seat];
}

clsDeck* Table::Pile(int seat, Zone zone) const
{
    clsPlayer* player = Player(seat);
    return player ? PileOf(*player, zone) : nullptr;
}

SeatState Table::Seat(int seat) const
{
    // The entry in m_seats may be left over from an earlier occupant, so an empty seat returns a
    // default state.
    return Player(seat) ? m_seats[seat] : SeatState();
}

QRect Table::AreaRect(int seat) const
{
    if (!Player(seat))
        return {};

    const SeatState& state = m_seats[seat];
    const QSize size = PlayerAreaSize(state.Shown);
    // The special position means that the area was never moved. Its place is then computed afresh,
    // so it follows changes in the size of the play area.
    const bool unmoved = state.Position == kUnmovedArea;
    return KeepInPlayArea(unmoved ? DefaultPlayerArea(seat, size, m_playArea) : QRect(state.Position, size),
                          m_playArea);
}

CardPtr Table::CardInPlay(int number) const
{
    // An entry in m_corners is what makes a card count as in play; a card lying in a pile gives
    // null here.
    return m_corners.contains(number) ? m_startup.GetCardByNumber(number) : nullptr;
}

QList<CardPtr> Table::UnplacedCards() const
{
    QList<CardPtr> cards = m_startup.Cards.All();
    // The set is built once in the capture, not anew for each card.
    cards.removeIf([placed = PlacedCards()](const CardPtr& card) { return placed.contains(card->GetCardNumber()); });
    return cards;
}

bool Table::IsPlaced(const clsCard& card) const
{
    const auto holdsCard = [&card](const clsDeck* pile) { return pile->PositionOf(card.GetCardNumber()) != 0; };
    return card.InPlay || std::ranges::any_of(m_startup.Players.Occupied(), [&](clsPlayer* player) {
               return std::ranges::any_of(player->Piles(), holdsCard);
           });
}

QSet<int> Table::PlacedCards() const
{
    // The cards in play come from the stacking list; the loop then adds the contents of the piles.
    QSet<int> placed(m_stacking.begin(), m_stacking.end());
    for (clsPlayer* player : m_startup.Players.Occupied()) {
        for (const clsDeck* pile : player->Piles()) {
            for (const CardPtr& card : pile->Cards())
                placed.insert(card->GetCardNumber());
        }
    }
    return placed;
}

QRect Table::CardRect(int number) const
{
    const CardPtr card = CardInPlay(number);
    if (!card)
        return {};
    // A tapped card lies on its side, so width and height swap while the corner stays.
    return KeepInPlayArea({m_corners[number], card->Tapped ? kCardSize.transposed() : kCardSize}, m_playArea);
}

QPoint Table::CardCentre(int number) const
{
    // This takes the card as upright, tapped or not. A number that is not in play counts as corner
    // (0, 0).
    return m_corners.value(number) + kHalfCard;
}

bool Table::HasControl(int seat) const
{
    // The first test matters when the local user has no seat: without it, -1 would match a local
    // index of -1.
    return seat >= 0 && seat == m_startup.LocalPlayerIndex;
}

bool Table::IsPresent(int seat) const
{
    const clsPlayer* player = Player(seat);
    return player && IsConnected(*player);
}

bool Table::CanSee(int seat, Zone zone) const
{
    const clsDeck* pile = Pile(seat, zone);
    // One's own hand is visible whatever the pile's setting says.
    return pile && (pile->IsVisible(m_startup.LocalPlayerIndex) || (zone == Zone::Hand && HasControl(seat)));
}

bool Table::MayBrowse(int seat, Zone zone) const
{
    const clsDeck* pile = Pile(seat, zone);
    if (!pile)
        return false;
    if (HasControl(seat) || zone == Zone::Graveyard || zone == Zone::Removed)
        return true;

    const bool revealed = pile->RevealTo == kEveryone || HasControl(pile->RevealTo);
    // Of other players' piles, a library or temporary stack opens when revealed to everyone or to
    // us, and then only for a local user who has a seat. The graveyard and the removed cards were
    // let through above.
    return (zone == Zone::Library || zone == Zone::TempStack) && m_startup.LocalPlayerIndex >= 0 && revealed;
}

QString Table::GetCardTitle(const clsCard& card) const
{
    const clsCardInfo* info = m_startup.GetCardInfo(card.GetID());
    return info ? info->CardTitle : m_startup.GetLangText(kTextUnknownCard);
}

QString Table::GetCardDisplayName(const clsCard& card) const
{
    return card.State & CardState::kFaceDown ? m_startup.GetLangText(kTextFaceDownCard) : GetCardTitle(card);
}

void Table::CalcPlayArea()
{
    // The server's limit can only shrink the common size. If the seats allow 12000 by 9000 and the
    // server said 15000 by 9000, the result equals the seats' size and the limit is dropped.
    const QSize size = CommonPlayArea(m_startup, m_serving, MyPlayAreaWidth);
    const QSize limited = size.boundedTo(m_serverPlayArea.value_or(size));
    // A size that the seats account for is no limit of the server's, and must not outlast them.
    if (limited == size)
        m_serverPlayArea.reset();
    // The common size includes the left panel, so the width is reduced by what the panel takes.
    m_playArea = QRect(kPlayAreaLeft, 0, limited.width() - kPlayAreaLeft, limited.height());
    emit PlayAreaChanged();
}

void Table::SetServing(bool serving)
{
    m_serving = serving;
    CalcPlayArea();
}

void Table::SetServerPlayArea(std::optional<QSize> size)
{
    // An empty size, with a width or height of 0 or less, counts as no limit.
    m_serverPlayArea = size && !size->isEmpty() ? size : std::nullopt;
    CalcPlayArea();
}

clsPlayer* Table::LoadPlayer(int seat, const Participant& who)
{
    if (!m_startup.Players.IsValid(seat))
        return nullptr;

    // `who` may be the very record that is about to go.
    Participant newcomer = who;
    // Clearing the seat first hands borrowed cards and pile rights back, so the newcomer does not
    // inherit them.
    UnloadPlayer(seat);
    clsPlayer* player = TakeSeat(m_startup.Players.Load(seat, 0, 0, m_startup.Screen), std::move(newcomer));
    // The seat state is reset before the signal, or listeners would read the life and position of
    // the previous occupant.
    m_seats[seat] = {};
    emit SeatLoaded(seat);
    // The newcomer's screen counts from here on, so the area may shrink.
    CalcPlayArea();
    return player;
}

clsSpectator* Table::LoadSpectator(int seat, const Participant& who)
{
    if (!m_startup.Spectators.IsValid(seat))
        return nullptr;

    // Copied for the same reason as in LoadPlayer: the argument may refer to the record being
    // replaced.
    Participant newcomer = who;
    clsSpectator* spectator = TakeSeat(m_startup.Spectators.Load(seat, 0, 0), std::move(newcomer));
    emit SpectatorsChanged();
    CalcPlayArea();
    return spectator;
}

void Table::UnloadPlayer(int seat)
{
    if (!Player(seat))
        return;

    // The cards have to go while the player still exists, because its piles belong to it. The two
    // releases then undo what it held of other players' cards and piles.
    ClearSeatCards(m_startup, *this, seat);
    ReleaseControlledCards(*this, seat);
    ReleaseSharedPiles(*this, seat);
    m_startup.Players.Unload(seat);
    emit SeatUnloaded(seat);
    m_startup.Pictures.PlayersChanged();
    // The turn must not point to an empty seat, so it is left with nobody.
    if (m_turn.ActivePlayer == seat) {
        m_turn.ActivePlayer = -1;
        emit TurnChanged();
    }
    CalcPlayArea();
}

void Table::UnloadSpectator(int seat)
{
    if (!m_startup.Spectators[seat])
        return;

    m_startup.Spectators.Unload(seat);
    emit SpectatorsChanged();
    CalcPlayArea();
}

void Table::UnloadAll()
{
    for (int seat = 0; seat < kPlayerSeats; ++seat)
        UnloadPlayer(seat);
    for (int seat = 0; seat < kSpectatorSeats; ++seat)
        UnloadSpectator(seat);

    // The awaited ids and due verdicts belong to decks that are now gone; an answer that comes
    // late finds nothing to judge.
    m_cardData.Clear();
    m_startup.LoadTokens();
    SetTurn({});
    SetServerPlayArea(std::nullopt);
}

void Table::SetSeat(int seat, const SeatState& state)
{
    if (!Player(seat))
        return;

    // Life is taken as it comes, while the position and the shown piles are forced into their
    // ranges.
    m_seats[seat] = {state.Life, BoundedPosition(state.Position.x(), state.Position.y()),
                     std::clamp(state.Shown, ShownPiles::Graveyard, ShownPiles::Sideboard)};
    emit SeatChanged(seat);
}

void Table::SetTurn(const TurnState& turn)
{
    m_turn = turn;
    m_turn.Phase = std::clamp(turn.Phase, 0, kPhases - 1);
    // The combat step has a meaning in the combat phase alone; in other phases it is replaced,
    // whatever the caller passed.
    m_turn.Combat = m_turn.Phase == kCombatPhase ? std::clamp(turn.Combat, 0, kCombatSteps - 1) : kNoCombat;
    emit TurnChanged();
}

Result Table::CreateCards(int owner, const QList<int>& numbers, const QList<int>& ids)
{
    if (!Player(owner))
        return kNoSuchSeat;
    // Each card needs one number and one id, and numbers may not repeat: 4, 5, 5 makes a set of
    // two and is refused.
    if (numbers.size() != ids.size() || QSet<int>(numbers.begin(), numbers.end()).size() != numbers.size())
        return kMalformed;
    for (const int number : numbers) {
        if (number < 1 || number > kHighestCardNumber)
            return kMalformed;
        // The checks finish before the first card is created, so a refused record leaves no half
        // of a deck behind.
        if (m_startup.Cards.Contains(number))
            return kNumberInUse;
    }

    // Card data is registered first, so that what the catalogue has is there when the cards are
    // created.
    const QList<int> needed = m_cardData.Register(ids);
    for (qsizetype i = 0; i < numbers.size(); ++i)
        m_startup.CreateCard(ids[i], numbers[i], owner);
    // Sent after the loop, so the cards exist by the time an answer can come in.
    if (!needed.isEmpty())
        emit CardInfoNeeded(needed);
    return {};
}

Result Table::RestorePile(int seat, Zone zone, const QList<int>& numbers)
{
    clsDeck* pile = Pile(seat, zone);
    if (!pile)
        return kNoSuchSeat;

    // The set starts with the cards already lying somewhere and grows with each number checked, so
    // a card listed twice fails the second time. Nothing is added until the whole list has passed.
    QSet<int> placed = PlacedCards();
    for (const int number : numbers) {
        const CardPtr card = m_startup.GetCardByNumber(number);
        if (!card || card->IsToken || placed.contains(number))
            return kNoSuchCard;
        placed.insert(number);
    }

    for (const int number : numbers)
        pile->AddCard(m_startup.GetCardByNumber(number));
    emit PileChanged(seat, zone);
    return {};
}

void Table::CreatePlayCard(const CardPtr& card, const QPoint& centre)
{
    const int number = card->GetCardNumber();
    card->InPlay = true;
    // The subtraction is done in 64 bits, as a centre near the lowest int would overflow in 32.
    // BoundedPosition then limits the result.
    m_corners[number] = BoundedPosition(qint64(centre.x()) - kHalfCard.x(), qint64(centre.y()) - kHalfCard.y());
    m_stacking.append(number);
    if (HasControl(card->GetPlayerIndex()))
        LastPlacedCard = number;
    emit CardEnteredPlay(number);
}

void Table::MovePlayCard(int number, const QPoint& corner)
{
    // removeOne serves as the test for being in play and also takes the card out, so that the
    // append puts it last in the stacking order without a second entry.
    if (!m_stacking.removeOne(number))
        return;

    m_stacking.append(number);
    m_corners[number] = BoundedPosition(corner.x(), corner.y());
    emit CardMoved(number);
}

void Table::RemovePlayCard(int number)
{
    const CardPtr card = CardInPlay(number);
    if (!card)
        return;

    // Any card leaving play clears this, not just the one it names.
    LastPlacedCard = 0;
    m_stacking.removeOne(number);
    m_corners.remove(number);
    card->InPlay = false;
    // Listeners hear of it while the card still has its old counter, text and controller, but is
    // out of play already.
    emit CardLeftPlay(number);

    card->Tapped = false;
    card->State = 0;
    card->Counter.clear();
    card->Text.clear();
    card->LinkTo = 0;
    card->Controller = card->GetPlayerIndex();
    // Links to the card are cut, or they would point to it again if the same number came back into
    // play. Each number in m_stacking has a corner, so the lookup is used without a null test.
    for (const int other : std::as_const(m_stacking)) {
        if (const CardPtr follower = CardInPlay(other); follower->LinkTo == number)
            follower->LinkTo = 0;
    }
    // A token exists in play alone, so it is deleted here, after the last use of its fields.
    if (card->IsToken)
        m_startup.RemoveCardByNumber(number);
}

void Table::CardInfoAnswered(int cardId)
{
    m_cardData.Answered(cardId);
    // An answer may bring no data; the waiting list is still updated above, but nothing is
    // announced as changed.
    if (m_startup.HasCardInfo(cardId))
        emit CardInfoChanged(cardId);
}

void Table::NotifySeatChanged(int seat)
{
    emit SeatChanged(seat);
    m_startup.Pictures.PlayersChanged();
}

void Table::NotifyEverythingChanged()
{
    LastPlacedCard = 0;
    // This ends what BeginRestoring started, and comes before the signal so that listeners find
    // the table out of that state.
    m_restoring = false;
    emit EverythingChanged();
}

void Table::BeginRestoring()
{
    m_restoring = true;
}

} // namespace game
