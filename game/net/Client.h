#pragma once

#include "common/RecordConnection.h"
#include "game/net/Liveness.h"

#include <QObject>

namespace game {

class Startup;

/// The connection to a server, from its handshake to its close.
class Client : public QObject {
    Q_OBJECT

public:
    using Pace = RecordConnection::Pace;
    enum class Purpose { Join, Administer };
    enum class Stage { Closed, Handshake, AskingForSeat, ReceivingTable, Seated, Administering };

    explicit Client(Startup& startup);

    void Connect(const QString& host, int port, Purpose purpose);
    /// What is queued is still sent.
    void Close();

    Stage CurrentStage() const { return m_stage; }
    void SetStage(Stage stage) { m_stage = stage; }
    bool Connected() const { return m_connection && m_connection->IsOpen(); }
    bool Connecting() const { return m_stage == Stage::Handshake || m_stage == Stage::AskingForSeat; }
    bool ServerVerified() const { return m_stage > Stage::Handshake; }
    /// Whether this table is a server's, or about to be.
    bool Joining() const { return m_connection && m_purpose == Purpose::Join; }
    bool Administering() const { return m_connection && m_purpose == Purpose::Administer; }

    void ClientSend(const Record& record, Pace pace = Pace::Paced);

    /// Sends the keep-alive, and gives up an attempt that takes too long and a link that has fallen silent.
    void Tick();

signals:
    void Opened();
    void Verified();
    /// Only from a server that has passed the handshake.
    void RecordReceived(const Record& record);
    /// `established`: the attempt had succeeded. `joined`: its purpose was to join.
    void Closed(bool established, bool joined);

private:
    void Receive(const Record& record);
    void AnswerChallenge(const Record& record);
    void CheckProof(const Record& record);

    Startup& m_startup;
    ConnectionPtr m_connection;
    Purpose m_purpose = Purpose::Join;
    Stage m_stage = Stage::Closed;
    QString m_serverChallenge;
    int m_ticks = 0;
    Liveness m_liveness;
};

} // namespace game
