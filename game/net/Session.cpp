/*
 * Runs the session by handing calls, timer ticks and socket signals to the collaborators in
 * SessionParts, and by keeping the order between them when serving or joining begins and ends. A
 * connection to a server goes from OpenConnection through OnServerVerified, which asks for a seat
 * or announces an administrator, to OnClientClosed, which puts the user back at a table of their
 * own if they had joined. Records go to the interpreter. Failures to serve, connect or save
 * automatically become history lines, while SaveGame and LoadGame return theirs.
 */
#include "game/net/Session.h"

#include "game/foundation/Startup.h"
#include "game/net/Interpreter.h"
#include "game/net/SessionParts.h"
#include "game/net/Ticks.h"
#include "game/net/VersionRules.h"
#include "game/table/Table.h"
#include "platform/Numbers.h"

namespace game {
namespace {

constexpr int kTextConnecting = 9002;
constexpr int kTextConnectFailed = 9003;
constexpr int kTextConnectionEnded = 9307;
constexpr int kTextServing = 9343;
constexpr int kTextCannotServe = 9344;
constexpr int kTextStoppedServing = 9345;
constexpr int kTextAutoSaveFailed = 9350;

} // namespace

// The parts receive this object as their link while it is still being built, so none of them may
// call Execute from its constructor: the interpreter does not exist yet. It is made from the parts
// and therefore declared after them, which also destroys it before them.
Session::Session(Startup& startup, Table& table, VersionRules& versions)
    : m_startup(startup)
    , m_parts(std::make_unique<SessionParts>(startup, table, *this, versions))
    , m_interpreter(std::make_unique<Interpreter>(*m_parts))
{
    // A coarse timer may be off by five percent, and the session's time limits are counted in
    // these ticks.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &Session::Timer1_Timer);
    connect(&table, &Table::TurnBegan, this, &Session::AutoSaveGame);
    Wire();
}

// Defined here because the header only declares SessionParts and Interpreter, and unique_ptr needs
// the complete types to delete them.
Session::~Session() = default;

void Session::Wire()
{
    SessionParts& parts = *m_parts;
    connect(&parts.Net.tcpClient, &Client::Opened, this, &Session::ConnectionChanged);
    connect(&parts.Net.tcpClient, &Client::Verified, this, &Session::OnServerVerified);
    connect(&parts.Net.tcpClient, &Client::Closed, this, &Session::OnClientClosed);
    // Socket indexes are used again, so whatever is still kept under this one must be dropped now,
    // or it would be taken for the next connection's.
    connect(&parts.Net.tcpServer, &Server::Closed, this, [&parts](int socket) {
        parts.Transfer.ConnectionClosed(socket);
        parts.Usher.ConnectionClosed(socket);
        parts.CardData.OpenInquiries().ConnectionClosed(socket);
        parts.Pictures.OpenInquiries().ConnectionClosed(socket);
    });

    connect(&parts.Seating, &Seating::LocalPlayerSeated, this, [&parts] { parts.Avatars.ShowOwnAvatar(); });
    connect(&parts.Seating, &Seating::PlayerGone, &parts.Sealed, &SealedRequests::PlayerGone);
    connect(&parts.Seating, &Seating::PlayerGone, &parts.Control, &ControlRequests::PlayerGone);
    connect(&parts.Seating, &Seating::PlacesChanged, &parts.Sealed, &SealedRequests::PlacesChanged);
    // Queued, so that a question comes after the table that the newcomer is being sent.
    connect(&parts.Seating, &Seating::PlayerSeated, &parts.Sealed, &SealedRequests::PlayerSeated, Qt::QueuedConnection);

    // From here on signals are mostly passed straight on as the session's own, so that listeners
    // need not know the collaborators.
    connect(&parts.Seating, &Seating::DeckLoadDue, this, &Session::DeckLoadDue);
    connect(&parts.Sealed, &SealedRequests::SealedAsked, this, &Session::SealedAsked);
    connect(&parts.Sealed, &SealedRequests::SealedWithdrawn, this, &Session::SealedWithdrawn);
    connect(&parts.Sealed, &SealedRequests::StartSealed, this, &Session::StartSealed);
    connect(&parts.Control, &ControlRequests::ControlAsked, this, &Session::ControlAsked);
    connect(&parts.Control, &ControlRequests::ControlWithdrawn, this, &Session::ControlWithdrawn);
    connect(m_interpreter.get(), &Interpreter::AdminRecordReceived, this, &Session::AdminRecordReceived);
}

void Session::Start()
{
    m_parts->Seating.SitAlone();
    m_timer.start(kTick);
}

void Session::ShutDown()
{
    m_timer.stop();
    StopServing();
}

// Presence comes last, so that a server-info file written in this tick counts the players and
// spectators as the seating tick has left them.
void Session::Timer1_Timer()
{
    Net().tcpServer.Tick();
    Net().tcpClient.Tick();
    m_parts->Usher.Tick();
    m_parts->Seating.Tick();
    m_parts->CardData.OpenInquiries().Tick();
    m_parts->Pictures.OpenInquiries().Tick();
    m_parts->Presence.Tick();
}

void Session::Execute(const Record& record)
{
    m_interpreter->Execute(record);
}

void Session::GetNewCardNumbers(int count, QObject* context, std::function<void(int)> granted)
{
    m_parts->Numbers.GetNewCardNumbers(count, context, std::move(granted));
}

bool Session::Serving() const
{
    return Net().tcpServer.Serving();
}

bool Session::Administering() const
{
    return Net().tcpClient.Administering();
}

void Session::Serve()
{
    if (Serving())
        return;
    // A client leaves its server before it listens. That connection is not restored if listening
    // then fails.
    if (!Net().IsHost())
        Net().tcpClient.Close();

    const GameOptions& options = m_startup.Options;
    // Stored before the attempt, so the settings keep the port that was asked for. If 5000 is
    // taken and the server listens on 5001, 5000 is still what is stored. A failed attempt leaves
    // them stored as well.
    for (const auto field : {&GameOptions::GamePassword, &GameOptions::LocalIP, &GameOptions::LocalPort})
        options.Store(m_startup.Settings, field);
    if (const Result listening = Net().tcpServer.Listen(options.LocalIP, options.LocalPort); !listening) {
        m_startup.History.AddText(m_startup.GetLangText(kTextCannotServe, listening.Error()));
        return;
    }

    // There may be no local participant, and then no address to fill in. The listener has to be up
    // first, since only then is its address known.
    if (Participant* own = m_startup.LocalParticipant())
        own->IpAddress = Net().tcpServer.LocalAddress();
    m_parts->Context.Table.SetServing(true);
    m_parts->Presence.ServingBegan();
    m_startup.History.AddText(m_startup.GetLangText(kTextServing, ListeningAddress()));
    emit ConnectionChanged();
}

// Does nothing when not serving, so Connect and ShutDown call it without asking.
void Session::StopServing()
{
    if (!Serving())
        return;
    // The files go first: once the port is free, they may be another server's.
    m_parts->Presence.ServingEnded();
    Net().tcpServer.Stop();
    m_parts->Context.Table.SetServing(false);
    m_startup.History.AddText(m_startup.GetLangText(kTextStoppedServing));
    emit ConnectionChanged();
}

QString Session::ListeningAddress() const
{
    return Net().tcpServer.LocalAddress() + u':' + QString::number(Net().tcpServer.LocalPort());
}

QStringList Session::TrafficLines() const
{
    return Net().tcpServer.TrafficLines();
}

void Session::KickPlayer(int seat)
{
    m_parts->Usher.Kick(Role::Player, seat);
}

void Session::KickSpectator(int seat)
{
    m_parts->Usher.Kick(Role::Spectator, seat);
}

bool Session::Connected() const
{
    return Net().tcpClient.Connected();
}

bool Session::Connecting() const
{
    return Net().tcpClient.Connecting();
}

bool Session::ServerVerified() const
{
    return Net().tcpClient.ServerVerified();
}

// Both old roles end before the seats are unloaded, because the end of a joined connection seats
// the user alone again. The spectator mode is set before the connection opens, since
// OnServerVerified later asks for a seat without saying of which kind.
void Session::Connect(const QString& host, const QString& port, const QString& password, bool spectator)
{
    StopServing();
    Net().tcpClient.Close();

    RememberServer(host, port, password, spectator);
    m_parts->Seating.SetSpectatorMode(spectator);
    m_parts->Seating.UnloadAll();
    OpenConnection(host, port, false);
}

void Session::ConnectAsAdministrator(const QString& host, const QString& port, const QString& password)
{
    Net().tcpClient.Close();
    // Our own game must not lose its password to a visit elsewhere.
    if (!Serving())
        RememberServer(host, port, password, false);
    OpenConnection(host, port, true);
}

// The password goes nowhere but into the GamePassword option; OpenConnection does not receive it.
// Connect therefore calls this first. The host is kept as typed, and only the connection uses it
// trimmed.
void Session::RememberServer(const QString& host, const QString& port, const QString& password, bool spectator)
{
    m_startup.SetOption(&GameOptions::GamePassword, password);
    m_startup.Settings.SetText("IP", host);
    m_startup.Settings.SetText("PORT", port);
    m_startup.Settings.SetNumber("SpectatorMode", spectator ? 1 : 0);
}

void Session::OpenConnection(const QString& host, const QString& port, bool administer)
{
    m_startup.History.AddText(m_startup.GetLangText(kTextConnecting, QString(host + u':' + port)));
    // A port text that does not parse becomes 0, and the client is still called with it.
    Net().tcpClient.Connect(host.trimmed(), ParseInteger(port).value_or(0),
                            administer ? Client::Purpose::Administer : Client::Purpose::Join);
}

void Session::ConnectStop()
{
    if (Connecting())
        Net().tcpClient.Close();
}

void Session::Disconnect(bool giveUpSeat)
{
    // The request to become a spectator has to be sent while the connection is open, so it comes
    // before the close. An index below 0 means that there is no player's seat to give up.
    if (giveUpSeat && !Net().IsHost() && m_startup.LocalPlayerIndex >= 0) {
        m_parts->Seating.AskForSwitch(Role::Spectator);
        m_parts->Seating.GiveUpSeats();
    }
    Net().tcpClient.Close();
}

void Session::OnServerVerified()
{
    if (Net().tcpClient.Joining())
        m_parts->Seating.AskForSeat();
    else
        Net().tcpClient.ClientSend(Record("SRVCOMMAND").Add("VER", Startup::GetVersionString()));
    emit ConnectionChanged();
}

// `established` only chooses the message, while `joined` decides about the table: without it the
// seats stay as they are. What was waiting for the server is dropped before SitAlone builds the
// new table, and the pictures are told of the players after that. The peer's version is forgotten
// in both cases.
void Session::OnClientClosed(bool established, bool joined)
{
    m_startup.History.AddText(m_startup.GetLangText(established ? kTextConnectionEnded : kTextConnectFailed));
    if (joined) {
        m_parts->Numbers.ServerLeft();
        m_parts->Transfer.ServerLeft();
        m_parts->Control.Clear();
        emit SealedWithdrawn();
        m_parts->Seating.SitAlone();
        m_startup.Pictures.PlayersChanged();
    }
    m_parts->Context.Versions.ForgetPeer();
    emit ConnectionChanged();
}

void Session::BecomeSpectator()
{
    m_parts->Seating.AskForSwitch(Role::Spectator);
}

void Session::BecomePlayer()
{
    m_parts->Seating.AskForSwitch(Role::Player);
}

void Session::RequestSealed(const QString& starterDecks, const QString& boosterPacks)
{
    m_parts->Sealed.RequestSealed(starterDecks, boosterPacks);
}

void Session::AnswerSealed(bool accepted)
{
    m_parts->Sealed.Answer(accepted);
}

void Session::AnswerControl(bool accepted)
{
    m_parts->Control.Answer(accepted);
}

QString Session::SavedGamePath(const QString& name) const
{
    return m_startup.Folder.File("Saved Games/" + name + ".sav");
}

Result Session::SaveGame(const QString& path)
{
    return m_parts->Saves.Save(path);
}

bool Session::CanLoadGame() const
{
    return Net().IsHost();
}

// Reading comes before anything is changed, so a file that cannot be read leaves the open
// questions standing too. Only a file that was read withdraws them and goes on to Load.
Result Session::LoadGame(const QString& path)
{
    if (!CanLoadGame())
        return Failure("the table is a server's");
    const Expected<SavedGameFile> file = m_parts->Saves.Read(path);
    if (!file)
        return Failure(file.Error());

    // Open questions are about seats that may be about to change hands.
    m_parts->Sealed.Withdraw();
    m_parts->Control.Clear();
    return m_parts->Saves.Load(*file);
}

// Runs whenever the table begins a turn and uses the same file name each time. A failure is told
// in the history and does not stop the turn.
void Session::AutoSaveGame()
{
    if (!m_startup.Options.AutoSave)
        return;
    if (const Result saved = SaveGame(SavedGamePath("AutoSave")); !saved)
        m_startup.History.AddText(m_startup.GetLangText(kTextAutoSaveFailed, saved.Error()));
}

// Const methods also get a Network that they can change, since the constness of the session does
// not reach through the pointer to its parts.
Network& Session::Net() const
{
    return m_parts->Net;
}

} // namespace game
