/*
 * Carries records over one socket, from Opening through Open to Ended or Closing. Received bytes
 * go through the framer in Read and come out as RecordReceived. Outgoing bytes enter at SendWire,
 * which writes them at once or queues them; SendQueued empties the queue, and the pause timer
 * calls it again when a pause has held it up. Failures meet in Fail, which acts only while the
 * connection is opening or open, so Lost is reported once at most.
 */
#include "common/RecordConnection.h"

#include "platform/Ansi.h"
#include "platform/Sockets.h"

#include <QHostAddress>
#include <QTcpSocket>

#include <limits>

namespace {

/// What is taken from the system in one turn of the event loop, so that a flood leaves time for the other peers.
constexpr qint64 kReadChunk = 64 * 1024;

} // namespace

RecordConnection::RecordConnection(QObject* parent)
    : RecordConnection(new QTcpSocket, parent)
{
}

RecordConnection::RecordConnection(QTcpSocket* accepted, QObject* parent)
    : QObject(parent)
    , m_socket(accepted)
{
    m_socket->setParent(this);
    m_socket->setReadBufferSize(kReadChunk);
    m_pauseTimer.setSingleShot(true);
    m_pauseTimer.setTimerType(Qt::PreciseTimer);

    connect(&m_pauseTimer, &QTimer::timeout, this, &RecordConnection::SendQueued);
    connect(m_socket, &QTcpSocket::readyRead, this, &RecordConnection::Read);
    connect(m_socket, &QTcpSocket::connected, this, [this] {
        OnConnected();
        emit Opened();
    });
    // Queued, since a write can fail in the middle of whatever the sender is doing.
    connect(m_socket, &QTcpSocket::errorOccurred, this, &RecordConnection::OnSocketEnded, Qt::QueuedConnection);
    connect(m_socket, &QTcpSocket::disconnected, this, &RecordConnection::OnSocketEnded, Qt::QueuedConnection);

    // An accepted socket is connected already and will not signal it again. Opened is not emitted
    // for it.
    if (m_socket->state() == QAbstractSocket::ConnectedState)
        OnConnected();
}

RecordConnection::~RecordConnection()
{
    // The program is ending: this is the queue's last chance.
    m_socket->disconnect(this);
    if (m_socket->state() != QAbstractSocket::ConnectedState)
        return;
    // Pauses no longer count here.
    for (const Queued& queued : m_queue)
        m_socket->write(queued.Wire);
    m_socket->flush();
}

void RecordConnection::ConnectTo(const QString& host, int port)
{
    if (port < 1 || port > std::numeric_limits<quint16>::max())
        Fail("Invalid port", QAbstractSocket::UnknownSocketError);
    else
        m_socket->connectToHost(host, static_cast<quint16>(port));
}

void RecordConnection::Send(const Record& record, Pace pace)
{
    SendWire(record.ToWire(), pace);
}

void RecordConnection::SendWire(const QByteArray& wire, Pace pace)
{
    if (!IsOpen())
        return;
    // Counts both the queue and what the socket still holds, so a peer that stops reading cannot
    // make memory grow without end.
    if (m_queuedBytes + m_socket->bytesToWrite() + wire.size() > kLargestBacklog) {
        Fail("The peer does not read", QAbstractSocket::SocketResourceError);
        return;
    }
    // Even an AtOnce record must queue behind others, or it would overtake a paced one sent
    // earlier.
    if (m_queue.empty() && pace == Pace::AtOnce) {
        Write(wire, pace);
        return;
    }
    m_queue.push_back({wire, pace});
    m_queuedBytes += wire.size();
    if (!m_pauseTimer.isActive())
        SendQueued();
}

void RecordConnection::SendKeepAlive()
{
    // A lone NUL is an empty record, which Read on the other side skips.
    SendWire(QByteArray(1, '\0'), Pace::AtOnce);
}

void RecordConnection::Flush()
{
    if (m_socket->bytesToWrite() > 0)
        m_socket->flush();
}

void RecordConnection::Close()
{
    blockSignals(true);
    if (!IsOpen()) {
        m_state = State::Ended;
        m_socket->abort();
        // Not deleted at once, since Close may be called from a handler of this object's own
        // signals.
        deleteLater();
        return;
    }
    // From here on IsOpen is false and Send does nothing, but the queue still drains, pauses
    // included.
    m_state = State::Closing;
    QTimer::singleShot(kClosingTime, this, &QObject::deleteLater);
    SendQueued();
}

void RecordConnection::OnConnected()
{
    m_state = State::Open;
    m_peerAddress = AddressText(m_socket->peerAddress());
    m_peerPort = m_socket->peerPort();
    TuneConnection(*m_socket);
}

void RecordConnection::Read()
{
    // Also while closing: unread bytes would make the system reset the connection and lose our last words.
    const QByteArray bytes = m_socket->bytesAvailable() > 0 ? m_socket->readAll() : QByteArray();
    if (!IsOpen())
        return;
    m_bytesReceived += bytes.size();
    m_framer.Append(bytes);

    // Asked again for each record, since a handler may have closed the connection meanwhile.
    while (IsOpen()) {
        const std::optional<QByteArrayView> text = m_framer.Next();
        // An unfinished record is measured too, so a peer that never sends a NUL also meets the
        // limit.
        if ((text ? text->size() : m_framer.Waiting()) > m_recordLimit)
            Fail("Record too long", QAbstractSocket::DatagramTooLargeError);
        else if (!text)
            break;
        else if (!text->isEmpty())
            emit RecordReceived(Record::Parse(FromAnsi(*text)));
    }
    emit CaughtUp();
}

void RecordConnection::SendQueued()
{
    while (!m_queue.empty()) {
        if (m_queue.front().Pacing == Pace::Paced && !m_pauseEnd.hasExpired()) {
            // Rounded up, since a timer that fired a fraction of a millisecond early would find
            // the pause still running.
            m_pauseTimer.start(std::chrono::ceil<std::chrono::milliseconds>(m_pauseEnd.remainingTimeAsDuration()));
            return;
        }
        const Queued next = std::move(m_queue.front());
        m_queue.pop_front();
        m_queuedBytes -= next.Wire.size();
        Write(next.Wire, next.Pacing);
    }
    if (m_state == State::Closing)
        m_socket->disconnectFromHost();
}

void RecordConnection::Write(const QByteArray& wire, Pace pace)
{
    // Asks the socket and not m_state, because the queue is still written while closing.
    if (m_socket->state() != QAbstractSocket::ConnectedState)
        return;
    m_socket->write(wire.constData(), wire.size());
    m_bytesSent += wire.size();
    if (pace == Pace::Paced) {
        // Sent off now, so that the pause counts from the sending and the next record does not
        // join this one in the buffer.
        m_socket->flush();
        m_pauseEnd.setRemainingTime(kPause, Qt::PreciseTimer);
    }
}

void RecordConnection::OnSocketEnded()
{
    if (m_state == State::Closing) {
        deleteLater();
        return;
    }
    // Bytes that came before the end are reported first; the abort in Fail would discard them.
    Read();
    Fail(m_socket->errorString(), m_socket->error());
}

void RecordConnection::Fail(const QString& reason, int socketError)
{
    if (m_state != State::Opening && m_state != State::Open)
        return;
    m_state = State::Ended;
    m_queue.clear();
    m_queuedBytes = 0;
    m_socket->abort();
    // Queued, so that a caller whose ConnectTo or Send fails at once hears of it only after that
    // call has returned.
    QMetaObject::invokeMethod(
        this, [this, reason, socketError] { emit Lost(reason, socketError); }, Qt::QueuedConnection);
}
