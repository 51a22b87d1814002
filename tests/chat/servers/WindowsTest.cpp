/*
 * Tests the server panel, its menus, prompts and users window, and the offers it makes for local
 * servers. Most tests either log in to a scripted server through the manage dialog or write info
 * files into the program's folder, and then wait for what the user would see and for the commands
 * the server got. Two helper servers, one that greets wrongly and one that leaves connections
 * waiting, show how a probe tells a game server from other listeners. The last test needs no
 * server and checks the colours, wording and length of the text in the listening window.
 */
#include "chat/servers/ui/frmServerListen.h"
#include "chat/servers/ui/frmUsers.h"
#include "common/ServerInfo.h"
#include "platform/Files.h"
#include "tests/chat/servers/ScriptedServer.h"
#include "tests/support/PortBlock.h"
#include "tests/support/chat/TestOrlisk.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTreeView>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace testing;
using namespace std::chrono_literals;

namespace chat {
namespace {

struct Panel : Test {
    TestOrlisk ada;
    ScriptedServer game{ada.Globals->Proofs};

    Panel() { ada.Window.Directory().AttemptLimit = 1min; }

    // The blanks around the administrator's password are gone by the time it is hashed.
    // SHOWBANLIST is the last command of the login, so clearing after it leaves the tests a list
    // that holds nothing but what they cause.
    void LogIn()
    {
        ada.Manage("127.0.0.1", game.Port(), " secret ", "open sesame");
        ASSERT_TRUE(game.Receives("ADMIN", MD5String(u"secret")) && game.Receives("SHOWBANLIST"));
        game.Commands.clear();
    }

