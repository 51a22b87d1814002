/*
 * Turns a table into a list of records, and applies such records one by one to another table. The
 * order that DescribeTable writes is part of the format: participants, seats, cards in piles,
 * piles, cards in play, unplaced cards, turn. Restorers lean on it, as RestoreSeat does when it
 * looks up a player that an earlier record has seated. The table kRestorers ties each command to
 * its function and so also decides what counts as a snapshot record.
 */
#include "game/net/state/TableSnapshot.h"

#include "game/foundation/Startup.h"
#include "game/net/Network.h"
#include "game/net/seats/SeatRecords.h"
#include "game/table/Table.h"

#include <algorithm>

namespace game {
namespace {

// True goes out as -1. RestoreSeat compares its flags with 0, so any other number reads as true.
int WireBoolean(bool value)
{
    return value ? -1 : 0;
}

// Describing

Record DescribeSeat(const Table& table, const clsPlayer& player)
{
    const SeatState state = table.Seat(player.GetIndex());
    return Record("SEAT")
        .Add("I", player.GetIndex())
        .Add("LIFE", state.Life)
        .Add("DECKNAME", player.Deckname)
        .Add("X", state.Position.x())
        .Add("Y", state.Position.y())
        .Add("SHOWN", int(state.Shown))
        .Add("SAVING", WireBoolean(player.AllowSaving))
        .Add("TARGETED", WireBoolean(player.Targeted));
}

/// By owner, since a card may lie in another player's pile.
Record DescribeCardsInPiles(const Startup& startup, int owner)
{
    // A sorted map, so that keys() and values() come out in the same order and the two lists pair
    // up by position: card 7 with ID 70 and card 3 with ID 30 give NUMBERS 3, 7 and IDS 30, 70.
    QMap<int, int> idsByNumber;
    for (clsPlayer* holder : startup.Players.Occupied()) {
        for (const clsDeck* pile : holder->Piles()) {
            for (const CardPtr& card : pile->Cards()) {
                if (card->GetPlayerIndex() == owner)
                    idsByNumber.insert(card->GetCardNumber(), card->GetID());
            }
        }
    }
    return Record("CARDS").Add("P", owner).Add("NUMBERS", idsByNumber.keys()).Add("IDS", idsByNumber.values());
}

Record DescribePile(const Table& table, int seat, Zone zone)
{
    const clsDeck& pile = *table.Pile(seat, zone);
    return Record("PILE")
        .Add("P", seat)
        .Add("T", ZoneKeyword(zone))
        .Add("VISIBLE", pile.GetVisible())
        .Add("REVEAL", pile.RevealTo)
        .Add("CONTROL", pile.ControlTo)
        .Add("CONTENTS", pile.GetContents());
}

Record DescribeCard(const clsCard& card)
{
    return Record("C")
        .Add("ID", card.GetID())
        .Add("I", card.GetCardNumber())
        .Add("P", card.GetPlayerIndex())
        .Add("TAP", WireBoolean(card.Tapped))
        .Add("CNT", card.Counter)
        .Add("TXT", card.Text)
        .Add("TOK", WireBoolean(card.IsToken));
}

// The centre is looked up by card number, so this is for cards in play; DescribeTable gives
// unplaced cards a C record and no PLAY.
Record DescribePlace(const Table& table, const clsCard& card)
{
    const QPoint centre = table.CardCentre(card.GetCardNumber());
    return Record("PLAY")
        .Add("I", card.GetCardNumber())
        .Add("X", centre.x())
        .Add("Y", centre.y())
        .Add("S", card.State)
        .Add("CONTROLLER", card.Controller);
}

Record DescribeTurn(const TurnState& turn)
{
    return Record("TURNSTATE")
        .Add("NB", turn.Number)
        .Add("ACTIVE", turn.ActivePlayer)
        .Add("PHASE", turn.Phase)
        .Add("COMBAT", turn.Combat)
        .Add("EOT", turn.EndOfTurn);
}

// Restoring

bool HasNumbers(const Record& record, std::initializer_list<const char*> keys)
{
    // Callers run this before they read the same keys with Number, so that a missing or malformed
    // value refuses the record instead of passing for a default.
    return std::ranges::all_of(keys, [&](const char* key) { return record.StrictNumber(key).has_value(); });
}

Result RestoreParticipant(Startup& startup, Table& table, const Record& record)
{
    const Role role = RoleOf(record);
    const int seat = record.StrictNumber("I").value_or(-1);
    // The seat is looked at twice: here so that a second record cannot replace somebody already
    // seated, and at the end because the occupant is the only sign that loading worked.
    if (Occupant(startup, role, seat))
        return kBadSeat;

    Participant who = ReadWho(record);
    // No socket number travels in the record, only whether the participant was connected. Without
    // CONNECTED, as in the LOADSPECTATOR records of DescribeTable, the default of 1 makes it
    // kOwnSocket.
    who.tcpClient = record.Number("CONNECTED", 1) != 0 ? kOwnSocket : kLostSocket;
    if (role == Role::Player)
        table.LoadPlayer(seat, who);
    else
        table.LoadSpectator(seat, who);
    return Occupant(startup, role, seat) ? Result() : kBadSeat;
}

Result RestoreSeat(Startup&, Table& table, const Record& record)
{
    // Numbers and seat are both checked before the first assignment, so a refused record leaves
    // the player as it was.
    if (!HasNumbers(record, {"I", "LIFE", "X", "Y", "SHOWN"}))
        return kBadRecord;
    clsPlayer* player = table.Player(record.Number("I"));
    if (!player)
        return kBadSeat;

    player->Deckname = record.Text("DECKNAME");
    player->AllowSaving = record.Number("SAVING") != 0;
    player->Targeted = record.Number("TARGETED") != 0;
    const QPoint position(record.Number("X"), record.Number("Y"));
    table.SetSeat(player->GetIndex(), {record.Number("LIFE"), position, ShownPiles(record.Number("SHOWN"))});
    return {};
}

Result RestoreCards(Startup&, Table& table, const Record& record)
{
    const std::optional<QList<int>> numbers = record.Numbers("NUMBERS");
    const std::optional<QList<int>> ids = record.Numbers("IDS");
    if (!numbers || !ids || !HasNumbers(record, {"P"}))
        return kBadRecord;
    return table.CreateCards(record.Number("P"), *numbers, *ids);
}

Result RestorePile(Startup&, Table& table, const Record& record)
{
    const std::optional<Zone> zone = ParseZone(record.Text("T"));
    const std::optional<QList<int>> contents = record.Numbers("CONTENTS");
    if (!zone || !contents || !HasNumbers(record, {"P", "VISIBLE", "REVEAL", "CONTROL"}))
        return kBadRecord;
    const int seat = record.Number("P");
    // Filling comes first because it can fail; the pile is dereferenced only after it has
    // succeeded.
    if (const Result filled = table.RestorePile(seat, *zone, *contents); !filled)
        return filled;

    clsDeck& pile = *table.Pile(seat, *zone);
    pile.SetVisible(record.Number("VISIBLE"));
    pile.RevealTo = record.Number("REVEAL");
    pile.ControlTo = record.Number("CONTROL");
    // The three settings above are written to the pile directly, so the notice has to follow them.
    table.NotifyPileChanged(seat, *zone);
    return {};
}

Result RestoreCardInPlay(Startup&, Table& table, const Record& record)
{
    return table.ApplyQuietly(record);
}

Result RestoreTurn(Startup&, Table& table, const Record& record)
{
    if (!HasNumbers(record, {"NB", "ACTIVE", "PHASE", "COMBAT", "EOT"}))
        return kBadRecord;
    // A seat without a player cannot be active: ACTIVE 3 becomes -1 if nobody sits in seat 3. This
    // needs the players restored already, which holds because the turn is described last.
    const int active = table.Player(record.Number("ACTIVE")) ? record.Number("ACTIVE") : -1;
    table.SetTurn({record.Number("NB"), active, record.Number("PHASE"), record.Number("COMBAT"), record.Number("EOT")});
    return {};
}

// STATEEND is left out on purpose of the lookup: IsSnapshotRecord says no to it, and RestoreRecord
// would refuse it with kBadRecord. A new kind of record needs an entry here as well as a line in
// DescribeTable.
const QHash<QString, Result (*)(Startup&, Table&, const Record&)> kRestorers = {
    {"LOADPLAYER", RestoreParticipant},
    {"LOADSPECTATOR", RestoreParticipant},
    {"SEAT", RestoreSeat},
    {"CARDS", RestoreCards},
    {"PILE", RestorePile},
    {"C", RestoreCardInPlay},
    {"PLAY", RestoreCardInPlay},
    {"TURNSTATE", RestoreTurn},
};

} // namespace

QList<Record> DescribeTable(const SessionContext& context)
{
    const Table& table = context.Table;
    const QList<clsPlayer*> players = context.Startup.Players.Occupied();

    QList<Record> records;
    for (const clsPlayer* player : players)
        records << SeatNotice(context, "LOADPLAYER", *player).Add("CONNECTED", player->tcpClient != kLostSocket);
    for (const clsSpectator* spectator : context.Startup.Spectators.Occupied())
        records << SeatNotice(context, "LOADSPECTATOR", *spectator);
    for (const clsPlayer* player : players)
        records << DescribeSeat(table, *player);
    // The cards of all owners come before the first pile, since one player's pile may hold cards
    // that belong to another.
    for (const clsPlayer* player : players)
        records << DescribeCardsInPiles(context.Startup, player->GetIndex());
    for (const clsPlayer* player : players) {
        for (const Zone zone : kPiles)
            records << DescribePile(table, player->GetIndex(), zone);
    }
    for (const int number : table.CardsInPlay()) {
        const CardPtr card = table.CardInPlay(number);
        // The card itself goes ahead of its place, and both carry the card number that links them.
        records << DescribeCard(*card) << DescribePlace(table, *card);
    }
    for (const CardPtr& card : table.UnplacedCards())
        records << DescribeCard(*card);
    return records << DescribeTurn(table.Turn()) << Record("STATEEND");
}

bool IsSnapshotRecord(const QString& command)
{
    return kRestorers.contains(command);
}

Result RestoreRecord(Startup& startup, Table& table, const Record& record)
{
    const auto restore = kRestorers.value(record.Command());
    // For an unknown command the hash yields a null pointer. It is caught before BeginRestoring,
    // so such a record does not touch the table.
    if (!restore)
        return kBadRecord;
    table.BeginRestoring();
    return restore(startup, table, record);
}

} // namespace game
