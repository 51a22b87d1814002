#include "chat/irc/IrcConnection.h"

#include "chat/foundation/modGlobals.h"
#include "chat/irc/conversations/Conversations.h"
#include "chat/irc/protocol/IrcMessage.h"
#include "chat/irc/protocol/WireText.h"
#include "platform/Sockets.h"

#include <QTcpSocket>

#include <algorithm>
#include <chrono>
#include <utility>

namespace chat {

namespace {

/// How long the server may take to close the connection after our QUIT.
constexpr std::chrono::seconds kQuitLimit{5};
const QString kFullName = "orlisk@tavrune.invalid";

/// The list's other servers, from the one after `server`. A server that is not listed may belong to another network,
/// whose nickname password must not reach these.
QStringList FallbacksFor(const QString& server, const QStringList& list)
{
    const auto listed = std::ranges::find_if(list, [&server](const QString& name) { return SameName(name, server); });
    if (listed == list.end())
        return {};
    return QStringList(std::next(listed), list.end()) + QStringList(list.begin(), listed);
}

} // namespace

IrcConnection::IrcConnection(modGlobals& globals, Conversations& conversations)
    : m_globals(globals)
    , m_conversations(conversations)
{
    m_quitLimit.setSingleShot(true);
    connect(&m_quitLimit, &QTimer::timeout, this, &IrcConnection::OnClosed);
    connect(&m_queue, &SendQueue::LineDue, this, &IrcConnection::Write);
}

IrcConnection::~IrcConnection()
{
    if (m_socket)
        m_socket->disconnect(this);
}

void IrcConnection::FileConnect_Click()
{
    if (m_wanted) {
        Disconnect();
        return;
    }
    m_untried = FallbacksFor(m_globals.Settings.Server, m_globals.IrcServers);
    Connect();
    emit m_conversations.ServerMessages().AttentionWanted();
}

QString IrcConnection::Caption() const
{
    return m_wanted ? "&Disconnect" : "&Connect";
}

bool IrcConnection::IsConnected() const
{
    return m_socket && m_socket->state() == QAbstractSocket::ConnectedState;
}

void IrcConnection::ServerAnswered(const QString& serverName)
{
    m_connecting = false;
    Report("Tavrune Chat Connected...");
    SetServerName(serverName);
}

void IrcConnection::SetServerName(const QString& serverName)
{
    if (serverName.isEmpty())
        return;
    m_globals.CurrentServer = serverName;
    m_conversations.ServerMessages().Rename(serverName);
}

bool IrcConnection::Send(SendQueue::Line line)
{
    if (IsConnected())
        m_queue.Append(std::move(line));
    return IsConnected();
}

void IrcConnection::SendLines(const QStringList& lines)
{
    for (const QString& line : lines)
        Send({line, SendQueue::Lane::Ordinary, SendQueue::kBatchPause});
}

void IrcConnection::Connect()
{
    DropSocket();
    m_connecting = true;
    SetWanted(true);
    SetServerName(m_globals.Settings.Server);
    Report("*** Attempting to connect to " + m_globals.Settings.Server + "...");

    // A socket for each attempt, so that nothing of an earlier one can arrive late.
    m_socket = new QTcpSocket(this);
    connect(m_socket, &QTcpSocket::connected, this, &IrcConnection::Register);
    connect(m_socket, &QTcpSocket::readyRead, this, [this] { emit Received(m_socket->readAll()); });
    connect(m_socket, &QTcpSocket::disconnected, this, &IrcConnection::OnClosed);
    connect(m_socket, &QTcpSocket::errorOccurred, this, &IrcConnection::OnError);
    m_socket->connectToHost(m_globals.Settings.Server, m_globals.Settings.Port.toUShort());
}

void IrcConnection::Disconnect()
{
    if (!m_wanted)
        return;
    m_connecting = false;
    SetWanted(false);
    Report("*** Disconnecting...");
    // The user wants to be gone now: the goodbye goes before what still waits, which is dropped and said to be.
    if (!IsConnected()) {
        OnClosed();
        return;
    }
    // The limit counts from when the QUIT goes, so that the link is never cut before the server has it.
    m_queue.AppendLast({"QUIT ", SendQueue::Lane::Ordinary, FloodRule::kLinePause, [this](bool sent) {
                            if (sent)
                                m_quitLimit.start(kQuitLimit);
                        }});
}

void IrcConnection::SetWanted(bool wanted)
{
    if (std::exchange(m_wanted, wanted) != wanted)
        emit CaptionChanged(Caption());
}

void IrcConnection::Register()
{
    TuneConnection(*m_socket);
    Report("Tavrune Chat Connecting...");
    Report("Tavrune Chat Sending login information...");
    // A new nick pauses the server only once it has registered us.
    Send({"NICK " + m_globals.Settings.PlayerName,
          SendQueue::Lane::Ordinary,
          FloodRule::kLinePause,
          {},
          {},
          false,
          FloodRule::Cost{1, FloodRule::Time{0}}});
    // An IPv6 address may begin with ":", which would end the parameters.
    const QString address = AddressText(m_socket->localAddress());
    SendData("USER orlisk " + (address.startsWith(u':') ? u'0' + address : address) + u' ' + m_globals.CurrentServer
             + " :" + kFullName);
}

void IrcConnection::Write(QString line)
{
    // Any of these would let the text of a line start a command of its own.
    line.removeIf([](QChar character) { return character == u'\r' || character == u'\n' || character.isNull(); });
    m_socket->write(EncodeLine(line) + "\r\n");
    emit Wrote(line);
}

void IrcConnection::OnError()
{
    if (m_socket->error() == QAbstractSocket::RemoteHostClosedError) {
        OnClosed();
        return;
    }
    const QString error = "Error: " + SocketErrorText(*m_socket);
    DropSocket();
    Report("Disconnected...   ");
    Report(error);
    if (m_connecting && m_globals.IrcServers.contains(m_globals.Settings.Server, Qt::CaseInsensitive))
        TryNextServer();
    else
        GiveUp();
}

void IrcConnection::OnClosed()
{
    DropSocket();
    if (m_connecting) {
        TryNextServer();
        return;
    }
    Report("*** Disconnected");
    GiveUp();
}

void IrcConnection::TryNextServer()
{
    if (m_untried.isEmpty()) {
        Report("All Attempts Failed...");
        Report("Please Try again Later...");
        GiveUp();
        return;
    }
    m_globals.Settings.Server = m_untried.takeFirst();
    Report("Connection Failed...");
    Report("Attempting Server:" + m_globals.Settings.Server);
    Connect();
}

void IrcConnection::GiveUp()
{
    m_connecting = false;
    SetWanted(false);
    emit m_conversations.ServerMessages().AttentionWanted();
}

void IrcConnection::DropSocket()
{
    if (!m_socket)
        return;
    m_socket->disconnect(this);
    m_socket->abort();
    std::exchange(m_socket, nullptr)->deleteLater();
    m_queue.Clear();
    m_quitLimit.stop();
    m_globals.JoinedChannels.clear();
    emit Closed();
}

void IrcConnection::Report(const QString& text)
{
    m_conversations.ServerMessages().AddText(text);
}

} // namespace chat
