#pragma once

#include "game/net/Client.h"
#include "game/net/Server.h"

#include <QObject>

namespace game {

class Startup;

/// The socket index that stands for the local user, as in a seat's tcpClient.
inline constexpr int kOwnSocket = 0;
/// The tcpClient of a seat whose connection is lost.
inline constexpr int kLostSocket = -1;

/// The ways between this copy and the others.
///
/// The *host* is the copy that hands out seats and numbers: the server, or this copy while it has joined none.
/// A host's own user asks and is answered like any client, on kOwnSocket, so each exchange is written once.
class Network : public QObject {
    Q_OBJECT

public:
    explicit Network(Startup& startup);

    bool IsHost() const { return !tcpClient.Joining(); }

    /// A request of the local user.
    void AskHost(const Record& record);
    /// The host's word to one participant.
    void Answer(int socket, const Record& record);
    /// The host's word to all, its own user included.
    void Announce(const Record& record);
    /// A command of the local user that has been applied here.
    void Relay(const Record& record, Server::Pace pace = Server::Pace::Paced);

    /// On the host: the seat that a socket carries, -1 when it has none.
    int GetClientIndex(int socket) const;
    int GetSpectatorIndex(int socket) const;
    bool HasSeat(int socket) const { return GetClientIndex(socket) >= 0 || GetSpectatorIndex(socket) >= 0; }
    /// On the host: the sockets of the players who are present.
    QList<int> PlayerSockets() const;

    Server tcpServer;
    Client tcpClient;

signals:
    void OwnRequest(const Record& record);
    void OwnAnswer(const Record& record);

private:
    Startup& m_startup;
};

} // namespace game
