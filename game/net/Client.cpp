/*
 * Runs one connection to a server at a time. Connect starts at Stage::Handshake, where Receive
 * takes nothing but AUTHENTICATE: AnswerChallenge answers the server's challenge, then CheckProof
 * tests the server's own proof against the challenge kept in m_serverChallenge. From then on
 * records pass to listeners through RecordReceived. Tick drives keep-alives and timeouts, and
 * losses and failures end in Close, which emits Closed.
 */
#include "game/net/Client.h"

#include "common/Handshake.h"
#include "common/Security.h"
#include "game/foundation/Startup.h"
#include "game/net/Ticks.h"

using namespace std::chrono_literals;

namespace game {
namespace {

constexpr int kTimeToGetSeat = Ticks(30s);

} // namespace

Client::Client(Startup& startup)
    : m_startup(startup)
{
}

void Client::Connect(const QString& host, int port, Purpose purpose)
{
    m_purpose = purpose;
    m_stage = Stage::Handshake;
    m_serverChallenge.clear();
    m_ticks = 0;
    m_liveness.Start(false);

    m_connection.reset(new RecordConnection(this));
    // The state may put into one record what came to the server in several.
    m_connection->SetRecordLimit(RecordConnection::kLargestBacklog);
    connect(m_connection.get(), &RecordConnection::Opened, this, &Client::Opened);
    connect(m_connection.get(), &RecordConnection::RecordReceived, this, &Client::Receive);
    connect(m_connection.get(), &RecordConnection::CaughtUp, this, [this] { m_liveness.Heard(); });
    connect(m_connection.get(), &RecordConnection::Lost, this, [this](const QString& reason) {
        m_startup.WriteLog("Connection ended: " + reason);
        Close();
    });
    m_connection->ConnectTo(host, port);
}

void Client::Close()
{
    if (!m_connection)
        return;
    // Must be read before m_stage changes: Closed is not a connecting stage, so a failed attempt
    // would then be reported as established.
    const bool established = !Connecting();
    m_connection.reset();
    m_stage = Stage::Closed;
    emit Closed(established, m_purpose == Purpose::Join);
}

void Client::ClientSend(const Record& record, Pace pace)
{
    if (m_connection)
        m_connection->Send(record, pace);
}

void Client::Tick()
{
    if (!m_connection)
        return;
    if (m_liveness.Dead()) {
        m_startup.WriteLog("Connection ended: the server has not answered for a minute");
        Close();
        return;
    }
    // Counts from Connect, so the handshake and the wait for a seat share the one limit of 30
    // seconds. The wrap to 0 sends a keep-alive once every kLongInterval ticks even to a server
    // that is not watched.
    m_ticks = (m_ticks + 1) % kLongInterval;
    // Liveness::Tick also counts the silence, so it stands first, where the || cannot skip it.
    if (m_liveness.Tick() || m_ticks == 0)
        m_connection->SendKeepAlive();
    else if (m_ticks > kTimeToGetSeat && Connecting())
        Close();
}

void Client::Receive(const Record& record)
{
    if (ServerVerified())
        emit RecordReceived(record);
    else if (record.Command() != u"AUTHENTICATE")
        Close();
    else if (record.Number("I", 1) == 0)
        AnswerChallenge(record);
    else
        CheckProof(record);
}

void Client::AnswerChallenge(const Record& record)
{
    m_serverChallenge = record.Text("SR");
    Record proof = ClientProofRecord(Security(m_startup.Settings), record, m_startup.OwnChallenge);
    ClientSend(proof.Add(kKeepsAliveField, 1), Pace::AtOnce);
}

void Client::CheckProof(const Record& record)
{
    const Security security(m_startup.Settings);
    if (!security.VerifyServerCheck(m_serverChallenge, m_startup.OwnChallenge, record.Text("SC"))) {
        m_startup.WriteLog("The server's proof is false");
        Close();
        return;
    }
    m_liveness.Start(record.Number(kKeepsAliveField) == 1);
    m_stage = m_purpose == Purpose::Join ? Stage::AskingForSeat : Stage::Administering;
    emit Verified();
}

} // namespace game
