#pragma once

#include "chat/irc/SendQueue.h"

#include <QObject>
#include <QTimer>

class QTcpSocket;

namespace chat {

class Conversations;
struct modGlobals;

/// The one connection to an IRC server: opening it, trying the other servers, sending, and closing it.
class IrcConnection : public QObject {
    Q_OBJECT

public:
    IrcConnection(modGlobals& globals, Conversations& conversations);
    ~IrcConnection() override;

    /// Connects, or disconnects when the last request was to connect.
    void FileConnect_Click();
    /// Says QUIT and lets the server close the connection; an attempt ends at once.
    void Disconnect();
    /// "&Connect" or "&Disconnect": what the next request will do.
    QString Caption() const;

    bool IsConnected() const;
    bool IsClosed() const { return !m_socket; }
    /// The server has yet to give its first real reply.
    bool Connecting() const { return m_connecting; }
    void ServerAnswered(const QString& serverName);
    void SetServerName(const QString& serverName);

    /// Queues one line. Yields false, and drops the line, while there is no connection.
    bool SendData(const QString& line) { return Send({line}); }
    bool Send(SendQueue::Line line);
    /// Lines that belong together, with a longer pause after each.
    void SendLines(const QStringList& lines);
    /// For what the server asks, which must not wait behind a long queue.
    void SendFirst(const QString& line) { Send({line, SendQueue::Lane::Server}); }
    /// `peer` has asked for an answer, which waits by how often it asks.
    void Asked(const QString& peer) { m_queue.Asked(peer); }
    void PeerRenamed(const QString& peer, const QString& newName) { m_queue.Renamed(peer, newName); }
    /// The user has written to `peer`.
    void Befriend(const QString& peer) { m_queue.Befriend(peer); }
    /// The server reads nothing more from us for `hold`.
    void ServerHolds(FloodRule::Time hold) { m_queue.ServerHolds(hold); }
    /// The user is writing a line, as of now, or has sent or cleared it.
    void SetComposing(bool composing) { m_queue.SetComposing(composing); }
    /// Every line queued has gone out or been dropped.
    bool AllSent() const { return m_queue.IsEmpty(); }
    /// What goes out, and when.
    const SendQueue& Queue() const { return m_queue; }
    /// For a server that counts differently, such as one that a test plays.
    void SetFloodRule(FloodRule rule) { m_queue.SetRule(rule); }

signals:
    void CaptionChanged(const QString& caption);
    void Received(const QByteArray& bytes);
    /// A line has gone to the server.
    void Wrote(const QString& line);
    /// A connection, or an attempt at one, has ended.
    void Closed();

private:
    void Connect();
    void SetWanted(bool wanted);
    void Register();
    void Write(QString line);

    void OnError();
    void OnClosed();
    void TryNextServer();
    void GiveUp();
    void DropSocket();
    void Report(const QString& text);

    modGlobals& m_globals;
    Conversations& m_conversations;
    QTcpSocket* m_socket = nullptr;
    SendQueue m_queue;
    QTimer m_quitLimit;
    bool m_wanted = false;
    bool m_connecting = false;
    /// The network's servers that this request has still to try.
    QStringList m_untried;
};

} // namespace chat
