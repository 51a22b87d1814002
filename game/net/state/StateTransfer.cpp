/*
 * Streams the table to a client as records and keeps count of which clients still have to catch
 * up. On the server, SendAnew raises a socket's count and Acknowledged lowers it. On the client,
 * UnloadAll opens the stream by emptying the table, and StateEnd closes it and sends the
 * acknowledgement that is due.
 */
#include "game/net/state/StateTransfer.h"

#include "game/net/Network.h"
#include "game/net/seats/Avatars.h"
#include "game/net/seats/Seating.h"
#include "game/net/state/TableSnapshot.h"
#include "game/table/Table.h"

namespace game {

StateTransfer::StateTransfer(const SessionContext& context, Seating& seating, Avatars& avatars)
    : m_context(context)
    , m_seating(seating)
    , m_avatars(avatars)
{
}

void StateTransfer::SendGameState(int socket, bool fresh)
{
    Network& net = m_context.Net;
    if (const int seat = net.GetClientIndex(socket); seat >= 0)
        net.Answer(socket, SeatGrant(m_context, Role::Player, false, seat, fresh));
    if (const int seat = net.GetSpectatorIndex(socket); seat >= 0)
        net.Answer(socket, SeatGrant(m_context, Role::Spectator, false, seat, fresh));
    for (const Record& record : DescribeTable(m_context))
        net.Answer(socket, record);
    m_avatars.SendAllAvatars(socket);
}

void StateTransfer::SendAnew(int socket)
{
    // A count rather than a flag: after two resends in a row it stands at 2, and the socket is
    // behind until both STATEACKs have come.
    ++m_unacknowledged[socket];
    m_context.Net.Answer(socket, Record("UNLOADALL"));
    SendGameState(socket, false);
}

Result StateTransfer::Acknowledged(int socket, const Record&)
{
    if (!IsBehind(socket))
        return kNotAsked;
    --m_unacknowledged[socket];
    return {};
}

Result StateTransfer::UnloadAll(const Record&)
{
    m_context.Net.tcpClient.SetStage(Client::Stage::ReceivingTable);
    m_acknowledgementDue = true;
    m_seating.UnloadAll();
    return {};
}

Result StateTransfer::StateEnd(const Record&)
{
    Client& client = m_context.Net.tcpClient;
    if (client.CurrentStage() != Client::Stage::ReceivingTable)
        return kNotAsked;

    client.SetStage(Client::Stage::Seated);
    // Only an UNLOADALL makes an answer due. SendGameState by itself raises no count, so a
    // STATEACK for it would be refused with kNotAsked.
    if (std::exchange(m_acknowledgementDue, false))
        client.ClientSend(Record("STATEACK"), Client::Pace::AtOnce);
    m_context.Table.NotifyEverythingChanged();
    // The server has dropped whatever we sent meanwhile.
    m_seating.FinishSwitch();
    m_avatars.ShowOwnAvatar();
    return {};
}

} // namespace game
