#pragma once

#include "common/Record.h"
#include "common/RecordFramer.h"

#include <QStringList>
#include <QTcpSocket>

namespace game {

/// A bare socket to a game server, for saying exactly what a test wants and seeing exactly what comes back.
/// A step that does not come about throws.
class RawPeer {
public:
    explicit RawPeer(int port);

    /// Passes the handshake.
    RawPeer& Verify();
    /// Also asks for a seat and waits for the table. `request` is the command with any fields beside the name.
    RawPeer& Sit(const QString& name, const QString& request = "=GETPLAYERINDEX");

    void Send(const QString& record);
    void SendBytes(const QByteArray& bytes);

    /// Waits for a record that begins so, and takes it with all before it.
    Record Await(const QString& beginning);
    /// Waits for that many records and takes them.
    QStringList Take(int count);
    /// On a seated connection: waits until the server has dealt with all that was sent, and takes what came meanwhile.
    QStringList Sync();
    [[nodiscard]] bool IsClosedByServer();
    bool IsOpen() const { return m_socket.state() == QAbstractSocket::ConnectedState; }
    void Abort() { m_socket.abort(); }
    /// From now on the system's buffers fill up.
    void StopReading();

    /// What has come and not been taken, as it stood on the wire.
    QStringList Received;
    int Seat = -1;

private:
    QStringList TakeThrough(const QString& beginning);

    RecordFramer m_framer;
    QTcpSocket m_socket;
};

} // namespace game
