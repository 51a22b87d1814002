#pragma once

#include "common/Record.h"
#include "common/RecordFramer.h"

#include <QDeadlineTimer>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <deque>
#include <memory>

class QTcpSocket;

/// A TCP connection that carries records, with one first-in, first-out queue for all that it sends.
/// Its signals come from the event loop, never from inside one of its functions.
class RecordConnection : public QObject {
    Q_OBJECT

public:
    /// A program's own commands leave a pause between them; answers and forwarded records do not.
    enum class Pace { Paced, AtOnce };

    static constexpr std::chrono::milliseconds kPause{25};
    static constexpr std::chrono::milliseconds kClosingTime{2000};
    static constexpr qsizetype kLargestRecord = 8 * 1024 * 1024;
    static constexpr qsizetype kLargestBacklog = 32 * 1024 * 1024;

    /// The parent only bounds the time for closing; hold the connection in a ConnectionPtr.
    explicit RecordConnection(QObject* parent);
    RecordConnection(QTcpSocket* accepted, QObject* parent);
    ~RecordConnection() override;

    /// Opened or Lost follows. A port outside 1 to 65535 is a failure like any other.
    void ConnectTo(const QString& host, int port);
    bool IsOpen() const { return m_state == State::Open; }

    /// Does nothing unless the connection is open.
    void Send(const Record& record, Pace pace = Pace::AtOnce);
    /// The same for Record::ToWire, so that a record for many is encoded once.
    void SendWire(const QByteArray& wire, Pace pace);
    void SendKeepAlive();
    /// Hands what is due to the system now, rather than when the event loop gets round to it.
    void Flush();

    /// A longer record from the peer loses the connection. It counts from the next record on.
    void SetRecordLimit(qsizetype bytes) { m_recordLimit = bytes; }

    /// Falls silent at once, sends what is queued for at most kClosingTime, and then deletes itself.
    void Close();

    QString PeerAddress() const { return m_peerAddress; }
    int PeerPort() const { return m_peerPort; }
    qint64 BytesSent() const { return m_bytesSent; }
    qint64 BytesReceived() const { return m_bytesReceived; }

signals:
    void Opened();
    /// Keep-alives are not reported.
    void RecordReceived(const Record& record);
    /// All that has arrived so far has been reported.
    void CaughtUp();
    /// Once, after the last record. `socketError` is a QAbstractSocket::SocketError; a plain close by the peer is
    /// RemoteHostClosedError.
    void Lost(const QString& reason, int socketError);

private:
    enum class State { Opening, Open, Ended, Closing };

    struct Queued {
        QByteArray Wire;
        Pace Pacing;
    };

    void OnConnected();
    void Read();
    void SendQueued();
    void Write(const QByteArray& wire, Pace pace);
    void OnSocketEnded();
    void Fail(const QString& reason, int socketError);

    QTcpSocket* m_socket;
    State m_state = State::Opening;
    QString m_peerAddress;
    int m_peerPort = 0;

    RecordFramer m_framer;
    qsizetype m_recordLimit = kLargestRecord;

    std::deque<Queued> m_queue;
    qsizetype m_queuedBytes = 0;
    QDeadlineTimer m_pauseEnd{0, Qt::PreciseTimer};
    QTimer m_pauseTimer;

    qint64 m_bytesSent = 0;
    qint64 m_bytesReceived = 0;
};

struct ConnectionCloser {
    void operator()(RecordConnection* connection) const { connection->Close(); }
};

/// Letting go of it closes the connection, which is safe inside the connection's own signals.
using ConnectionPtr = std::unique_ptr<RecordConnection, ConnectionCloser>;
