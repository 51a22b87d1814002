/*
 * Keeps the seats of this table in step with the host's records and remembers which of them are
 * the local user's. A grant comes first and only notes the index; the seat is filled by a later
 * record through LoadSeat, which compares the two to recognise the local user. From there signals
 * tell the rest of the program, and Tick holds back the deck until the table has arrived. On the
 * host, Usher calls Load and Reconnect directly, while a client reaches them through the records.
 */
#include "game/net/seats/Seating.h"

#include "game/foundation/SessionLink.h"
#include "game/foundation/Startup.h"
#include "game/net/Network.h"
#include "game/net/VersionRules.h"
#include "game/table/Table.h"

namespace game {
namespace {

constexpr int kTextPlayerJoined = 9300;
constexpr int kTextSpectatorJoined = 9301;
constexpr int kTextPlayerLost = 9302;
constexpr int kTextPlayerBack = 9303;
// Filled with the host's reason, where most of the others take a person's name.
constexpr int kTextRefused = 9304;
constexpr int kTextChangedPlaces = 9305;
constexpr int kTextPlayerLeft = 9308;
constexpr int kTextSpectatorLeft = 9309;

// Returned by reference so that callers can also set it; -1 means that the local user has no seat
// of that kind.
int& LocalIndex(Startup& startup, Role role)
{
    return role == Role::Player ? startup.LocalPlayerIndex : startup.LocalSpectatorIndex;
}

int SeatCount(Role role)
{
    return role == Role::Player ? kPlayerSeats : kSpectatorSeats;
}

} // namespace

Seating::Seating(const SessionContext& context)
    : m_context(context)
    , m_startup(context.Startup)
    , m_table(context.Table)
{
}

void Seating::UnloadAll()
{
    m_table.UnloadAll();
    m_startup.LocalPlayerIndex = m_startup.LocalSpectatorIndex = -1;
    m_table.NotifyEverythingChanged();
}

void Seating::SitAlone()
{
    UnloadAll();
    // A deck still due from an earlier session must not be loaded onto the new table.
    m_deckLoadPending = false;
    m_startup.LocalPlayerIndex = 0;
    m_table.LoadPlayer(0, LocalUser(m_context));
    m_table.NotifyEverythingChanged();
    emit LocalPlayerSeated();
}

void Seating::AskForSeat()
{
    m_context.Net.tcpClient.ClientSend(SeatRequest(m_context, m_wantedRole, false));
}

void Seating::AskForSwitch(Role role)
{
    // Does nothing for a user who already has a seat of that kind, or has been granted one.
    if (LocalIndex(m_startup, role) < 0)
        m_context.Net.AskHost(SeatRequest(m_context, role, true));
}

void Seating::FinishSwitch()
{
    // Both seats must really be filled. Until the spectator's has arrived the player's is kept, so
    // the user is never without one during the switch.
    if (m_startup.Players[m_startup.LocalPlayerIndex] && m_startup.Spectators[m_startup.LocalSpectatorIndex])
        m_context.Link.Execute(Record("UNLOADPLAYER").Add("I", m_startup.LocalPlayerIndex));
}

void Seating::GiveUpSeats()
{
    // Straight to the server: the table may not have arrived yet, and is about to go.
    Client& client = m_context.Net.tcpClient;
    // Both are checked, since a user half-way through a switch can hold a seat of each kind.
    if (m_startup.LocalPlayerIndex >= 0)
        client.ClientSend(Record("UNLOADPLAYER").Add("I", m_startup.LocalPlayerIndex));
    if (m_startup.LocalSpectatorIndex >= 0)
        client.ClientSend(Record("UNLOADSPECTATOR").Add("I", m_startup.LocalSpectatorIndex));
}

Result Seating::GotSeat(const Record& record)
{
    Client& client = m_context.Net.tcpClient;
    // A grant is taken only while connecting; once seated, new places come through GotSwitch.
    if (client.CurrentStage() == Client::Stage::Seated)
        return kNotAsked;
    // A refusal ends the connection here, whereas one to a switch leaves the user where he was.
    if (const Result granted = TakeGrant(record); !granted) {
        client.Close();
        return granted;
    }
    client.SetStage(Client::Stage::ReceivingTable);
    return {};
}

Result Seating::GotSwitch(const Record& record)
{
    return TakeGrant(record);
}

Result Seating::TakeGrant(const Record& record)
{
    const Role role = RoleOf(record);
    // A record without an index reads as -1 and so counts as a refusal, like an index past the
    // last seat.
    const int seat = record.Number("I", -1);
    if (seat < 0 || seat >= SeatCount(role)) {
        Tell(kTextRefused, record.Text("REASON"));
        return Failure("the request was refused");
    }

    // Must be set before the seat's own record arrives, or LoadSeat would take the local user for
    // somebody else.
    LocalIndex(m_startup, role) = seat;
    // Only a fresh seat needs a deck; one that was taken over still has its cards. The flag waits
    // for Tick.
    if (role == Role::Player && record.Number("FRESH") != 0)
        m_deckLoadPending = true;
    if (!m_context.Net.IsHost())
        m_table.SetServerPlayArea(QSize(record.Number("WIDTH"), record.Number("HEIGHT")));
    return {};
}

Result Seating::LoadSeat(const Record& record)
{
    const Role role = RoleOf(record);
    const int seat = record.Number("I", -1);
    if (!Load(role, seat, ReadWho(record)))
        return kBadSeat;
    // A spectator's seat that turns out to be ours completes a switch, so the player's seat can
    // now go.
    if (role == Role::Spectator && seat == m_startup.LocalSpectatorIndex)
        FinishSwitch();
    else if (role == Role::Player && seat == m_startup.LocalPlayerIndex)
        emit LocalPlayerSeated();
    return {};
}

Result Seating::PlayerDisconnected(const Record& record)
{
    const int seat = record.Number("I", -1);
    clsPlayer* player = m_startup.Players[seat];
    if (!player)
        return kBadSeat;

    // The player and the cards stay. The lost socket is what lets Usher::FindSeat give the seat
    // back and Usher::Tick count the absence.
    player->tcpClient = kLostSocket;
    m_table.NotifySeatChanged(seat);
    m_table.CalcPlayArea();
    Tell(kTextPlayerLost, player->Name);
    emit PlayerGone(seat);
    return {};
}

Result Seating::PlayerReconnected(const Record& record)
{
    const int seat = record.Number("I", -1);
    // Reconnect dereferences the seat, so an empty one has to be turned away here.
    if (!m_startup.Players[seat])
        return kBadSeat;
    Reconnect(seat, ReadWho(record));
    if (seat == m_startup.LocalPlayerIndex)
        emit LocalPlayerSeated();
    return {};
}

void Seating::TellOfLeaving(const Record& record)
{
    const Role role = RoleOf(record);
    // The name can be read only while the seat is still filled, hence the call before the table
    // unloads it.
    if (const Participant* leaver = Occupant(m_startup, role, record.StrictNumber("I").value_or(-1)))
        Tell(role == Role::Player ? kTextPlayerLeft : kTextSpectatorLeft, leaver->Name);
}

void Seating::SeatUnloaded(const Record& record)
{
    const Role role = RoleOf(record);
    const int seat = record.Number("I", -1);
    // For our own seat the index is cleared, so that AskForSwitch can ask for that kind again.
    if (int& local = LocalIndex(m_startup, role); local == seat) {
        local = -1;
        m_table.NotifyEverythingChanged();
    }
    m_context.Versions.SetClientVersions({}, false);
    if (role == Role::Player)
        emit PlayerGone(seat);
}

Participant* Seating::Load(Role role, int seat, const Participant& who)
{
    Participant* seated = nullptr;
    if (role == Role::Player)
        seated = m_table.LoadPlayer(seat, who);
    else
        seated = m_table.LoadSpectator(seat, who);
    if (seated)
        Tell(role == Role::Player ? kTextPlayerJoined : kTextSpectatorJoined, who.Name);
    return seated;
}

void Seating::Reconnect(int seat, const Participant& who)
{
    Reseat(*m_startup.Players[seat], who);
    m_table.NotifySeatChanged(seat);
    m_table.CalcPlayArea();
    Tell(kTextPlayerBack, who.Name);
}

void Seating::ChangePlaces(int first, int second)
{
    // Both seats must be occupied. The history line comes first, while each name is still at its
    // old place.
    clsPlayer& one = *m_startup.Players[first];
    clsPlayer& other = *m_startup.Players[second];
    m_startup.History.AddText(m_startup.GetLangText(kTextChangedPlaces, one.Name, other.Name));

    // A copy, because the first Reseat overwrites the person in this seat.
    const Participant mover = one;
    Reseat(one, other);
    Reseat(other, mover);
    // Reseat does not carry the pictures along, so they are exchanged separately.
    std::swap(one.Picture, other.Picture);

    // The local user moves too: with places 2 and 5, a local index of 5 becomes 2, and any third
    // index stays.
    if (int& local = m_startup.LocalPlayerIndex; local == first || local == second)
        local = local == first ? second : first;
    m_table.NotifySeatChanged(first);
    m_table.NotifySeatChanged(second);
    m_table.NotifyEverythingChanged();
    emit PlacesChanged(first, second);
}

void Seating::Tick()
{
    const bool arrived = m_context.Net.IsHost() || m_context.Net.tcpClient.CurrentStage() == Client::Stage::Seated;
    if (m_deckLoadPending && arrived && m_startup.Players[m_startup.LocalPlayerIndex]) {
        // Cleared before the signal, so that each fresh seat raises it once. Until the player is
        // there the flag stays set and the next tick tries again.
        m_deckLoadPending = false;
        emit DeckLoadDue(m_startup.LocalPlayerIndex);
    }
}

void Seating::Tell(int textId, const QString& name)
{
    m_startup.History.AddText(m_startup.GetLangText(textId, name));
}

} // namespace game
