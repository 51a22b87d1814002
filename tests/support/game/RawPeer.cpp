/*
 * Speaks the game's protocol over a bare socket, so that a test can send any record or bytes.
 * Incoming data is cut into records that gather in Received, and the waiting methods remove them
 * from its front. Those waits also end when the connection closes, and throw if what they need has
 * not come. Verify has to come first on a connection, and Sit does it before asking for a seat.
 */
#include "tests/support/game/RawPeer.h"

#include "common/Security.h"
#include "platform/Ansi.h"
#include "platform/SettingsStore.h"
#include "tests/support/Testing.h"

#include <QHostAddress>

#include <algorithm>

namespace game {

RawPeer::RawPeer(int port)
{
    QObject::connect(&m_socket, &QTcpSocket::readyRead, [this] {
        m_framer.Append(m_socket.readAll());
        // One read may bring several records or part of one. All complete ones are taken, and the
        // rest stays in the framer until more bytes arrive.
        while (const auto record = m_framer.Next())
            Received << FromAnsi(*record);
    });
    m_socket.connectToHost(QHostAddress::LocalHost, quint16(port));
    if (!m_socket.waitForConnected())
        throw std::runtime_error("Cannot connect");
}

RawPeer& RawPeer::Verify()
{
    const QString challenge = Await("=AUTHENTICATE;I=0").Text("SR");
    const QString proof = Security(SettingsStore()).ClientCheck(challenge, "mine");
    // The server's challenge goes back together with the peer's own, "mine", and the proof
    // computed from both.
    Send("=AUTHENTICATE;I=1;SR=" + challenge + ";CR=mine;CC=" + proof);
    Await("=AUTHENTICATE;I=2");
    return *this;
}

RawPeer& RawPeer::Sit(const QString& name, const QString& request)
{
    Verify().Send(request + ";NAME=" + name);
    Seat = Await("=GOT").Number("I");
    Await("=STATEEND");
    // The records that Sync returns are dropped, so that a test starts after the traffic of
    // joining.
    Sync();
    return *this;
}

void RawPeer::Send(const QString& record)
{
    SendBytes(ToAnsi(record).append('\0'));
}

void RawPeer::SendBytes(const QByteArray& bytes)
{
    m_socket.write(bytes);
    m_socket.flush();
}

Record RawPeer::Await(const QString& beginning)
{
    // Records before the match are lost with it, so awaits must follow the order of arrival.
    return Record::Parse(TakeThrough(beginning).last());
}

QStringList RawPeer::Take(int count)
{
    // Records that came before a close still count; it is an error only if there are too few.
    if (!WaitUntil([&] { return Received.size() >= count || !IsOpen(); }) || Received.size() < count)
        throw std::runtime_error("Too few records: " + Received.join(" | ").toStdString());
    const QStringList taken = Received.first(count);
    Received.remove(0, count);
    return taken;
}

QStringList RawPeer::Sync()
{
    // The odd count of -7 marks this request. Its answer comes behind the records that the server
    // sent earlier on this connection, so whatever stands before it had already been sent.
    Send("=GETCARDNUMBERS;N=-7");
    QStringList records = TakeThrough("=GOTCARDNUMBERS;I=0;N=-7");
    records.removeLast();
    return records;
}

bool RawPeer::IsClosedByServer()
{
    return WaitUntil([this] { return !IsOpen(); });
}

void RawPeer::StopReading()
{
    m_socket.disconnect(SIGNAL(readyRead()));
    // With no reader and room for one byte, Qt stops draining the socket. The system's buffers
    // then fill, and the server's writes begin to back up.
    m_socket.setReadBufferSize(1);
}

QStringList RawPeer::TakeThrough(const QString& beginning)
{
    // Searched afresh at each call, because Received grows during the wait. It equals the size of
    // the list when nothing matches.
    const auto position = [&] {
        return std::ranges::find_if(Received, [&](const QString& text) { return text.startsWith(beginning); })
               - Received.begin();
    };
    if (!WaitUntil([&] { return position() < Received.size() || !IsOpen(); }) || position() == Received.size())
        throw std::runtime_error("No " + beginning.toStdString() + " in "
                                 + Received.join(" | ").left(999).toStdString());
    // A match at index 2 takes three records, the match being the last.
    return Take(int(position()) + 1);
}

} // namespace game
