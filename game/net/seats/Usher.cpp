/*
 * Decides on the host who gets which seat and carries the decision out on all tables. A request
 * passes through FindSeat and, for a new connection, ReasonToRefuse; Seat then fills the place
 * here and broadcasts it. A player whose connection ends keeps the seat under kLostSocket until
 * the same person returns or Tick gives it up, while a spectator's seat goes at once. The socket
 * stored in each participant is therefore the state that these methods share, and it has to change
 * before an old connection is closed.
 */
#include "game/net/seats/Usher.h"

#include "game/foundation/SessionLink.h"
#include "game/foundation/Startup.h"
#include "game/net/Network.h"
#include "game/net/Ticks.h"
#include "game/net/VersionRules.h"
#include "game/net/seats/Seating.h"
#include "game/net/state/StateTransfer.h"
#include "platform/Ansi.h"

namespace game {
namespace {

// In the unit of KickInactiveInX. A setting above this, like one below 1, means that lost players
// are never unloaded.
constexpr int kLongestWaitForReturn = 12;

QString TooMany(Role role)
{
    return role == Role::Player ? "Too many players" : "Too many spectators";
}

Record Unload(Role role, int seat)
{
    return Record(role == Role::Player ? "UNLOADPLAYER" : "UNLOADSPECTATOR").Add("I", seat);
}

} // namespace

Usher::Usher(const SessionContext& context, Seating& seating, StateTransfer& transfer)
    : m_context(context)
    , m_startup(context.Startup)
    , m_server(context.Net.tcpServer)
    , m_seating(seating)
    , m_transfer(transfer)
{
}

void Usher::RequestSeat(int socket, const Record& record)
{
    const Role role = RoleOf(record);
    Participant who = ReadWho(record);
    who.tcpClient = socket;
    who.IpAddress = m_server.RemoteAddress(socket);
    who.ID = record.Text("ID");
    // An unrecognised version is not stored with the participant, though ReasonToRefuse still
    // looks at the text as sent.
    if (m_context.Versions.IsVersion(record.Text("VER")))
        who.CVersion = record.Text("VER");

    const int seat = FindSeat(role, who);
    if (const QString reason = ReasonToRefuse(record, seat); !reason.isEmpty()) {
        m_server.ServerSend(socket, SeatRefusal(role, false, reason));
        m_server.DisconnectClient(socket, reason);
        return;
    }

    // Asked before Seat, after which the place is occupied in either case.
    const bool fresh = !Occupant(m_startup, role, seat);
    // The newcomer is seated before the state goes out, so the table that is sent already includes
    // them.
    Seat(role, seat, who);
    m_server.SetStage(socket, Server::Stage::Seated);
    m_transfer.SendGameState(socket, fresh);
}

Result Usher::RequestSwitch(int socket, const Record& record)
{
    const Role role = RoleOf(record);
    const int player = m_context.Net.GetClientIndex(socket);
    const int spectator = m_context.Net.GetSpectatorIndex(socket);
    // A socket may hold one seat of each kind during a switch, but never two of the same kind.
    if ((role == Role::Player ? player : spectator) >= 0)
        return kNotAllowed;

    Participant who = ReadWho(record);
    who.tcpClient = socket;
    const Participant* old = role == Role::Player ? Occupant(m_startup, Role::Spectator, spectator)
                                                  : Occupant(m_startup, Role::Player, player);
    // The request brings no id, address or checked version, so they come from the seat being left.
    // For the host's own user it works the same way.
    if (old) {
        who.ID = old->ID;
        who.IpAddress = old->IpAddress;
        who.CVersion = old->CVersion;
    }

    const int seat = FindSeat(role, who);
    if (seat < 0) {
        m_context.Net.Answer(socket, SeatRefusal(role, true, TooMany(role)));
        return {};
    }

    // The grant goes ahead of the notice that Seat broadcasts, because the client must know its
    // index to recognise that notice as its own. Whether the seat is fresh is also settled here,
    // while it may still be empty.
    m_context.Net.Answer(socket, SeatGrant(m_context, role, true, seat, !Occupant(m_startup, role, seat)));
    Seat(role, seat, who);
    // Only this direction is finished by the host. A player who becomes a spectator unloads the
    // old seat himself, in Seating::FinishSwitch.
    if (role == Role::Player && spectator >= 0)
        m_context.Link.Execute(Unload(Role::Spectator, spectator));

    // A client does these when it hears of its new seat.
    if (socket == kOwnSocket && role == Role::Player)
        emit m_seating.LocalPlayerSeated();
    else if (socket == kOwnSocket)
        m_seating.FinishSwitch();
    return {};
}

void Usher::ConnectionClosed(int socket)
{
    // Both lookups are made, since a connection lost in the middle of a switch can leave two seats
    // behind.
    if (const int seat = m_context.Net.GetClientIndex(socket); seat >= 0)
        m_context.Net.Announce(Record("PLAYERDISCONNECTED").Add("I", seat));
    if (const int seat = m_context.Net.GetSpectatorIndex(socket); seat >= 0)
        m_context.Net.Announce(Unload(Role::Spectator, seat));
}

void Usher::CloseConnectionsWithoutSeat()
{
    for (const int socket : m_server.SocketsAt(Server::Stage::Seated)) {
        if (!m_context.Net.HasSeat(socket))
            m_server.CloseSocket(socket);
    }
}

void Usher::Kick(Role role, int seat)
{
    Participant* occupant = Occupant(m_startup, role, seat);
    if (!occupant || !m_context.Net.IsHost())
        return;
    // Marked first, so that the close is not taken for a lost connection.
    if (occupant->tcpClient > kOwnSocket)
        m_server.CloseSocket(std::exchange(occupant->tcpClient, kLostSocket));
    m_context.Link.Execute(Unload(role, seat));
}

void Usher::Tick()
{
    if (!m_server.Serving())
        return;
    const int intervals = m_startup.Options.KickInactiveInX;
    for (clsPlayer* player : m_startup.Players.Occupied()) {
        // Counts ticks of absence and starts again from 0 as soon as the player is back. It runs
        // even when the setting turns unloading off.
        player->KickCounter = player->tcpClient == kLostSocket ? player->KickCounter + 1 : 0;
        // A setting of 3 unloads the player once the counter reaches 3 * kLongInterval.
        if (intervals >= 1 && intervals <= kLongestWaitForReturn && player->KickCounter >= intervals * kLongInterval)
            m_context.Link.Execute(Unload(Role::Player, player->GetIndex()));
    }
}

int Usher::FindSeat(Role role, const Participant& who) const
{
    if (role == Role::Spectator)
        return m_startup.Spectators.FirstFree();

    const QList<clsPlayer*> players = m_startup.Players.Occupied();
    for (const clsPlayer* player : players) {
        // The id outranks the name and is compared for all players first. It also matches a seat
        // that is still connected, whose old socket Seat then closes; the host's own seat is
        // exempt, and an empty id matches nobody.
        if (!who.ID.isEmpty() && player->ID == who.ID && player->tcpClient != kOwnSocket)
            return player->GetIndex();
    }
    for (const clsPlayer* player : players) {
        // A name alone only reclaims a seat that has lost its connection, so two connected players
        // may share one.
        if (player->tcpClient == kLostSocket && player->Name == who.Name)
            return player->GetIndex();
    }
    return m_startup.Players.FirstFree();
}

QString Usher::ReasonToRefuse(const Record& record, int seat) const
{
    // As the wire has it, since that is all that a client can send.
    if (ToAnsi(record.Text("PASSWORD")) != ToAnsi(m_startup.Options.GamePassword))
        return "Wrong password";
    if (seat < 0)
        return TooMany(RoleOf(record));
    // Last, because an unknown version is entered into the table by being looked up, and shapes later entries.
    return m_context.Versions.IsBannedVersion(record.Text("VER")) ? "Banned version" : "";
}

void Usher::Seat(Role role, int seat, const Participant& who)
{
    QString command = role == Role::Player ? "LOADPLAYER" : "LOADSPECTATOR";
    // Only players can find the place taken, as FindSeat gives spectators a free one.
    if (const Participant* earlier = Occupant(m_startup, role, seat)) {
        // Kept aside because Reconnect overwrites it with the new socket. Closing the old one
        // afterwards then finds no seat under it, so the returning player is not reported as lost.
        const int earlierSocket = earlier->tcpClient;
        emit m_seating.PlayerGone(seat);
        m_seating.Reconnect(seat, who);
        m_server.CloseSocket(earlierSocket);
        command = "RECONNECTED";
    } else {
        m_seating.Load(role, seat, who);
    }
    m_context.Versions.SetClientVersions({}, false);
    // Built from the seat rather than from the request, since only the seated participant has the
    // index.
    m_server.Broadcast(SeatNotice(m_context, command, *Occupant(m_startup, role, seat)));
    if (role == Role::Player)
        emit m_seating.PlayerSeated(seat);
}

} // namespace game