    // Describes the menu by the first word of each visible caption, with a bar for a separator.
    // Joining as a player and as a spectator both shorten to Join, which is why that word comes
    // twice.
    QString MenuOfRow(int row)
    {
        ClickRow(Find<QTreeView>(ada.Window, "lvServers"), row, Qt::RightButton);
        auto& menu = Find<QMenu>(ada.Window, "mnuServerList");
        // Hiding the menu does not alter its items, whose own visibility was fitted to the row
        // before the menu was shown.
        menu.hide();
        QStringList captions;
        for (const QAction* item : menu.actions()) {
            if (item->isVisible())
                captions << (item->isSeparator() ? "|" : item->text().section(u' ', 0, 0));
        }
        return captions.join(u' ');
    }
};

TEST_F(Panel, TheMenuFitsTheKindOfServer)
{
    LogIn();
    const auto learned = std::make_shared<clsServer>();
    learned->IpAddress = "games.invalid";
    learned->RPCount = 3;
    // Announces a server nobody here administers. Its RPCount of 3 appears as the number of
    // players, and its menu offers no administration.
    emit ada.Window.Client().ServerLearned(ada.Globals->GameServers.Place(learned));
    ASSERT_TRUE(ada.Shows({"0 0 Connected", "3 0 Public Server:"}));
    EXPECT_EQ(MenuOfRow(0),
              "Disconnect Refresh Advertise | Join Join | Restart Down | View Set Listen Save Load | Icon");
    EXPECT_EQ(MenuOfRow(1), "Remove | Join Join | Icon");

    game.Drop();
    ASSERT_TRUE(ada.Shows({"0 0 Disconnected", "3 0 Public Server:"}));
    // Losing the connection swaps Disconnect for Reconnect, brings Remove and takes away Restart
    // and Down.
    EXPECT_EQ(MenuOfRow(0), "Reconnect Remove Refresh Advertise | Join Join View Set Listen Save Load | Icon");
    ada.ChooseForServer(0, "mnuServerListRemove");
    EXPECT_THAT(ada.Globals->GameServers.All(), ElementsAre(learned));

    // With the first server removed, row 0 is now the learned one. Changing the view must keep it
    // selected and store the choice of view.
    ada.ChooseForServer(0, "mnuServerListViewswitch");
    EXPECT_TRUE(Find<QListView>(ada.Window, "lvServerIcons").isVisible());
    EXPECT_EQ(ada.Globals->GameServers.Selected(), learned);
    EXPECT_TRUE(ada.Globals->ChatKey().Boolean("ListViewIcon", false));
}

TEST_F(Panel, ACancelledPromptDoesNothing)
{
    LogIn();
    DialogScript user;
    for (const char* item : {"mnuServerListSetPassword", "mnuServerListSaveGame", "mnuServerListLoadGame"}) {
        // A prompt given no text at all is cancelled, unlike one that is accepted empty.
        user.Type(std::nullopt);
        ada.ChooseForServer(0, item);
    }
    // Accepting an empty name does send SAVE, without an argument. That it is the only command
    // recorded proves that the three cancelled prompts sent nothing.
    user.Type("");
    ada.ChooseForServer(0, "mnuServerListSaveGame");
    ASSERT_TRUE(game.Receives("SAVE"));
    EXPECT_EQ(game.Commands.size(), 1);
    EXPECT_EQ(ada.Globals->GameServers.At(0)->Password, "open sesame");
}

TEST_F(Panel, ManagedServersAreSavedProtectedAndOfferedAgain)
{
    // An entry written in plain text by the game, with a note that must survive when the chat
    // program saves the list.
    ASSERT_TRUE(WriteLines(ada.Globals.Files.File("ServerList.svl"), {"127.0.0.1\t1\tpw\tap\tfrom the game"}));
    LogIn();
    const QString file = *ReadTextFile(ada.Globals.Files.File("ServerList.svl"));
    EXPECT_THAT(file, AllOf(HasText("from the game"), Not(HasText("secret")), Not(HasText("sesame"))));

    ada.Choose("mnuServerManage");
    auto& names = Find<QComboBox>(ada.Window, "txtServerName");
    // Two presses end on the server that LogIn added, below the entry that was in the file before.
    // Its password is readable again here, although the file does not show it.
    QTest::keyClick(&names, Qt::Key_Down);
    QTest::keyClick(&names, Qt::Key_Down);
    EXPECT_EQ(Find<QLineEdit>(ada.Window, "txtServerPort").text().toInt(), game.Port());
    EXPECT_EQ(Find<QLineEdit>(ada.Window, "txtadminPassword").text(), "secret");
}

TEST_F(Panel, TheUsersWindowFollowsTheServerAndKicksOnlyOnceTheBanIsSaved)
{
    LogIn();
    ada.ChooseForServer(0, "mnuServerListUsers");
    // The window is deleted when it closes, which turns this pointer null; the wait near the end
    // relies on that.
    const QPointer users = VisibleWindow<frmUsers>();
    ASSERT_TRUE(WaitUntilActive(users));
    // Two players share the name Al, so the address tells them apart. Row 1, used below, is the
    // second of them.
    for (const char* line : {"Players:", "Al \t#10.0.0.1", "Al \t#10.0.0.2", "Spectators:", "Banned IPs:"})
        game.Say(line);
    ASSERT_TRUE(ada.Shows({"2 0 Connected"}));
    const auto banAndKick = [&](QMessageBox::StandardButton button) {
        ChooseForRow(Find<QTreeView>(*users, "lvPlayers"), 1, "mnuUsersBan");
        ada.Answer("10.0.0.2", button);
    };

    // The cancelled ban leaves no trace: the first command found in the full list below belongs to
    // the ban confirmed after it.
    banAndKick(QMessageBox::Cancel);
    banAndKick(QMessageBox::Ok);
    // Another program holds the server's list.
    ASSERT_TRUE(game.Receives("BANIP", "10.0.0.2"));
    game.Say("10.0.0.2\t! Not banned: another program holds the ban list, try again");
    ASSERT_TRUE(game.Receives("SHOWBANLIST"));
    // The users window shows the refusal without the tab and exclamation mark of the server's
    // line. While it is open, no message box appears.
    EXPECT_EQ(Find<QLabel>(*users, "lblBanRefused").text(),
              "10.0.0.2 Not banned: another program holds the ban list, try again");
    EXPECT_FALSE(VisibleWindow<QMessageBox>());
    banAndKick(QMessageBox::Ok);
    ASSERT_TRUE(game.Receives("BANIP", "10.0.0.2"));
    // This line confirms the ban and lets the kick go out. Until it comes, the player must stay,
    // since a kick without a ban would let him return.
    game.Say("Saved 1 banned IP");
    // The refresh after a ban ends with SHOWBANLIST, so the second one marks the point where the
    // list compared below is complete.
    ASSERT_TRUE(WaitUntil([&] { return game.Commands.count(AdminCommandRecord("SHOWBANLIST")) == 2; }));
    // The refused ban gives BANIP and a refresh; the accepted one gives BANIP, KICK and a refresh.
    // The kick goes by name, the ban by address.
    EXPECT_THAT(game.Commands, ElementsAre(AdminCommandRecord("BANIP", "10.0.0.2"), AdminCommandRecord("LISTUSERS"),
                                           AdminCommandRecord("SHOWBANLIST"), AdminCommandRecord("BANIP", "10.0.0.2"),
                                           AdminCommandRecord("KICK", "Al"), AdminCommandRecord("LISTUSERS"),
                                           AdminCommandRecord("SHOWBANLIST")));
    EXPECT_TRUE(Find<QLabel>(*users, "lblBanRefused").text().isEmpty());

    // A refusal that comes once the window has closed.
    banAndKick(QMessageBox::Ok);
    ada.Window.activateWindow();
    // The users window closes once the main window is active. Only then is the refusal sent, so it
    // has no label to go to and comes as a message box.
    EXPECT_TRUE(WaitUntil([&] { return !users; }));
    game.Say("10.0.0.2\t! Not banned: the ban list cannot be saved");
    ada.Answer("10.0.0.2 Not banned: the ban list cannot be saved", QMessageBox::Ok);
    ASSERT_TRUE(WaitUntil([&] { return game.Commands.count(AdminCommandRecord("SHOWBANLIST")) == 3; }));
    // Still the one kick from the accepted ban: the third ban was refused and adds none.
    EXPECT_EQ(game.Commands.count(AdminCommandRecord("KICK", "Al")), 1);
}

TEST_F(Panel, LocalServersAreOfferedOnceAndOneAtATimeWhileTheyAnswer)
{
    const PortBlock closed;
    ScriptedServer other{ada.Globals->Proofs};
    const auto info = [&](int port, const char* extension) {
        return ada.Globals.Files.File(QString("Server%1.%2").arg(port).arg(extension));
    };
    // Nobody listens at this port, so both of its files must be gone by the end, without an offer.
    for (const char* extension : {"svi", "rsi"})
        ASSERT_TRUE(WriteServerInfo(info(closed.First(), extension), {"127.0.0.1", QString::number(closed.First())},
                                    ada.Globals->Store.Vault()));
    QStringList live;
    for (const int port : {game.Port(), other.Port()}) {
        ASSERT_TRUE(
            WriteServerInfo(info(port, "svi"), {"127.0.0.1", QString::number(port)}, ada.Globals->Store.Vault()));
        live << QString::number(port);
    }

    // A window of its own, which the task bar shows, over any other, even one in full screen.
    ASSERT_TRUE(WaitUntil([] { return VisibleWindow<QMessageBox>(); }));
    const QMessageBox& offer = *VisibleWindow<QMessageBox>();
    EXPECT_EQ(offer.windowType(), Qt::Window);
    EXPECT_FALSE(offer.parentWidget());
    EXPECT_TRUE(offer.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(WaitUntil([&] { return offer.isActiveWindow(); }));

    // Both answer at once, and either may come first.
    const auto unoffered = [&] {
        QStringList ports = live;
        ports.removeIf([&](const QString& port) { return !QFile::exists(info(port.toInt(), "svi")); });
        return ports;
    };
    ada.Answer("would you like to Manage it?", QMessageBox::No);
    ASSERT_TRUE(WaitUntil([&] { return unoffered().size() == 1; }));
    const QString second = unoffered().first();
    // Declining adds nothing to the panel, though it uses up the offer.
    EXPECT_THAT(ada.Globals->GameServers.All(), IsEmpty());

    ada.Answer("would you like to Manage it?", QMessageBox::Yes);
    // The note names the port of the server left over, which proves that the second box was about
    // that one and not the first again. The saved list is read with value, which yields an empty
    // entry if nothing was saved.
    EXPECT_EQ(ada.Window.Directory().SavedServers.Servers().value(0).Notes, "Local Server 127.0.0.1:" + second);
    EXPECT_THAT(unoffered(), IsEmpty());
    EXPECT_TRUE(WaitUntil(
        [&] { return !QFile::exists(info(closed.First(), "svi")) && !QFile::exists(info(closed.First(), "rsi")); }));
    const auto offers = ada.Window.findChildren<QMessageBox*>();
    EXPECT_TRUE(std::ranges::none_of(offers, [](const QMessageBox* box) { return box->isVisible(); }));
}

/// Takes every connection and says the same to each, as another program that has the port of a server gone may.
class OtherProgram : public QObject {
public:
    explicit OtherProgram(QByteArray says)
        : m_says(std::move(says))
    {
        EXPECT_TRUE(m_listener.listen(QHostAddress::LocalHost));
        connect(&m_listener, &QTcpServer::newConnection, this, [this] {
            // One signal may stand for several waiting connections, so all of them are taken.
            while (QTcpSocket* socket = m_listener.nextPendingConnection()) {
                socket->write(m_says);
                connect(socket, &QTcpSocket::disconnected, this, [this] { ++Closed; });
            }
        });
    }

    int Port() const { return m_listener.serverPort(); }
    /// Connections that the other side has closed.
    int Closed = 0;

private:
    QByteArray m_says;
    QTcpServer m_listener;
};

TEST_F(Panel, APortThatTakesTheConnectionIsOfferedOnlyWhenItGreetsAsAGameServer)
{
    using namespace Qt::Literals::StringLiterals;
    OtherProgram silent(""), ssh("SSH-2.0-Other_1.0\r\n"), chatty("=H;T=Welcome\0=AUTHENTICATE;I=1;SR=abc\0"_ba),
        flood(QByteArray(64 * 1024, 'x') + "\0=AUTHENTICATE;I=0;SR=abc\0"_ba);
    const auto file = [&](int port) { return ada.Globals.Files.File(QString("Server%1.svi").arg(port)); };
    for (const int port : {silent.Port(), ssh.Port(), chatty.Port(), flood.Port(), game.Port()})
        ASSERT_TRUE(WriteServerInfo(file(port), {"127.0.0.1", QString::number(port)}, ada.Globals->Store.Vault()));

    // Answers one box, which must be the game's: its file then goes, while those of the others
    // stay.
    ada.Answer("would you like to Manage it?", QMessageBox::No);
    EXPECT_TRUE(WaitUntil([&] { return !QFile::exists(file(game.Port())); }));
    // Each is treated as a server that keeps silent: probed again later, and its file kept meanwhile.
    const std::initializer_list<const OtherProgram*> others = {&silent, &ssh, &chatty, &flood};
    // Two closed connections show that a probe gave up on the listener and that a later one tried
    // it again.
    EXPECT_TRUE(WaitUntil([&] { return std::ranges::all_of(others, [](auto* other) { return other->Closed >= 2; }); }));
    // Repeats the condition one by one, so that a failure names the port that fell short.
    for (const OtherProgram* other : others)
        EXPECT_GE(other->Closed, 2) << other->Port();
    EXPECT_FALSE(VisibleWindow<QMessageBox>());
    for (const OtherProgram* other : others)
        EXPECT_TRUE(QFile::exists(file(other->Port()))) << other->Port();
}

/// A server whose program is held up: the one connection it has not taken fills its backlog, so every further
/// attempt is dropped unanswered, and times out, until that one is taken. Then it greets each as a game server.
class HeldUpServer {
public:
    HeldUpServer()
        : m_socket(::socket(AF_INET, SOCK_STREAM, 0))
    {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t size = sizeof address;
        EXPECT_EQ(::bind(m_socket, reinterpret_cast<sockaddr*>(&address), size), 0);
        // Linux still queues one connection at a backlog of 0. The connection of m_first takes
        // that place, and later ones find the queue full.
        EXPECT_EQ(::listen(m_socket, 0), 0);
        // The socket was bound to port 0, which lets the system choose, so the real port has to be
        // asked for.
        EXPECT_EQ(::getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &size), 0);
        m_port = ntohs(address.sin_port);
        m_first.connectToHost(QHostAddress::LocalHost, quint16(m_port));
        EXPECT_TRUE(WaitUntil([this] { return m_first.state() == QAbstractSocket::ConnectedState; }));
    }
    ~HeldUpServer()
    {
        // Once resumed, the descriptor belongs to m_resumed, which closes it; closing it here too
        // might hit a descriptor reused in the meantime.
        if (!m_resumed.isListening())
            ::close(m_socket);
    }
    HeldUpServer(const HeldUpServer&) = delete;
    HeldUpServer& operator=(const HeldUpServer&) = delete;

    int Port() const { return m_port; }
    void Resume()
    {
        QObject::connect(&m_resumed, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = m_resumed.nextPendingConnection())
                socket->write(Record("AUTHENTICATE").Add("I", 0).Add("SR", "abc").ToWire());
        });
        // Hands over the socket that is already listening, so the connection waiting in its queue
        // is taken and greeted like those that follow.
        EXPECT_TRUE(m_resumed.setSocketDescriptor(m_socket));
    }

private:
    int m_socket;
    QTcpServer m_resumed;
    int m_port = 0;
    QTcpSocket m_first;
};

