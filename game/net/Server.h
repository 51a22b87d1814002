#pragma once

#include "common/RecordConnection.h"
#include "game/net/Liveness.h"
#include "platform/Result.h"

#include <QObject>
#include <QTcpServer>

#include <array>
#include <functional>

namespace game {

class Startup;

/// The listening socket and the connections that it accepted, each from its handshake to its close.
/// Connections go by their socket index, 1 to 23, which is used again once it is free.
class Server : public QObject {
    Q_OBJECT

public:
    using Pace = RecordConnection::Pace;
    enum class Stage { Closed, New, Verified, Administering, Seated };

    static constexpr int kMaxConnections = 23;

    explicit Server(Startup& startup);

    /// Takes the next free port when this one is not to be had. An empty address stands for all of the machine's.
    Result Listen(const QString& address, const QString& port);
    void Stop();
    bool Serving() const { return m_listener.isListening(); }
    /// The address under which others reach us, as far as this machine knows it.
    QString LocalAddress() const { return m_localAddress; }
    int LocalPort() const { return m_localPort; }

    void SetBanCheck(std::function<bool(const QString& address)> isBanned) { m_isBanned = std::move(isBanned); }

    /// Any number may be asked about.
    Stage StageOf(int socket) const;
    void SetStage(int socket, Stage stage);
    QList<int> SocketsAt(Stage stage) const;
    QString RemoteAddress(int socket) const;
    QStringList TrafficLines() const;

    /// Does nothing when the socket is not open.
    void ServerSend(int socket, const Record& record, Pace pace = Pace::AtOnce);
    /// To every seated connection but one. Administrators without a seat get the history records.
    void Broadcast(const Record& record, Pace pace = Pace::AtOnce, int except = 0);

    void CloseSocket(int socket);
    /// The same, with a line in the log.
    void DisconnectClient(int socket, const QString& reason);

    /// Closes the connections that have stayed too long without a seat, and those that have fallen silent.
    void Tick();

signals:
    /// Only from a connection that has passed the handshake.
    void RecordReceived(int socket, const Record& record);
    /// For every end of a connection, whoever ended it.
    void Closed(int socket);

private:
    struct Peer {
        ConnectionPtr Connection;
        Stage Progress = Stage::Closed;
        int TicksAtStage = 0;
        game::Liveness Liveness;
        /// Of the last connection, once it has closed.
        QString Traffic;
    };

    RecordConnection* ConnectionOf(int socket) const;
    int FreeSocket() const;
    void Accept(QTcpSocket* accepted);
    void FlushAll();
    void Receive(int socket, const Record& record);
    void Authenticate(int socket, const Record& record);
    /// `what` says who gave up on the connection.
    void LogAndClose(int socket, const QString& what, const QString& reason);

    Startup& m_startup;
    QTcpServer m_listener;
    QString m_localAddress;
    int m_localPort = 0;
    std::function<bool(const QString&)> m_isBanned;
    /// Index 0 stands for the listener and stays empty.
    std::array<Peer, kMaxConnections + 1> m_peers;
};

} // namespace game
