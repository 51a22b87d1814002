/*
 * Routes records by where they come from and what they are. On a host, FromClient hands a seated
 * client's record to ForwardTableRecord, which applies and broadcasts it, or to Request, which
 * looks up a handler in kRequests. On a client, FromServer goes through Obey, which filters by
 * stage, to ObeyAtTable and kAnswers. Execute starts the local user's commands and the follow-ups
 * of applied records. Refusals travel back as a failed Result to LogRefusal, and m_answering, set
 * while a peer's record is handled, decides the pace of what RunTableRecord relays.
 */
#include "game/net/Interpreter.h"

#include "game/foundation/Startup.h"
#include "game/net/SessionParts.h"
#include "game/net/VersionRules.h"
#include "game/net/state/TableSnapshot.h"
#include "game/table/Table.h"

#include <QScopedValueRollback>

namespace game {
namespace {

/// The source of a record that came from our server.
constexpr int kFromServer = -1;
constexpr qsizetype kLongestLoggedRecord = 200;
constexpr int kTextBannedServer = 9306;

using RequestHandler = Result (*)(SessionParts&, int socket, const Record&);
using AnswerHandler = Result (*)(SessionParts&, const Record&);

// Turns a part and one of its methods into a plain function pointer for the hash, which works
// because the lambda captures nothing. kRequest<&P::Usher, &Usher::RequestSwitch> calls
// parts.Usher.RequestSwitch(socket, record).
template <auto Part, auto Handle>
constexpr RequestHandler kRequest =
    [](SessionParts& parts, int socket, const Record& record) { return (parts.*Part.*Handle)(socket, record); };

template <auto Part, auto Handle>
constexpr AnswerHandler kAnswer =
    [](SessionParts& parts, const Record& record) { return (parts.*Part.*Handle)(record); };

using P = SessionParts;

Result ImageFromClient(SessionParts& parts, int socket, const Record& record)
{
    return IsAvatar(record) ? parts.Avatars.Forward(socket, record) : parts.Pictures.PlayerAnswered(socket, record);
}

Result ImageFromServer(SessionParts& parts, const Record& record)
{
    return IsAvatar(record) ? parts.Avatars.Receive(record) : parts.Pictures.Answered(record);
}

/// What a host takes from those who have a seat, beside table records.
const QHash<QString, RequestHandler> kRequests = {
    {"GETPLAYERINDEXSWITCH", kRequest<&P::Usher, &Usher::RequestSwitch>},
    {"GETSPECTATORINDEXSWITCH", kRequest<&P::Usher, &Usher::RequestSwitch>},
    {"STATEACK", kRequest<&P::Transfer, &StateTransfer::Acknowledged>},
    {"GETCARDNUMBERS", kRequest<&P::Numbers, &CardNumbers::Request>},
    {"GETCARDINFO", kRequest<&P::CardData, &CardDataExchange::Request>},
    {"CARDINFO", kRequest<&P::CardData, &CardDataExchange::PlayerAnswered>},
    {"SENDIMAGE", kRequest<&P::Pictures, &PictureExchange::Request>},
    {"IMAGE", ImageFromClient},
    {"REQUESTSEALED", kRequest<&P::Sealed, &SealedRequests::Request>},
    {"ACCEPTSEALED", kRequest<&P::Sealed, &SealedRequests::Accept>},
    {"DECLINESEALED", kRequest<&P::Sealed, &SealedRequests::Decline>},
    {"STARTSEALED", kRequest<&P::Sealed, &SealedRequests::StartAlone>},
    {"REQUESTGIVECONTROLTO", kRequest<&P::Control, &ControlRequests::Request>},
    {"GIVECONTROLTO", kRequest<&P::Control, &ControlRequests::PlayerAnswered>},
    {"DENYGIVECONTROLTO", kRequest<&P::Control, &ControlRequests::PlayerAnswered>},
};

/// What a table takes from its host, beside table records and the state.
const QHash<QString, AnswerHandler> kAnswers = {
    {"GOTPLAYERINDEX", kAnswer<&P::Seating, &Seating::GotSeat>},
    {"GOTSPECTATORINDEX", kAnswer<&P::Seating, &Seating::GotSeat>},
    {"GOTPLAYERINDEXSWITCH", kAnswer<&P::Seating, &Seating::GotSwitch>},
    {"GOTSPECTATORINDEXSWITCH", kAnswer<&P::Seating, &Seating::GotSwitch>},
    {"LOADPLAYER", kAnswer<&P::Seating, &Seating::LoadSeat>},
    {"LOADSPECTATOR", kAnswer<&P::Seating, &Seating::LoadSeat>},
    {"PLAYERDISCONNECTED", kAnswer<&P::Seating, &Seating::PlayerDisconnected>},
    {"RECONNECTED", kAnswer<&P::Seating, &Seating::PlayerReconnected>},
    {"UNLOADALL", kAnswer<&P::Transfer, &StateTransfer::UnloadAll>},
    {"STATEEND", kAnswer<&P::Transfer, &StateTransfer::StateEnd>},
    {"GOTCARDNUMBERS", kAnswer<&P::Numbers, &CardNumbers::Answered>},
    {"GETCARDINFO", kAnswer<&P::CardData, &CardDataExchange::AskedByServer>},
    {"CARDINFO", kAnswer<&P::CardData, &CardDataExchange::Answered>},
    {"SENDIMAGE", kAnswer<&P::Pictures, &PictureExchange::AskedByServer>},
    {"IMAGE", ImageFromServer},
    {"REQUESTSEALED", kAnswer<&P::Sealed, &SealedRequests::Asked>},
    {"DECLINESEALED", kAnswer<&P::Sealed, &SealedRequests::Withdrawn>},
    {"STARTSEALED", kAnswer<&P::Sealed, &SealedRequests::Start>},
    {"REQUESTGIVECONTROLTO", kAnswer<&P::Control, &ControlRequests::Asked>},
    {"GIVECONTROLTO", kAnswer<&P::Control, &ControlRequests::Granted>},
    {"DENYGIVECONTROLTO", kAnswer<&P::Control, &ControlRequests::Denied>},
};

/// The table records that a client may send only with its own seat as I.
const QHash<QString, Role> kOwnSeatOnly = {
    {"UNLOADPLAYER", Role::Player},         {"SETPLAYERNAME", Role::Player},      {"SETPLAYERCOLOR", Role::Player},
    {"ALLOWSAVING", Role::Player},          {"UNLOADSPECTATOR", Role::Spectator}, {"SETSPECTATORNAME", Role::Spectator},
    {"SETSPECTATORCOLOR", Role::Spectator},
};

bool IsUnload(const Record& record)
{
    const QString command = record.Command();
    return command == u"UNLOADPLAYER" || command == u"UNLOADSPECTATOR";
}

const Failure kUnknown{"unknown, or not allowed from its sender"};

} // namespace

Interpreter::Interpreter(SessionParts& parts)
    : m_parts(parts)
    , m_net(parts.Net)
    , m_table(parts.Context.Table)
{
    connect(&m_net.tcpServer, &Server::RecordReceived, this, &Interpreter::FromClient);
    connect(&m_net.tcpClient, &Client::RecordReceived, this, &Interpreter::FromServer);
    connect(&m_net, &Network::OwnRequest, this,
            [this](const Record& record) { LogRefusal(Request(kOwnSocket, record), record, {}); });
    connect(&m_net, &Network::OwnAnswer, this,
            [this](const Record& record) { LogRefusal(ObeyAtTable(record), record, {}); });
}

// Only table records are applied here first. Other requests go to the host, and if that is this
// copy, they come back through Network::OwnRequest to Request.
void Interpreter::Execute(const Record& record)
{
    const QString command = record.Command();
    if (m_table.IsTableRecord(command))
        LogRefusal(RunTableRecord(record), record, {});
    else if (command == u"SRVCOMMAND")
        emit AdminRecordReceived(kOwnSocket, record);
    else
        m_net.AskHost(record);
}

void Interpreter::FromClient(int socket, const Record& record)
{
    // Put back on return, so that a command the user gives later is paced again.
    const QScopedValueRollback answering(m_answering, true);
    const QString command = record.Command();
    if (command == u"SRVCOMMAND")
        emit AdminRecordReceived(socket, record);
    else if (m_net.tcpServer.StageOf(socket) != Server::Stage::Seated)
        FromConnectionWithoutSeat(socket, record);
    else if (m_table.IsTableRecord(command))
        LogRefusal(ForwardTableRecord(socket, record), record, socket);
    else
        LogRefusal(Request(socket, record), record, socket);
}

// A connection here has passed the handshake but holds no seat. Logged in, it may send H; before
// that, it may ask for a seat. Anything else costs it the connection, whereas a seated client's
// refused record is merely logged.
void Interpreter::FromConnectionWithoutSeat(int socket, const Record& record)
{
    const QString command = record.Command();
    const bool loggedIn = m_net.tcpServer.StageOf(socket) == Server::Stage::Administering;
    if (loggedIn && command == u"H")
        LogRefusal(ForwardTableRecord(socket, record), record, socket);
    else if (!loggedIn && (command == u"GETPLAYERINDEX" || command == u"GETSPECTATORINDEX"))
        m_parts.Usher.RequestSeat(socket, record);
    else
        m_net.tcpServer.DisconnectClient(socket, "Invalid command: " + command);
}

Result Interpreter::Request(int socket, const Record& record)
{
    const RequestHandler handle = kRequests.value(record.Command());
    return handle ? handle(m_parts, socket, record) : kUnknown;
}

Result Interpreter::ForwardTableRecord(int socket, const Record& record)
{
    // A client that is behind sent this from a table that has since been replaced. H is exempt,
    // and STATEACK is not held back because it goes through Request.
    if (m_parts.Transfer.IsBehind(socket) && record.Command() != u"H")
        return Failure("meant for an earlier table");
    if (!IsAboutOwnSeat(socket, record))
        return kNotAllowed;

    // Applied here before anyone else hears of it: if a refused record reached the other clients,
    // their tables would part from the host's.
    if (const Result applied = Apply(record, socket); !applied) {
        if (Table::TablesDiffer(applied))
            m_parts.Transfer.SendAnew(socket);
        return applied;
    }
    // Clients take every VER for their server's word.
    m_net.tcpServer.Broadcast(record.Has("VER") ? Record(record).Remove("VER") : record, Server::Pace::AtOnce, socket);
    // Comes after the broadcast, so that follow-ups, which are relayed as they run, reach the
    // clients behind the record that caused them.
    AfterTableRecord(record);
    return {};
}

bool Interpreter::IsAboutOwnSeat(int socket, const Record& record) const
{
    const auto role = kOwnSeatOnly.constFind(record.Command());
    if (role == kOwnSeatOnly.cend())
        return true;
    const int own = *role == Role::Player ? m_net.GetClientIndex(socket) : m_net.GetSpectatorIndex(socket);
    return own >= 0 && record.StrictNumber("I") == own;
}

void Interpreter::FromServer(const Record& record)
{
    const QScopedValueRollback answering(m_answering, true);
    LogRefusal(Obey(record), record, kFromServer);
    // Checked after the record is obeyed, and even if it was refused. If obeying it closed the
    // connection, ServerVerified() is false and VER is left alone.
    if (record.Has("VER") && m_net.tcpClient.ServerVerified() && !FollowVersion(record)) {
        Startup& startup = m_parts.Context.Startup;
        startup.History.AddText(startup.GetLangText(kTextBannedServer, record.Text("VER")));
        m_parts.Seating.GiveUpSeats();
        m_net.tcpClient.Close();
    }
}

/// False when that is no version to play with.
bool Interpreter::FollowVersion(const Record& record)
{
    VersionRules& versions = m_parts.Context.Versions;
    const QString version = record.Text("VER");
    // Text that is no version is ignored and not held against the server. Only a banned version
    // gives false, and only when joining; an administering connection goes on with it.
    if (!versions.IsVersion(version))
        return true;
    if (m_net.tcpClient.Joining() && versions.IsBannedVersion(version))
        return false;
    versions.SetClientVersions(version, true);
    return true;
}

Result Interpreter::Obey(const Record& record)
{
    const QString command = record.Command();
    // H is taken at every stage past the handshake, also while administering, and goes straight to
    // the table without Apply or AfterTableRecord.
    if (command == u"H")
        return m_table.Apply(record, kFromServer);
    if (command == u"SRVCOMMAND" && record.Text("VALUE") == u"DISCONNECTED") {
        m_parts.Context.Startup.History.AddText(record.Text("T"));
        return {};
    }

    // What is taken depends on the stage: first just the answer to the request for a seat, then
    // the snapshot mixed with ordinary records, then ordinary records alone. An administering
    // connection falls to default, so beyond the two cases above everything from its server is
    // refused.
    switch (m_net.tcpClient.CurrentStage()) {
    case Client::Stage::AskingForSeat:
        return command == u"GOTPLAYERINDEX" || command == u"GOTSPECTATORINDEX" ? ObeyAtTable(record) : kUnknown;
    case Client::Stage::ReceivingTable:
        return IsSnapshotRecord(command) ? RestoreRecord(m_parts.Context.Startup, m_table, record)
                                         : ObeyAtTable(record);
    case Client::Stage::Seated:
        return ObeyAtTable(record);
    default:
        return kUnknown;
    }
}

Result Interpreter::ObeyAtTable(const Record& record)
{
    const QString command = record.Command();
    if (!m_table.IsTableRecord(command)) {
        const AnswerHandler handle = kAnswers.value(command);
        // What waited for new numbers is the user's own action, and its records keep their pauses.
        const QScopedValueRollback own(m_answering, m_answering && command != u"GOTCARDNUMBERS");
        return handle ? handle(m_parts, record) : kUnknown;
    }
    const Result applied = Apply(record, kFromServer);
    if (applied)
        AfterTableRecord(record);
    return applied;
}

Result Interpreter::RunTableRecord(const Record& record)
{
    // Until the client is seated its table is still being replaced, so neither the user nor a
    // follow-up may change it.
    if (!m_net.IsHost() && m_net.tcpClient.CurrentStage() != Client::Stage::Seated)
        return Failure("the table has not arrived");
    if (const Result applied = Apply(record, {}); !applied)
        return applied;

    // A follow-up of a peer's record runs with m_answering set and leaves at once; a command of
    // the user is paced.
    m_net.Relay(record, m_answering ? Server::Pace::AtOnce : Server::Pace::Paced);
    // An announced version counts here as it does on every client.
    if (record.Has("VER") && m_net.tcpServer.Serving())
        m_parts.Context.Versions.SetClientVersions(record.Text("VER"), false);
    AfterTableRecord(record);
    return {};
}

Result Interpreter::Apply(const Record& record, std::optional<int> source)
{
    // Told ahead of m_table.Apply, while the unload has not yet been carried out; SeatUnloaded is
    // called after it, in AfterTableRecord.
    if (IsUnload(record))
        m_parts.Seating.TellOfLeaving(record);
    return m_table.Apply(record, source);
}

void Interpreter::AfterTableRecord(const Record& record)
{
    // Taken into a local list first, because Execute can come back here through RunTableRecord and
    // take the follow-ups of the record it ran.
    const QList<Record> followUps = m_table.TakeFollowUps();
    if (IsUnload(record)) {
        m_parts.Seating.SeatUnloaded(record);
        m_parts.Usher.CloseConnectionsWithoutSeat();
    }
    for (const Record& followUp : followUps)
        Execute(followUp);
}

// Does nothing on success, so callers can pass every result straight in. An empty source means
// this copy, kFromServer the server, and other values a socket: 3 is logged as "socket 3".
void Interpreter::LogRefusal(const Result& outcome, const Record& record, std::optional<int> source) const
{
    if (outcome)
        return;
    Record harmless = record;
    if (!m_table.IsTableRecord(record.Command()))
        harmless.Remove("VALUE").Remove("ID");
    // Cut before simplified(), which can only shorten the text and turns line breaks into spaces,
    // so the record takes at most 200 characters on one line.
    const QString text = harmless.Remove("PASSWORD").ToText().left(kLongestLoggedRecord).simplified();
    const QString sender = !source                  ? "this copy"
                           : *source == kFromServer ? "the server"
                                                    : "socket " + QString::number(*source);
    m_parts.Context.Startup.WriteLog(QString("Refused a record of %1 (%2): %3").arg(sender, outcome.Error(), text));
}

} // namespace game