TEST_F(Panel, ALocalServersFilesGoWhenItRefusesEverywhereOrHasBeenSilentForADay)
{
    HeldUpServer slow;
    const PortBlock closed;
    const auto file = [&](const QString& name) { return ada.Globals.Files.File(name); };
    const QDateTime twoDaysAgo = QDateTime::currentDateTime().addDays(-2);
    // The first two share one port that does not answer, so only the age of the files tells them
    // apart: the fresh ones stay and those two days old go. The third is just as fresh but goes
    // because its port refuses.
    const struct {
        const char* Name;
        int Port;
        QDateTime Written;
    } servers[] = {
        {"ServerSlow", slow.Port(), QDateTime::currentDateTime()},
        {"ServerSilent", slow.Port(), twoDaysAgo},
        {"ServerRefusing", closed.First(), QDateTime::currentDateTime()},
    };
    for (const auto& [name, port, written] : servers) {
        for (const char* extension : {".svi", ".rsi"}) {
            QFile info(file(name + QString(extension)));
            ASSERT_TRUE(
                WriteServerInfo(info.fileName(), {"127.0.0.1", QString::number(port)}, ada.Globals->Store.Vault()));
            // Writing stamps the file with the present time, so the age is set afterwards;
            // setFileTime needs the file to be open.
            ASSERT_TRUE(info.open(QIODevice::ReadWrite) && info.setFileTime(written, QFile::FileModificationTime));
        }
    }
    const auto gone = [&](const QString& name) {
        return !QFile::exists(file(name + ".svi")) && !QFile::exists(file(name + ".rsi"));
    };

    ASSERT_TRUE(WaitUntil([&] { return gone("ServerRefusing") && gone("ServerSilent"); }));
    // By now the other two are gone, so the fresh files of a server that is merely slow have
    // outlasted at least one clean-up.
    EXPECT_FALSE(gone("ServerSlow"));
    // From here the server takes connections and greets, so a later probe finds it and makes the
    // one offer of this test.
    slow.Resume();
    ada.Answer("would you like to Manage it?", QMessageBox::No);
    EXPECT_FALSE(QFile::exists(file("ServerSlow.svi")));
}

