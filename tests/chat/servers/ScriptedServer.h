/*
 * Plays the game server's end of an administration connection. A new connection is greeted and,
 * except at stage Silence, challenged to authenticate; the answers after that depend on Last,
 * which is read at each step and can therefore be changed between attempts. Whatever arrives
 * besides AUTHENTICATE is kept in Commands for the tests to examine.
 */
#pragma once

#include "common/AdminProtocol.h"
#include "common/RecordConnection.h"
#include "common/Security.h"
#include "tests/support/Testing.h"

#include <QTcpServer>

namespace chat {

/// A game server that gets as far as it is told to and then says what the test wants, as a faulty or hostile one may.
class ScriptedServer : public QObject {
public:
    enum class Stage { Silence, FalseProof, Handshake, Login };

    explicit ScriptedServer(const Security& proofs, Stage last = Stage::Login)
        : Last(last)
        , m_proofs(proofs)
    {
        m_listener.listen(QHostAddress::LocalHost);
        connect(&m_listener, &QTcpServer::newConnection, this, &ScriptedServer::Accept);
    }

    int Port() const { return m_listener.serverPort(); }
    // Needs a connection: there is none before the first client is accepted or after Drop.
    void Say(const QString& text) { m_connection->Send(Record("H").Add("T", text)); }
    void Drop() { m_connection.reset(); }

    // Looks through all commands kept so far, so an earlier one also satisfies it; clear Commands
    // first to wait for a new one.
    [[nodiscard]] bool Receives(const QString& word, const std::optional<QString>& argument = {}) const
    {
        return WaitUntil([&] { return Commands.contains(AdminCommandRecord(word, argument)); });
    }

    Stage Last;
    QList<Record> Commands;

private:
    void Accept()
    {
        // Replaces the previous connection, so Say reaches the newest client only.
        m_connection.reset(new RecordConnection(m_listener.nextPendingConnection(), this));
        connect(m_connection.get(), &RecordConnection::RecordReceived, this, &ScriptedServer::Answer);
        Say("Please send Admin password");
        if (Last != Stage::Silence)
            m_connection->Send(Record("AUTHENTICATE").Add("I", "0").Add("SR", "abc"));
    }

    void Answer(const Record& record)
    {
        if (record.Command() == "AUTHENTICATE") {
            const QString proof = Last == Stage::FalseProof ? "0" : m_proofs.ServerCheck("abc", record.Text("CR"));
            // Copies the client's record, so its other fields go back unchanged beside the proof.
            m_connection->Send(Record(record).Remove("I").Add("I", "2").Add("SC", proof));
            return;
        }
        Commands << record;
        if (Last == Stage::Login && record.Has("VER"))
            Say("Please send Admin password");
        else if (Last == Stage::Login && record.Text("VALUE").startsWith(WordToken("ADMIN")))
            Say("Admin Password Accepted");
    }

    Security m_proofs;
    QTcpServer m_listener;
    ConnectionPtr m_connection;
};

} // namespace chat
