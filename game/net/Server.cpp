/*
 * Listens for clients and holds their connections in m_peers, indexed by socket number from 1 to
 * kMaxConnections. Accept gives a newcomer the lowest free number and sends it a challenge at
 * Stage::New; Receive then admits only the proof, which Authenticate checks before the stage
 * becomes Verified. Later records go out through RecordReceived, and users of the class move the
 * stage on with SetStage. Tick enforces the time limits, and connections end in CloseSocket, which
 * frees the number and emits Closed.
 */
#include "game/net/Server.h"

#include "common/Handshake.h"
#include "common/Security.h"
#include "game/foundation/Startup.h"
#include "game/net/Ticks.h"
#include "platform/Numbers.h"
#include "platform/Sockets.h"

#include <QNetworkInterface>
#include <QTcpSocket>

using namespace std::chrono_literals;

namespace game {
namespace {

constexpr int kLastDefaultPort = 5000;
constexpr int kLastPort = 65535;
constexpr qsizetype kLargestRecordWithoutSeat = 8 * 1024;
constexpr qsizetype kLongestLoggedReason = 100;

// A stage missing here has no limit: value() gives 0 for it in Tick.
const QMap<Server::Stage, int> kTimeLimits = {
    {Server::Stage::New, Ticks(30s)},
    {Server::Stage::Verified, Ticks(5min)},
};

QHostAddress ListeningAddress(const QString& text)
{
    if (text.isEmpty())
        return QHostAddress::Any;
    return text.compare("localhost", Qt::CaseInsensitive) == 0 ? QHostAddress::LocalHost : QHostAddress(text);
}

QHostAddress MachineAddress()
{
    // isGlobal() also accepts the private addresses of a local network, but not loopback.
    for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol && address.isGlobal())
            return address;
    }
    return QHostAddress::LocalHost;
}

bool IsFaultOfThePort(QAbstractSocket::SocketError error)
{
    return error == QAbstractSocket::AddressInUseError || error == QAbstractSocket::SocketAccessError;
}

QString TrafficText(const RecordConnection& connection)
{
    return QString("%1/%2").arg(connection.BytesSent()).arg(connection.BytesReceived());
}

} // namespace

Server::Server(Startup& startup)
    : m_startup(startup)
{
    connect(&m_listener, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* accepted = m_listener.nextPendingConnection())
            Accept(accepted);
    });
}

Result Server::Listen(const QString& address, const QString& port)
{
    const QHostAddress host = ListeningAddress(address.trimmed());
    if (host.isNull())
        return Failure(address);

    const int wanted = ParseInteger(port).value_or(0);
    const bool usable = wanted >= 1 && wanted <= kLastPort;
    const int last = usable ? kLastPort : kLastDefaultPort;
    // A usable port is tried first, then those above it up to 65535; with 0, 70000 or no number
    // the search runs from kDefaultGamePort to 5000. It stops early at an error that another port
    // would not cure. The last port is still tried, and the search ends there, before quint16
    // could wrap round.
    for (int next = usable ? wanted : kDefaultGamePort; !m_listener.listen(host, quint16(next)); ++next) {
        if (next == last || !IsFaultOfThePort(m_listener.serverError()))
            return Failure(m_listener.errorString());
    }

    // Any is no address that others could connect to, so the machine's own is given instead.
    const bool everywhere = host.isEqual(QHostAddress::Any, QHostAddress::ConvertUnspecifiedAddress);
    m_localAddress = AddressText(everywhere ? MachineAddress() : host);
    m_localPort = m_listener.serverPort();
    return {};
}

void Server::Stop()
{
    m_listener.close();
    for (int socket = 1; socket <= kMaxConnections; ++socket)
        CloseSocket(socket);
}

Server::Stage Server::StageOf(int socket) const
{
    // Progress keeps its old value after a close, so the connection decides whether the stage is
    // Closed.
    return ConnectionOf(socket) ? m_peers[socket].Progress : Stage::Closed;
}

void Server::SetStage(int socket, Stage stage)
{
    RecordConnection* connection = ConnectionOf(socket);
    if (!connection)
        return;
    m_peers[socket].Progress = stage;
    m_peers[socket].TicksAtStage = 0;
    // A connection without a seat, an administering one included, is held to the limit of 8 * 1024
    // = 8192 per record.
    connection->SetRecordLimit(stage == Stage::Seated ? RecordConnection::kLargestRecord : kLargestRecordWithoutSeat);
}

QList<int> Server::SocketsAt(Stage stage) const
{
    QList<int> sockets;
    for (int socket = 1; socket <= kMaxConnections; ++socket) {
        if (StageOf(socket) == stage)
            sockets << socket;
    }
    return sockets;
}

QString Server::RemoteAddress(int socket) const
{
    const RecordConnection* connection = ConnectionOf(socket);
    return connection ? connection->PeerAddress() : QString();
}

QStringList Server::TrafficLines() const
{
    QStringList lines;
    for (int socket = 1; socket <= kMaxConnections; ++socket) {
        const Peer& peer = m_peers[socket];
        // A closed connection shows the totals saved by CloseSocket, and a number not yet used has
        // no text and so no line. Socket 3 with 5120 sent and 840 received reads "3: 5120/840".
        const QString traffic = peer.Connection ? TrafficText(*peer.Connection) : peer.Traffic;
        if (!traffic.isEmpty())
            lines << QString("%1: %2").arg(socket).arg(traffic);
    }
    return lines;
}

void Server::ServerSend(int socket, const Record& record, Pace pace)
{
    if (RecordConnection* connection = ConnectionOf(socket))
        connection->Send(record, pace);
}