TEST_F(Panel, ALiveServerAmongFiftyDeadOnesIsOfferedBeforeTheirProbesRunOut)
{
    // All fifty dead entries point to this one port, where probes get no answer and end only by
    // running out of time.
    HeldUpServer dead;
    const QDateTime twoDaysAgo = QDateTime::currentDateTime().addDays(-2);
    QStringList deadFiles;
    for (int server = 0; server < 50; ++server) {
        // Named so that a pickup that probed in turn would take them before the live one.
        QFile info(ada.Globals.Files.File(QString("Dead%1.svi").arg(server)));
        ASSERT_TRUE(
            WriteServerInfo(info.fileName(), {"127.0.0.1", QString::number(dead.Port())}, ada.Globals->Store.Vault()));
        // At two days old, a file is removed as soon as its probe has failed, which lets the end
        // of the test count the probes that ran out.
        ASSERT_TRUE(info.open(QIODevice::ReadWrite) && info.setFileTime(twoDaysAgo, QFile::FileModificationTime));
        deadFiles << info.fileName();
    }
    const QString port = QString::number(game.Port());
    ASSERT_TRUE(WriteServerInfo(ada.Globals.Files.File("Server" + port + ".svi"), {"127.0.0.1", port},
                                ada.Globals->Store.Vault()));
    const auto deadLeft = [&] {
        return std::ranges::count_if(deadFiles, [](const QString& path) { return QFile::exists(path); });
    };

    ASSERT_TRUE(WaitUntil([] { return VisibleWindow<QMessageBox>(); }));
    // Each of them would hold it up for the length of a probe, were they probed in turn.
    EXPECT_EQ(deadLeft(), 50);
    ada.Answer("would you like to Manage it?", QMessageBox::Yes);
    EXPECT_TRUE(ada.Shows({"0 0 Connected"}));
    // The dead entries are cleared away later, once their probes have run out, without holding up
    // the login to the live server.
    EXPECT_TRUE(WaitUntil([&] { return deadLeft() == 0; }));
}

