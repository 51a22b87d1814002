// An input is a script for a served table with an honest witness. The first byte of a line says who sends the rest:
// "p" and "q" are players, "s" a spectator, "v" a connection without a seat, "n" one without a handshake, and "x" a
// server that lies to the witness. With nothing to send, the connection dies or is made anew. "t" lets time pass.

#include "common/AdminProtocol.h"
#include "common/Security.h"
#include "fuzz/FuzzedGame.h"
#include "game/net/Network.h"
#include "platform/Ansi.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <map>

using namespace game;

namespace {

constexpr qsizetype kMostLines = 64;
constexpr int kTicksAtATime = 101;
/// Of the witness, who connects first.
constexpr int kWitnessSocket = 1;

/// A wait in vain ends as the fuzzer's time-out.
void Await(const std::function<bool()>& condition)
{
    while (!condition())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

/// No mutation would hit on a digest, so an input names the words.
QByteArray WithTokens(QByteArray script)
{
    for (const char* word : {"ADMIN", "BANIP", "UNBANIP", "KICK", "DOWN", "SETPASSWORD", "SHOWBANLIST", "LISTUSERS",
                             "DISCONNECT", "LOAD", "SAVE"})
        script.replace(QByteArray("$") + word, WordToken(word).toLatin1());
    return script;
}

class ServedTable {
public:
    ServedTable()
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost);
        GameOptions& options = m_host.Startup.Options;
        options.LocalIP = "127.0.0.1";
        options.LocalPort = QString::number(probe.serverPort());
        options.AllowCommands = true;
        options.ServerPass = "ADMIN";
        probe.close();

        m_host.Game.Session.Serve();
        m_host.Game.Session.Execute(Record::Parse(u"=A;P=0;I=1;L=7,8,9;S=7"));
        SeatWitness();
    }

    void Play(char sender, const QByteArray& bytes)
    {
        if (sender == 't') {
            for (int tick = 0; tick < kTicksAtATime; ++tick)
                m_host.Game.Session.Timer1_Timer();
        } else if (sender == 'x') {
            m_lied = true;
            m_server.ServerSend(kWitnessSocket, Record::Parse(FromAnsi(bytes).remove(QChar::Null)));
        } else if (bytes.isEmpty()) {
            m_peers.erase(sender);
        } else if (QByteArrayView("pqsvn").contains(sender)) {
            Send(m_peers.contains(sender) ? m_peers[sender] : Connect(sender), bytes);
        }
        QCoreApplication::processEvents();
        m_host.CheckCards();
        m_witness.CheckCards();
    }

    void Finish()
    {
        m_peers.clear();
        Await([this] { return m_server.SocketsAt(Server::Stage::Closed).size() >= Server::kMaxConnections - 1; });
        if (!m_lied)
            CompareTables("The witness has another table");

        // An administrator may have banned everybody, and a lying server may have barred the witness's own version.
        m_server.SetBanCheck({});
        m_witness.Game.Session.Disconnect(false);
        Await([this] { return m_server.SocketsAt(Server::Stage::Closed).size() == Server::kMaxConnections; });
        SeatWitness();
        CompareTables("A late joiner gets another table");
    }

private:
    static void Send(QTcpSocket& peer, const QByteArray& bytes)
    {
        peer.write(bytes + '\0');
        peer.flush();
    }

    QTcpSocket& Connect(char sender)
    {
        QTcpSocket& peer = m_peers[sender];
        peer.connectToHost(QHostAddress::LocalHost, quint16(m_server.LocalPort()));
        Await([&] { return peer.bytesAvailable() > 0 || peer.state() == QAbstractSocket::UnconnectedState; });
        peer.setSocketOption(QAbstractSocket::LowDelayOption, 1);

        const QString proof = Security(m_host.Startup.Settings).ClientCheck(m_host.Startup.OwnChallenge, "mine");
        if (sender != 'n')
            Send(peer, "=AUTHENTICATE;CR=mine;CC=" + proof.toLatin1());
        if (sender == 's')
            Send(peer, "=GETSPECTATORINDEX;NAME=s");
        else if (sender == 'p' || sender == 'q')
            Send(peer, QByteArray("=GETPLAYERINDEX;NAME=") + sender + ";ID=" + sender);
        return peer;
    }

    void SeatWitness()
    {
        m_witness.Game.Session.Connect("127.0.0.1", QString::number(m_server.LocalPort()),
                                       m_host.Startup.Options.GamePassword, true);
        Await([this] {
            const Client::Stage stage = m_witness.Game.Session.Net().tcpClient.CurrentStage();
            return stage == Client::Stage::Seated || stage == Client::Stage::Closed;
        });
        if (!m_witness.Game.Session.Connected() && !m_lied && !m_host.Game.Features.IsBannedVersion(InForce()))
            qFatal("The server no longer serves");
    }

    /// Once all that is queued for the witness has arrived, unless it has been kicked.
    void CompareTables(const char* failure)
    {
        bool arrived = false;
        QObject listener;
        QObject::connect(&m_witness.Game.Session.Net().tcpClient, &Client::RecordReceived, &listener,
                         [&](const Record& record) { arrived |= record.Command() == u"LAST"; });
        m_server.Broadcast(Record("LAST"));
        Await([&] { return arrived || !m_witness.Game.Session.Connected(); });
        if (m_witness.Game.Session.Connected())
            ExpectSameTable(failure, m_host.TableText(), m_witness.TableText());
    }

    QString InForce() const { return m_host.Game.Features.ActiveVersion(); }

    FuzzedGame m_host{"Host"};
    FuzzedGame m_witness{"Witness"};
    Server& m_server = m_host.Game.Session.Net().tcpServer;
    std::map<char, QTcpSocket> m_peers;
    bool m_lied = false;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size)
{
    StartApplicationOnce();
    ServedTable table;
    for (const QByteArray& line : WithTokens({data, static_cast<qsizetype>(size)}).split('\n').mid(0, kMostLines)) {
        if (!line.isEmpty())
            table.Play(line.front(), line.sliced(1));
    }
    table.Finish();
    return 0;
}