void Server::Broadcast(const Record& record, Pace pace, int except)
{
    const QByteArray wire = record.ToWire();
    const bool isHistory = record.Command() == u"H";
    for (int socket = 1; socket <= kMaxConnections; ++socket) {
        const Stage stage = StageOf(socket);
        if (socket != except && (stage == Stage::Seated || (isHistory && stage == Stage::Administering)))
            m_peers[socket].Connection->SendWire(wire, pace);
    }
}

void Server::CloseSocket(int socket)
{
    if (!ConnectionOf(socket))
        return;
    Peer& peer = m_peers[socket];
    // The totals must be saved while the connection exists. Closed is emitted last, so listeners
    // already see the number as free, and a second call returns above without emitting again.
    peer.Traffic = TrafficText(*peer.Connection);
    peer.Connection.reset();
    emit Closed(socket);
}

void Server::DisconnectClient(int socket, const QString& reason)
{
    const RecordConnection* connection = ConnectionOf(socket);
    if (!connection)
        return;
    LogAndClose(socket, "Connect failed", reason);
}

void Server::LogAndClose(int socket, const QString& what, const QString& reason)
{
    const RecordConnection& connection = *ConnectionOf(socket);
    m_startup.WriteLog(QString("%1: ip=%2 port=%3 reason=%4")
                           .arg(what, connection.PeerAddress(), QString::number(connection.PeerPort()),
                                reason.left(kLongestLoggedReason).simplified()));
    CloseSocket(socket);
}

void Server::Tick()
{
    for (int socket = 1; socket <= kMaxConnections; ++socket) {
        const int limit = kTimeLimits.value(StageOf(socket));
        Peer& peer = m_peers[socket];
        // The count rises only at a stage with a limit. Dead() is asked before Liveness.Tick(), so
        // a silent client is dropped instead of being sent one more keep-alive.
        if (limit > 0 && ++peer.TicksAtStage > limit)
            DisconnectClient(socket, "Timed out");
        else if (peer.Connection && peer.Liveness.Dead())
            LogAndClose(socket, "Client dropped", "No answer for a minute");
        else if (peer.Connection && peer.Liveness.Tick())
            peer.Connection->SendKeepAlive();
    }
}

RecordConnection* Server::ConnectionOf(int socket) const
{
    return socket >= 1 && socket <= kMaxConnections ? m_peers[socket].Connection.get() : nullptr;
}

int Server::FreeSocket() const
{
    // The lowest closed number, or the default 0 of value() when all are taken; 0 is no peer's
    // number.
    return SocketsAt(Stage::Closed).value(0);
}

void Server::Accept(QTcpSocket* accepted)
{
    // The local pointer owns the connection until it is moved into m_peers, so each early return
    // lets it go.
    ConnectionPtr connection(new RecordConnection(accepted, this));
    const int socket = FreeSocket();
    if (socket == 0 || !connection->IsOpen())
        return;
    if (m_isBanned && m_isBanned(connection->PeerAddress())) {
        m_startup.WriteLog(QString("Connect refused: ip=%1 port=%2 reason=Banned")
                               .arg(connection->PeerAddress())
                               .arg(connection->PeerPort()));
        return;
    }

    connect(connection.get(), &RecordConnection::RecordReceived, this,
            [this, socket](const Record& record) { Receive(socket, record); });
    connect(connection.get(), &RecordConnection::CaughtUp, this, [this, socket] {
        m_peers[socket].Liveness.Heard();
        FlushAll();
    });
    connect(connection.get(), &RecordConnection::Lost, this, [this, socket](const QString& reason, int error) {
        if (error == QAbstractSocket::RemoteHostClosedError)
            CloseSocket(socket);
        else
            LogAndClose(socket, "Client dropped", reason);
    });
    m_peers[socket].Connection = std::move(connection);
    // Clears the counts left by the number's last holder; watching starts in Authenticate if the
    // client asks for it.
    m_peers[socket].Liveness.Start(false);
    SetStage(socket, Stage::New);
    ServerSend(socket, Record("AUTHENTICATE").Add("I", 0).Add("SR", m_startup.OwnChallenge));
}

/// So that the clients need not wait until our own window has been redrawn.
void Server::FlushAll()
{
    // One client's record may have queued broadcasts for others, so all connections are flushed,
    // not just the one that caught up.
    for (const Peer& peer : m_peers) {
        if (peer.Connection)
            peer.Connection->Flush();
    }
}

void Server::Receive(int socket, const Record& record)
{
    if (StageOf(socket) != Stage::New)
        emit RecordReceived(socket, record);
    else if (record.Command() == u"AUTHENTICATE" && record.Number("I", 1) == 1)
        Authenticate(socket, record);
    else
        DisconnectClient(socket, "Invalid command: " + record.Command());
}

void Server::Authenticate(int socket, const Record& record)
{
    std::optional<Record> proof = ServerProofRecord(Security(m_startup.Settings), m_startup.OwnChallenge, record);
    if (!proof) {
        DisconnectClient(socket, "Authentication failed");
        return;
    }
    // Also restarts the time count: the client now has 5 minutes to reach a stage without a limit.
    SetStage(socket, Stage::Verified);
    // The field is returned only to a client that sent it as 1, so both ends watch the link or
    // neither does.
    const bool keepsAlive = record.Number(kKeepsAliveField) == 1;
    m_peers[socket].Liveness.Start(keepsAlive);
    ServerSend(socket, keepsAlive ? proof->Add(kKeepsAliveField, 1) : *proof);
}

} // namespace game
