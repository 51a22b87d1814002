/*
 * Runs administration commands on the serving side. A typed line goes to the command line object.
 * A command record arrives in Receive, passes the gates of Run, and goes to LogIn if its
 * connection has not logged in, else to Dispatch, which finds the word in a table and calls its
 * handler. m_adminClients holds the sockets that have logged in and m_prompted those asked for a
 * password; a socket leaves both when it closes. Tell writes to this copy's history, while ReplyTo
 * answers whoever gave the command.
 */
#include "game/admin/ServerCommands.h"

#include "common/AdminProtocol.h"
#include "common/Security.h"
#include "game/admin/Users.h"
#include "game/foundation/LanguageMessages.h"
#include "game/foundation/Startup.h"
#include "game/net/Network.h"
#include "game/net/Session.h"

#include <algorithm>

namespace game {
namespace {

// Lines of the server's own history.
constexpr int kTextAdminConnected = 9034;
constexpr int kTextNotServing = 9052;
constexpr int kTextCommandsOff = 9053;
constexpr int kTextUnknownCommand = 9054;
constexpr int kTextAdminLoggedIn = 9055;
constexpr int kTextAdminRefused = 9056;
constexpr int kTextNoLoginNeeded = 9057;
constexpr int kTextNothingToDisconnect = 9058;
constexpr int kTextLoggedInAgain = 9059;
constexpr int kTextAdminBans = 9060;
constexpr int kTextAdminBanRefused = 9376;
constexpr int kTextAdminUnbans = 9061;
constexpr int kTextAdminKicks = 9062;
constexpr int kTextAdminKicksAll = 9063;
constexpr int kTextAdminShutsDown = 9064;
constexpr int kTextAdminListsBans = 9065;
constexpr int kTextAdminListsUsers = 9066;
constexpr int kTextAdminLeft = 9067;
constexpr int kTextAdminSentUnknown = 9068;
constexpr int kTextNotConnected = 9128;

// Replies.
constexpr int kTextNotAuthorized = 9083;
constexpr int kTextPasswordAccepted = 9084;
constexpr int kTextPasswordIncorrect = 9085;
constexpr int kTextAlreadyAuthorized = 9086;
constexpr int kTextAdminAlreadyConnected = 9120;
constexpr int kTextReady = 9121;
constexpr int kTextSendPassword = 9122;
constexpr int kTextBadGameName = 9357;
constexpr int kTextLoadFailed = 9358;
constexpr int kTextSaveFailed = 9359;

constexpr bool kWithSound = true;
constexpr bool kSilent = false;

Record HistoryRecord(const QString& text)
{
    return Record("H").Add("T", text);
}

} // namespace

// One row ties a command word to its handler and to the checks that Dispatch makes before calling
// it.
struct ServerCommands::Word {
    const char* Name;
    void (ServerCommands::*Run)(const Command&);
    /// What the server's history says when an administrator gives the command; 0 for nothing.
    int HistoryText = 0;
    /// Without it an administrator's command is ignored.
    bool NeedsArgument = false;
};

const ServerCommands::Word* ServerCommands::FindWord(const QString& token)
{
    static constexpr Word words[] = {
        {"ADMIN", &ServerCommands::Admin, kTextLoggedInAgain},
        // BANIP and UNBANIP say what came of them.
        {"BANIP", &ServerCommands::BanIP, 0, true},
        {"UNBANIP", &ServerCommands::UnbanIP, 0, true},
        {"KICK", &ServerCommands::Kick, kTextAdminKicks, true},
        {"KICKALL", &ServerCommands::KickAll, kTextAdminKicksAll},
        {"DOWN", &ServerCommands::Down, kTextAdminShutsDown},
        {"RESTART", &ServerCommands::Restart, kTextAdminShutsDown},
        {"SETPASSWORD", &ServerCommands::SetPassword, 0, true},
        {"SHOWBANLIST", &ServerCommands::ShowBanList, kTextAdminListsBans},
        {"LISTUSERS", &ServerCommands::ListUsers, kTextAdminListsUsers},
        {"DISCONNECT", &ServerCommands::Disconnect, kTextAdminLeft},
        {"LOAD", &ServerCommands::Load},
        {"SAVE", &ServerCommands::Save},
    };
    // The names go through WordToken as well, so both sides are compared in the form that a parsed
    // command has.
    const auto word = std::ranges::find_if(words, [&](const Word& each) { return WordToken(each.Name) == token; });
    // The pointer leads into a static table and so stays valid; null means an unknown word.
    return word == std::end(words) ? nullptr : word;
}

ServerCommands::ServerCommands(Startup& startup, Session& session, const FeatureS& features)
    : m_startup(startup)
    , m_session(session)
    , m_server(session.Net().tcpServer)
    , m_bans(startup, m_server)
    , m_commandLine(startup, session, features)
{
    m_server.SetBanCheck([this](const QString& address) { return m_bans.IsIPBanned(address); });
    connect(&session, &Session::AdminRecordReceived, this, &ServerCommands::Receive);
    // Socket indexes are used again, so nothing may outlast a connection.
    connect(&m_server, &Server::Closed, this, [this](int socket) {
        m_adminClients.remove(socket);
        m_prompted.remove(socket);
        m_bans.ConnectionClosed(socket);
    });
}

void ServerCommands::ExecuteServerCommand(const QString& typedLine)
{
    // A line without the slash is dropped before the gate, so it brings no message.
    if (typedLine.startsWith(u'/') && PassesFirstGate())
        m_commandLine.SendServerCommand(typedLine.sliced(1));
}

bool ServerCommands::IsDedicated(int socket) const
{
    // A connection that is only verified counts too, so this holds before the login as well as
    // after it.
    return socket != kOwnSocket && m_server.StageOf(socket) != Server::Stage::Seated;
}

// A seated player who logs in keeps the seated stage, and so does not take up the one place that
// ReceiveDedicated guards.
bool ServerCommands::SVCClientConnected() const
{
    return !m_server.SocketsAt(Server::Stage::Administering).isEmpty();
}

void ServerCommands::Receive(int socket, const Record& record)
{
    const QString value = record.Text("VALUE");
    // From the own socket, DISCONNECTED is the goodbye that a server's Disconnect sends: its text
    // is shown, and it is not run as a command.
    if (IsDedicated(socket))
        ReceiveDedicated(socket, value);
    else if (socket == kOwnSocket && value == u"DISCONNECTED")
        m_startup.History.AddText(record.Text("T"));
    else
        Run(socket, value);
}

void ServerCommands::ReceiveDedicated(int socket, const QString& value)
{
    // The administrator who is already logged in gets past by the first test. Another connection
    // is turned away whatever it sent, even the right password.
    if (!m_adminClients.contains(socket) && SVCClientConnected()) {
        const QString refusal = "Admin already Connected!";
        ReplyTo(socket).Say(kTextAdminAlreadyConnected, {}, refusal);
        m_server.DisconnectClient(socket, refusal);
        return;
    }

    // An empty value does nothing in Run and simply leads to the prompt below.
    Run(socket, value);
    // A client answers every prompt, so prompting after a login that cannot succeed would never end.
    const bool mayPrompt = m_startup.Options.AllowCommands || !m_prompted.contains(socket);
    // A login that succeeded has moved the stage on to Administering, so only a connection that
    // has yet to log in is prompted.
    if (m_server.StageOf(socket) == Server::Stage::Verified && mayPrompt)
        Prompt(socket);
}

void ServerCommands::Prompt(int socket)
{
    m_prompted << socket;
    // Unescaped, so that the text's ending arrives as the record's VER field.
    const QString version = Startup::GetVersionString();
    const QString ready = m_startup.FeatureFlags[Feature::kLanguageMessages]
                              ? m_startup.GetLangText(kTextReady, version)
                              : "Server Ready to receive commands;VER=" + version;
    m_server.ServerSend(socket, Record("H").AddVerbatim("T", ready));
    ReplyTo(socket).Say(kTextSendPassword, {}, "Please send Admin password");
    Tell(kTextAdminConnected, kSilent);
}

bool ServerCommands::PassesFirstGate()
{
    // A server passes in any case, a client only while the administration feature is in force. The
    // refusal is shown here, so callers just return.
    const bool passes = m_session.Serving() || m_startup.FeatureFlags[Feature::kAdministration];
    if (!passes)
        Tell(kTextNotServing, kWithSound);
    return passes;
}

void ServerCommands::Run(int socket, const QString& value)
{
    if (value.isEmpty() || !PassesFirstGate())
        return;
    // Typically a client that its server has just dropped: its own server options are not the reason.
    if (!m_session.Serving() && !m_session.Connected())
        return Tell(kTextNotConnected, kWithSound);
    if (!m_startup.Options.AllowCommands) {
        // An administration client cannot see this table, and would wait for an answer that never comes. A seated
        // player sees the table's own line.
        if (IsDedicated(socket))
            ReplyTo(socket).Say(kTextCommandsOff, {}, "Administration commands are switched off in the server options");
        return Tell(kTextCommandsOff, kWithSound);
    }
    // A client gets this far only while connected and with commands allowed; the words themselves
    // run on a server alone.
    if (!m_session.Serving())
        return Tell(kTextUnknownCommand, kWithSound);

    // The argument is optional: LogIn and Dispatch both tell a missing one from an empty one.
    const auto [token, argument] = ParseAdminCommand(value);
    const Command command{socket, token, argument};
    // The local user needs no login; anybody else does, seated players included.
    if (command.IsLocal() || m_adminClients.contains(socket))
        Dispatch(command);
    else
        LogIn(command);
}

void ServerCommands::LogIn(const Command& command)
{
    const AdminReply reply = ReplyTo(command.Socket);
    // Without a password of its own the server would take anybody who sends an empty one.
    const QString& password = m_startup.Options.ServerPass;
    // The argument has to be the MD5 text of the password, not the password itself. A missing
    // argument never matches.
    const bool rightPassword = !password.isEmpty() && command.Argument == MD5String(password);
    // Before the login any word but ADMIN ends the connection, a seated player's too.
    if (command.Token != WordToken("ADMIN")) {
        Tell(kTextUnknownCommand, kSilent);
        reply.Say(kTextNotAuthorized, {}, "Client Not Authorized");
        m_server.DisconnectClient(command.Socket, "Invalid command: " + command.Token);
    } else if (rightPassword) {
        reply.Say(kTextPasswordAccepted, {}, "Admin Password Accepted");
        Tell(kTextAdminLoggedIn, kWithSound);
        m_adminClients << command.Socket;
        // Only a verified connection changes its stage; a seated player stays seated and is an
        // administrator through m_adminClients alone.
        if (m_server.StageOf(command.Socket) == Server::Stage::Verified)
            m_server.SetStage(command.Socket, Server::Stage::Administering);
    } else if (command.Argument) {
        // ADMIN without an argument takes none of the branches: nothing is answered or closed
        // here, and ReceiveDedicated goes on to prompt a verified connection.
        reply.Say(kTextPasswordIncorrect, {}, "Password Incorrect");
        Tell(kTextAdminRefused, kWithSound);
        m_server.DisconnectClient(command.Socket, "Admim Password Incorrect" + command.Token);
    }
}

void ServerCommands::Dispatch(const Command& command)
{
    const Word* word = FindWord(command.Token);
    if (!word) {
        Tell(command.IsLocal() ? kTextUnknownCommand : kTextAdminSentUnknown, kWithSound);
        m_server.DisconnectClient(command.Socket, "Invalid command: " + command.Token);
        return;
    }
    if (!command.IsLocal()) {
        // Only a missing argument stops here; an empty one goes on to the handler.
        if (word->NeedsArgument && !command.Argument)
            return;
        // Written before the handler runs, so the history names the command ahead of whatever the
        // handler adds.
        if (word->HistoryText != 0)
            Tell(word->HistoryText, kSilent, command.Argument.value_or(QString()));
    }
    (this->*word->Run)(command);
}

void ServerCommands::Admin(const Command& command)
{
    // A remote connection gets here only after LogIn has accepted it, so this answers a repeated
    // ADMIN and checks no password.
    if (command.IsLocal())
        Tell(kTextNoLoginNeeded, kWithSound);
    else
        ReplyTo(command.Socket).Say(kTextAlreadyAuthorized, {}, "Client Already Authorized");
}

void ServerCommands::BanIP(const Command& command)
{
    const QString text = command.Argument.value_or(QString());
    const bool local = command.IsLocal();
    // The ban may be settled after this returns, so the callback captures copies and not
    // `command`, which is a reference. Changes still waiting belong to m_bans, a member, and go
    // when this object goes.
    m_bans.BanIP(text, ReplyTo(command.Socket), [this, text, local](BanList::Outcome outcome) {
        // A ban that was not saved has said so already.
        if (!local && outcome != BanList::Outcome::NotSaved)
            Tell(outcome == BanList::Outcome::Banned ? kTextAdminBans : kTextAdminBanRefused, kSilent, text);
    });
}

void ServerCommands::UnbanIP(const Command& command)
{
    const QString address = command.Argument.value_or(QString());
    const bool local = command.IsLocal();
    // An address that was not listed also counts as saved, so the history gets the line then too.
    m_bans.UnbanIP(address, ReplyTo(command.Socket), [this, address, local](bool saved) {
        // One that was not saved has said so already.
        if (!local && saved)
            Tell(kTextAdminUnbans, kSilent, address);
    });
}

void ServerCommands::ShowBanList(const Command& command)
{
    m_bans.ShowBanList(ReplyTo(command.Socket));
}

void ServerCommands::ListUsers(const Command& command)
{
    // Without the namespace the name would find this member function, which takes other arguments.
    game::ListUsers(m_startup, ReplyTo(command.Socket));
}

void ServerCommands::Kick(const Command& command)
{
    KickUser(m_startup, m_session, command.Argument.value_or(QString()));
}

void ServerCommands::KickAll(const Command&)
{
    // The same call as KICK makes when its argument is "All".
    KickUser(m_startup, m_session, "All");
}

void ServerCommands::Down(const Command&)
{
    // Only asks for the exit; whatever is connected to the signal has to carry it out.
    emit ExitRequested();
}

void ServerCommands::Restart(const Command&)
{
    // Set before the signal, because a directly connected slot runs inside the emit and has to
    // find it set.
    m_startup.RestartOnExit = true;
    emit ExitRequested();
}

void ServerCommands::SetPassword(const Command& command)
{
    if (command.IsLocal())
        m_session.Execute(HistoryRecord("Admin Changed Password"));
    else
        m_startup.History.AddText("Password Set:");
    // This is GamePassword, not the ServerPass that LogIn checks. The local user can leave out the
    // argument and so set an empty password; Dispatch stops an administrator's command that has
    // none.
    m_startup.Options.GamePassword = command.Argument.value_or(QString());
}

void ServerCommands::Disconnect(const Command& command)
{
    if (command.IsLocal())
        return Tell(kTextNothingToDisconnect, kWithSound);
    // Sent before the connection is closed, while there is still somebody to receive it. Receive
    // shows the T text at the other end.
    m_server.ServerSend(command.Socket, Record("SRVCOMMAND").Add("VALUE", "DISCONNECTED").Add("T", "Goodbye!"));
    m_server.DisconnectClient(command.Socket, "Disconnected!");
}

void ServerCommands::Load(const Command& command)
{
    const std::optional<QString> name = SavedGameName(command);
    if (!name)
        return;
    // Announced before the attempt, and the second line comes only after success, so a failed load
    // shows this line and then the failure message.
    m_session.Execute(HistoryRecord("Admin Loading " + *name));
    if (const Result loaded = m_session.LoadGame(m_session.SavedGamePath(*name)); !loaded) {
        // The log gets the reason; the message below carries only the name.
        m_startup.WriteLog("Game not loaded: " + loaded.Error());
        SendLangMessage(m_startup, m_session, kTextLoadFailed, {*name}, "Could not load " + *name);
        return;
    }
    m_session.Execute(HistoryRecord("Loading " + *name));
}

void ServerCommands::Save(const Command& command)
{
    const std::optional<QString> name = SavedGameName(command);
    if (!name)
        return;
    m_session.Execute(HistoryRecord("Admin Saving " + *name));
    // A save that succeeds adds nothing to the line above; only a failure is reported.
    if (const Result saved = m_session.SaveGame(m_session.SavedGamePath(*name)); !saved) {
        m_startup.WriteLog("Game not saved: " + saved.Error());
        SendLangMessage(m_startup, m_session, kTextSaveFailed, {*name}, "Could not save " + *name);
    }
}

std::optional<QString> ServerCommands::SavedGameName(const Command& command)
{
    const QString given = command.Argument.value_or(QString());
    // A missing and an empty argument both give the default, so SAVE alone and then LOAD alone use
    // the same "ServerSave".
    const QString name = given.isEmpty() ? "ServerSave" : given;
    // The name can come from a remote administrator and the callers build a path from it, so
    // anything but a plain file name is refused first. The refusal is answered here, and callers
    // just return on nullopt.
    if (IsPlainFileName(name))
        return name;
    ReplyTo(command.Socket).Say(kTextBadGameName, {}, "Not a valid name for a saved game");
    return std::nullopt;
}

AdminReply ServerCommands::ReplyTo(int socket) const
{
    return {m_startup, m_server, socket};
}

void ServerCommands::Tell(int textId, bool playSound, const QString& argument)
{
    m_startup.History.AddText(m_startup.GetLangText(textId, argument), playSound);
}

} // namespace game