TEST(ServerText, IsColouredResolvedAndBounded)
{
    TestGlobals globals;
    // Gives message 9120 a wording of its own, with a place for its first argument. The leading
    // exclamation mark does not appear in the window.
    globals->LanguageTexts.Load({{{"9120", "!Kicked <A1>"}}}, 1);
    frmServerListen window(*globals, "host:1", nullptr);
    const QTextDocument& text = *Find<QPlainTextEdit>(window, "txtIncoming").document();

    // The star and the tab are not shown, and the tag after the tab stays literal text, not
    // markup.
    window.AddText("*Alpha\t<b>plain", true);
    // Resolved through the wording loaded above: Bob fills the place of the argument, and what
    // follows the tab is left out.
    window.AddText("·9120:0:Bob\tdropped");
    EXPECT_THAT(text.toPlainText().toStdString(), MatchesRegex(R"(\([0-9:]{8}\) Alpha<b>plain)"
                                                               "\n"
                                                               R"(\([0-9:]{8}\) Kicked Bob)"));
    const auto runs = text.firstBlock().textFormats();
    // The first line begins in yellow and ends in white, so the colour changes within the line.
    EXPECT_EQ(runs.first().format.foreground().color(), QColor(255, 255, 0));
    EXPECT_EQ(runs.last().format.foreground().color(), QColor(Qt::white));

    // At 1,000 characters and a time stamp a line, 160 lines come to over 160,000. The window may
    // keep only between 100,000 and 120,000 of them, so older text has to go.
    for (int line = 0; line < 160; ++line)
        window.AddText(QString("word ").repeated(200));
    EXPECT_THAT(text.characterCount(), AllOf(Gt(100'000), Lt(120'000)));
}

} // namespace
} // namespace chat
