/*
 * Runs the administration connection to one game server, from the handshake through the login to
 * the exchange of commands. Incoming records reach Execute(), which chooses by the state of the
 * server record: Authenticate() until the proofs match, LogIn() until the password is accepted,
 * ReadText() from then on. One timer limits the attempt up to the end of the handshake, the other
 * the login after it. Timeouts, failed proofs and lost connections all end in ConnectStop(), which
 * resets the shared server record and tells the listeners.
 */
#include "chat/servers/AdminLink.h"

#include "chat/foundation/Utilities.h"
#include "chat/foundation/modGlobals.h"
#include "chat/servers/ServerReplies.h"
#include "common/Handshake.h"

#include <QAbstractSocket>

#include <algorithm>

namespace chat {
namespace {

// The values are the step numbers in the "I" field of the handshake records, so their order must
// stay.
enum HandshakeStep { ServerChallenge, ClientProof, ServerProof };

constexpr auto kCommandsSwitchedOff =
    "!The server says that administration commands are switched off in its server options";
// An older game server says nothing to the link when its options forbid administration: it only tells its own table.
constexpr auto kLoginUnanswered =
    "!The server does not answer its administrator: administration commands are switched off in its server options";

} // namespace

AdminLink::AdminLink(modGlobals& globals, ServerPtr server)
    : m_globals(globals)
    , m_server(std::move(server))
{
    m_attemptTimer.setSingleShot(true);
    m_attemptTimer.callOnTimeout(this, &AdminLink::ConnectStop);
    m_loginTimer.setSingleShot(true);
    m_loginTimer.callOnTimeout(this, [this] { SwitchedOff(kLoginUnanswered); });
}

void AdminLink::Open(std::chrono::milliseconds timeLimit)
{
    // The old attempt has to end first: its ConnectStop() reports a failure and would otherwise
    // hit the new attempt.
    if (InUse())
        ConnectStop();
    m_heldByAnother = m_passwordRefused = m_administrationOff = false;
    m_server->GotPlayerIndex = Handshake::Waiting;
    m_attemptTimer.start(timeLimit);
    // Only sets the length; CheckServerProof() starts the timer. With a limit of 5 seconds,
    // handshake and login may take up to 5 seconds each.
    m_loginTimer.setInterval(timeLimit);

    m_connection.reset(new RecordConnection(this));
    connect(m_connection.get(), &RecordConnection::RecordReceived, this, &AdminLink::Execute);
    connect(m_connection.get(), &RecordConnection::Lost, this, &AdminLink::OnLost);
    m_connection->ConnectTo(m_server->IpAddress, m_server->Port.toInt());
}

// The whole state is reset before the first signal, so listeners never see a half-closed link.
// Waiting ban changes are dropped, since their answers cannot arrive any more. The flags that tell
// why a login failed stay until the next Open().
void AdminLink::ConnectStop()
{
    m_loginTimer.stop();
    m_connection.reset();
    m_banChanges.clear();
    m_server->Authenticated = m_server->Connected = false;
    m_server->ArePlayers = m_server->AreSpectators = m_server->AreIPs = false;
    emit Changed();
    EndAttempt(false);
}

void AdminLink::SendServerCommand(AdminWord word, const std::optional<QString>& argument)
{
    const std::optional<Record> record = ServerCommandRecord(word, argument);
    if (record && m_server->Connected)
        m_connection->Send(*record);
}

void AdminLink::RequestLists()
{
    SendServerCommand(AdminWord::ListUsers);
    SendServerCommand(AdminWord::ShowBanList);
}

void AdminLink::ChangeBan(AdminWord word, const QString& address, const std::optional<QString>& thenKick)
{
    // Without this test a change would be queued whose command is never sent, and a later answer
    // could be matched to it.
    if (!m_server->Connected)
        return;
    m_banChanges.push_back({address, thenKick});
    SendServerCommand(word, address);
}

void AdminLink::Execute(const Record& record)
{
    if (record.Has("VER"))
        m_server->Version = record.Text("VER");

    const QString command = record.Command();
    if (!m_server->Authenticated) {
        if (command == "AUTHENTICATE")
            Authenticate(record);
    } else if (command == "H") {
        m_server->Connected ? ReadText(record.Text("T")) : LogIn(record.Text("T"));
    } else if (command == "SRVCOMMAND" && record.Text("VALUE").toUpper() == "DISCONNECTED") {
        emit TextReceived(record.Text("T"));
    }
}

void AdminLink::Authenticate(const Record& record)
{
    // A record without a step counts as ClientProof, which neither test below accepts, and is
    // ignored.
    const int step = record.Number("I", ClientProof);
    if (step == ServerProof)
        CheckServerProof(record);
    // Also leaves after a server proof, when CheckServerProof() may already have closed the
    // connection.
    if (step != ServerChallenge)
        return;

    m_connection->Send(ClientProofRecord(m_globals.Proofs, record, m_globals.OwnChallenge));
}

void AdminLink::CheckServerProof(const Record& record)
{
    const QString& own = m_globals.OwnChallenge;
    // The server must first repeat this program's own challenge, in upper or lower case; only then
    // is its proof verified.
    if (record.Text("CR").compare(own, Qt::CaseInsensitive) != 0
        || !m_globals.Proofs.VerifyServerCheck(record.Text("SR"), own, record.Text("SC"))) {
        ConnectStop();
        return;
    }
    m_server->Authenticated = true;
    m_loginTimer.start();
    m_connection->Send(Record("SRVCOMMAND").Add("VER", GetGameVersionString(m_globals.Store)));
    emit Changed();
    // Reports that the handshake has passed, not the login: Refused may still follow.
    EndAttempt(true);
}

// Only until the login: after it the table's chat arrives too, and a player can say anything.
void AdminLink::LogIn(const QString& text)
{
    switch (RecogniseReply(text)) {
    case Reply::PasswordWanted:
        // SendServerCommand() would drop this, because Connected is set only once the password has
        // been accepted.
        m_connection->Send(*ServerCommandRecord(AdminWord::Admin, m_server->AdminPassword));
        break;
    case Reply::AdminAlreadyConnected:
        // Set before ConnectStop(), so that listeners to its signals already find the reason.
        m_heldByAnother = true;
        ConnectStop();
        break;
    case Reply::PasswordRefused:
        // The server hangs up next, and the panel says why.
        m_loginTimer.stop();
        m_passwordRefused = true;
        emit Refused(text);
        break;
    case Reply::CommandsSwitchedOff:
        SwitchedOff(kCommandsSwitchedOff);
        break;
    case Reply::PasswordAccepted:
        m_loginTimer.stop();
        // Must precede RequestLists(), whose commands are dropped while Connected is false.
        m_server->Connected = true;
        RequestLists();
        emit Changed();
        break;
    default:
        emit TextReceived(text);
    }
}

void AdminLink::ReadText(const QString& text)
{
    const LineEffect effect = ReadListLine(*m_server, text);
    if (effect.ListsChanged)
        emit Changed();
    if (effect.Shown)
        emit TextReceived(text);
    if (IsSavedGameRefusal(text))
        emit SavedGameRefused(text);
    if (IsBanRefusal(text)) {
        emit BanRefused(text);
        // A refusal starts with the address, which a tab separates from the rest.
        FinishBanChange(text.section(u'\t', 0, 0));
    } else if (IsBanListSaved(text)) {
        FinishBanChange(std::nullopt);
    }
}

// With changes of A and B waiting, a refusal of B removes B and leaves A, while a saving removes
// A, the oldest. A refusal that matches no waiting change does nothing.
void AdminLink::FinishBanChange(const std::optional<QString>& refused)
{
    const auto change =
        std::ranges::find_if(m_banChanges, [&](const BanChange& each) { return !refused || each.Address == *refused; });
    if (change == m_banChanges.end())
        return;
    // Copied before erase(), which invalidates `change`.
    const std::optional<QString> kick = refused ? std::nullopt : change->ThenKick;
    m_banChanges.erase(change);
    if (kick)
        SendServerCommand(AdminWord::Kick, *kick);
    RequestLists();
}

void AdminLink::SwitchedOff(const QString& why)
{
    m_loginTimer.stop();
    m_administrationOff = true;
    emit Refused(why);
    // Closed, so that a Reconnect once administration is switched on logs in anew.
    ConnectStop();
}

void AdminLink::OnLost(const QString& reason, int error)
{
    // A close by the server is an ordinary end, for instance after a refused password, and is not
    // reported as a break.
    if (error != QAbstractSocket::RemoteHostClosedError)
        emit Broken(error, reason);
    ConnectStop();
}

void AdminLink::EndAttempt(bool passed)
{
    // Lets each Open() report its end just once: when a link closes after a passed handshake,
    // ConnectStop() calls this with false, finds Passed and changes nothing.
    if (m_server->GotPlayerIndex != Handshake::Waiting)
        return;
    m_attemptTimer.stop();
    m_server->GotPlayerIndex = passed ? Handshake::Passed : Handshake::Failed;
    emit AttemptEnded(passed);
}

} // namespace chat
