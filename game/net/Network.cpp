/*
 * Hides from callers whether this copy is the host or a client: a request goes to the server or
 * comes back as OwnRequest, and an answer goes to a socket or comes back as OwnAnswer. Seats are
 * found by the tcpClient they hold.
 */
#include "game/net/Network.h"

#include "game/foundation/Startup.h"

namespace game {
namespace {

template <typename Occupant, int Count>
int SeatOnSocket(const Seats<Occupant, Count>& seats, int socket)
{
    // kLostSocket would match the first seat whose connection is lost, so ask only with a live
    // socket.
    for (int index = 0; index < Count; ++index) {
        if (seats[index] && seats[index]->tcpClient == socket)
            return index;
    }
    return -1;
}

} // namespace

Network::Network(Startup& startup)
    : tcpServer(startup)
    , tcpClient(startup)
    , m_startup(startup)
{
}

void Network::AskHost(const Record& record)
{
    // While an attempt to join has no seat yet, the request is dropped, not queued.
    if (IsHost())
        emit OwnRequest(record);
    else if (!tcpClient.Connecting())
        tcpClient.ClientSend(record);
}

void Network::Answer(int socket, const Record& record)
{
    if (socket == kOwnSocket)
        emit OwnAnswer(record);
    else
        tcpServer.ServerSend(socket, record);
}

void Network::Announce(const Record& record)
{
    tcpServer.Broadcast(record);
    emit OwnAnswer(record);
}

void Network::Relay(const Record& record, Server::Pace pace)
{
    if (IsHost())
        tcpServer.Broadcast(record, pace);
    else
        tcpClient.ClientSend(record, pace);
}

int Network::GetClientIndex(int socket) const
{
    return SeatOnSocket(m_startup.Players, socket);
}

int Network::GetSpectatorIndex(int socket) const
{
    return SeatOnSocket(m_startup.Spectators, socket);
}

QList<int> Network::PlayerSockets() const
{
    QList<int> sockets;
    for (const clsPlayer* player : m_startup.Players.Occupied()) {
        if (player->tcpClient != kLostSocket)
            sockets << player->tcpClient;
    }
    return sockets;
}

} // namespace game
