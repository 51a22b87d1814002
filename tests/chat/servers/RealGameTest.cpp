/*
 * Drives the chat program's windows against the real game program, which runs in processes of its
 * own, and checks the panel, the windows, the files and the number of games left. The suite runs
 * twice, with the servers' language messages and without them. The fixture makes both programs use
 * one configuration folder; StartServers then goes through the start dialog and accepts the offer
 * each new server makes. From there the tests act through the menus, or through the directory, and
 * wait for the servers' answers.
 */
#include "chat/foundation/RegKeys.h"
#include "chat/servers/ui/frmServerListen.h"
#include "chat/servers/ui/frmServerStart.h"
#include "chat/servers/ui/frmUsers.h"
#include "common/ServerList.h"
#include "platform/Files.h"
#include "platform/SettingsStore.h"
#include "platform/Shell.h"
#include "tests/support/DetachedCopies.h"
#include "tests/support/PortBlock.h"
#include "tests/support/Testing.h"
#include "tests/support/WebServer.h"
#include "tests/support/chat/TestOrlisk.h"

#include <QLabel>
#include <QLineEdit>
#include <QLockFile>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>

using namespace testing;
using namespace std::chrono_literals;

namespace chat {
namespace {

constexpr auto kOffer = "would you like to Manage it?";

/// The chat program beside the real game, whose servers answer with language messages or, without them, in English.
class RealGame : public TestWithParam<bool> {
protected:
    RealGame()
    {
        // Started games inherit this variable and so read the settings that ada uses. It has to be
        // set before the first game starts.
        qputenv("XDG_CONFIG_HOME", ada.Globals.Files.ConfigHome().toLocal8Bit());
        m_web.AnnounceLoopback(ada.Globals->Store);
        ada.Window.Directory().AttemptLimit = 1min;
        // Without language messages, one entry in the games' own copy of the version file is
        // changed. The check before it matters, because replace would leave a file without that
        // entry as it was and the suite would run twice with the same servers.
        if (!GetParam()) {
            const QString versions = ada.Globals.Files.File("db/Version.dat");
            EXPECT_TRUE(ReadFile(versions)->contains(" 7FE|"));
            EXPECT_TRUE(WriteFile(versions, ReadFile(versions)->replace(" 7FE|", " 77E|")));
        }
    }

    ~RealGame() override { qputenv("XDG_CONFIG_HOME", m_configHome); }

    // Here running is the number of servers already up. It moves the first port on and adds to the
    // rows expected: StartServers(1, 1) starts one server at the second port of the block and
    // waits for two rows.
    void StartServers(int count, int running = 0)
    {
        ada.Choose("mnuServerStart");
        auto& dialog = Find<frmServerStart>(ada.Window, "frmServerStart");
        Find<QLineEdit>(dialog, "txtServerCount").setText(QString::number(count));
        Find<QLineEdit>(dialog, "txtLocalPort").setText(QString::number(m_ports.First() + running));
        Find<QLineEdit>(dialog, "txtPassword0").setText(" game pw ");
        // This password reaches the game by way of its command line and comes back in the login,
        // so the rows turning to Connected show that + and : survive the journey.
        Find<QLineEdit>(dialog, "txtPassword1").setText("a+b:c");
        dialog.accept();
        for (int offer = 0; offer < count; ++offer)
            ada.Answer(kOffer, QMessageBox::Yes);
        // A fresh server shows 0 1, not 0 0, because it is started with -SPECTATE and its own host
        // counts as a spectator.
        ASSERT_TRUE(ada.Shows(QStringList(running + count, "0 1 Connected")));
        for (const ServerPtr& server : ada.Globals->GameServers.All())
            ASSERT_EQ(server->IpAddress, "127.0.0.1");
    }

    clsServer& Server() const { return *ada.Globals->GameServers.At(0); }
    int Port() const { return m_ports.First(); }

    /// The panel learns of a join only by asking, and a slow game may miss the launcher's own refreshes.
    [[nodiscard]] bool ShowsOnRefresh(const QString& row)
    {
        // The timer fires while Shows waits and is gone when the function returns, so no request
        // comes from it afterwards.
        QTimer refresh;
        refresh.callOnTimeout([this] { ada.Window.Directory().RequestLists(Server()); });
        refresh.start(200ms);
        return ada.Shows({row});
    }

    [[nodiscard]] bool Hears(const QString& text)
    {
        return WaitUntil([&] {
            // The window is looked up again on each pass, since the awaited text may be the very
            // one that opens it.
            const auto* window = VisibleWindow<frmServerListen>();
            return window && Find<QPlainTextEdit>(*window, "txtIncoming").toPlainText().contains(text);
        });
    }

    QTreeWidget& UsersList(const QString& name)
    {
        // A users window closes when the main window becomes active. Waiting for that keeps the
        // lookup below from finding the old window, about to go, in place of the new one.
        ada.Window.activateWindow();
        EXPECT_TRUE(WaitUntil([this] { return ada.Window.isActiveWindow() && !VisibleWindow<frmUsers>(); }));
        ada.ChooseForServer(0, "mnuServerListUsers");
        EXPECT_TRUE(WaitUntilActive(VisibleWindow<frmUsers>()));
        return Find<QTreeWidget>(*VisibleWindow<frmUsers>(), name);
    }

private:
    // Read by its initializer before the constructor's body changes the variable, so it holds the
    // value the destructor puts back.
    QByteArray m_configHome = qgetenv("XDG_CONFIG_HOME");
    PortBlock m_ports;
    WebServer m_web;

protected:
    TestOrlisk ada{"Ada", TestProgramFolder::WithPrograms | TestProgramFolder::WithSampleCatalogue};
    /// Last, so that the games end before their ports and their folder are given up.
    DetachedCopies games{ada.Globals.Files.File(kGameProgram)};
};

TEST_P(RealGame, EveryStartedServerIsOfferedAndShutsDownAlone)
{
    ASSERT_NO_FATAL_FAILURE(StartServers(3));
    ada.ChooseForServer(1, "mnuServerListDown");
    // The rows keep their order, and only the middle one changes. The process count then shows
    // that this server has ended and not merely lost its connection.
    EXPECT_TRUE(ada.Shows({"0 1 Connected", "0 1 Disconnected", "0 1 Connected"}));
    EXPECT_TRUE(WaitUntil([this] { return games.Count() == 2; }));
}

TEST_P(RealGame, ARefusedBanLeavesThePlayerSeatedAndARefusedUnbanTheAddressListed)
{
    ASSERT_NO_FATAL_FAILURE(StartServers(1));
    // The name holds +, : and #, signs that also occur in commands and in list lines, so it must
    // come through both as plain text.
    ada.Globals->GameKey().SetRegValue("PlayerName", "x+down:#1");
    auto& panel = Find<QTreeView>(ada.Window, "lvServers");
    ClickRow(panel, 0);
    // A double click joins as a player, which takes the row from 0 1 to 1 1.
    QTest::mouseDClick(panel.viewport(), Qt::LeftButton, {}, panel.visualRect(panel.currentIndex()).center());
    ASSERT_TRUE(ShowsOnRefresh("1 1 Connected"));
    const QString address = Server().GetPlayers().first().IpAddress;
    const auto refusalShown = [](const QString& refusal) {
        return WaitUntil([&] {
            const auto* users = VisibleWindow<frmUsers>();
            return users && Find<QLabel>(*users, "lblBanRefused").text() == refusal;
        });
    };

    // Refused, as an address of the server's own computer: nobody is put out who could come straight back.
    ChooseForRow(UsersList("lvPlayers"), 0, "mnuUsersBan");
    ada.Answer(address, QMessageBox::Ok);
    EXPECT_TRUE(refusalShown(address + " Not banned: an address of the server's own computer"));
    EXPECT_TRUE(ShowsOnRefresh("1 1 Connected"));
    EXPECT_THAT(Server().GetBannedIPs(), IsEmpty());

    // An address reserved for documentation cannot be the computer's own, so the server accepts
    // this ban where it refused the one above.
    ada.Window.Directory().SendServerCommand(Server(), AdminWord::BanIP, "203.0.113.7");
    ada.Window.Directory().RequestLists(Server());
    ASSERT_TRUE(WaitUntil([this] { return Server().GetBannedIPs() == QStringList{"203.0.113.7"}; }));
    // The game takes this lock before it changes its ban list. While the test holds it, the unban
    // is refused, and both the window and the panel must keep the address.
    QLockFile held(ada.Globals.Files.File("db/BannedIps.txt.lock"));
    ASSERT_TRUE(held.tryLock(0));
    ChooseForRow(UsersList("lvBans"), 0, "mnuBansRemove");
    EXPECT_TRUE(refusalShown("203.0.113.7 Not unbanned: another program holds the ban list, try again"));
    EXPECT_EQ(Find<QTreeWidget>(*VisibleWindow<frmUsers>(), "lvBans").topLevelItemCount(), 1);
    EXPECT_EQ(Server().GetBannedIPs(), QStringList{"203.0.113.7"});

    held.unlock();
    // The same choice in a newly opened window now succeeds, so the lock was the only obstacle.
    // Lifting the ban leaves the player seated.
    ChooseForRow(UsersList("lvBans"), 0, "mnuBansRemove");
    EXPECT_TRUE(WaitUntil([this] { return Server().GetBannedIPs().isEmpty(); }));
    EXPECT_TRUE(ShowsOnRefresh("1 1 Connected"));
}

TEST_P(RealGame, ManagingAServerWithoutAdministrationSaysWhyItCannotBeAdministered)
{
    // Started by hand, without the switch that allows administration, which the game's options leave off.
    ada.Globals->GameKey().SetPassword("ServerPass", "boss");
    ASSERT_TRUE(StartProgram(ada.Globals.Files.File(kGameProgram),
                             {"-Serve", "-StartPort", QString::number(Port()), "-Min", "-SPECTATE"}));
    ada.Answer(kOffer, QMessageBox::No);
    // Longer than the test waits: only the server's own answer can say why in time.
    ada.Window.Directory().AttemptLimit = 10min;
    ada.Manage("127.0.0.1", Port(), "boss");
    EXPECT_TRUE(Hears("The server says that administration commands are switched off in its server options"));
    // The counts stay 0 0 although the host is a spectator, since no list comes in without a
    // login.
    EXPECT_TRUE(ada.Shows({"0 0 Administration Switched Off"}));
}

TEST_P(RealGame, TheTableIsHeardSavedLoadedAndGivenANewPassword)
{
    ASSERT_NO_FATAL_FAILURE(StartServers(1));
    ada.ChooseForServer(0, "mnuServerListListen");
    DialogScript user;
    // The prompts take these texts in order: the new password, the name to save under and the name
    // to load.
    user.Type("new pw").Type("Evening").Type("Evening");
    ada.ChooseForServer(0, "mnuServerListSetPassword");
    ada.ChooseForServer(0, "mnuServerListSaveGame");
    // The first line heard opens the listening window, which would close a menu opened meanwhile.
    EXPECT_TRUE(Hears("Admin Saving Evening"));
    // Loading needs the file, and the line about saving does not prove that it is written yet.
    EXPECT_TRUE(WaitUntil([this] { return QFile::exists(ada.Globals.Files.File("Saved Games/Evening.sav")); }));
    ada.ChooseForServer(0, "mnuServerListLoadGame");
    EXPECT_TRUE(Hears("Admin Loading Evening"));

    // The second copy needs a name of its own to be told from the host. Its arrival makes 0 2, and
    // it is row 1 of the spectators, below the host.
    ada.Globals->GameKey().SetRegValue("PlayerName", "Watcher");
    ada.ChooseForServer(0, "mnuServerListJoinSpec");
    ASSERT_TRUE(ShowsOnRefresh("0 2 Connected"));
    const QSignalSpy texts(&ada.Window.Directory(), &ServerDirectory::TextReceived);
    ChooseForRow(UsersList("lvSpectators"), 1, "mnuUsersKick");
    EXPECT_TRUE(Hears("Kicked Watcher"));
    // Numbered messages start with this dot. Finding one exactly when the parameter is on proves
    // that the two runs really differ, though the window shows the same words in both.
    EXPECT_EQ(std::ranges::any_of(texts, [](const auto& text) { return text[1].toString().startsWith("·"); }),
              GetParam());
    EXPECT_TRUE(ada.Shows({"0 1 Connected"}));
}

TEST_P(RealGame, ARefusedSaveOrLoadIsShownWhetherOrNotOneListens)
{
    ASSERT_NO_FATAL_FAILURE(StartServers(1));
    for (const bool listening : {false, true}) {
        Server().Listen = listening;
        DialogScript user;
        // The first text goes to the save prompt and would lead out of the saved games folder; the
        // second goes to the load prompt and names no file.
        user.Type("../../x").Type("no such game");
        ada.ChooseForServer(0, "mnuServerListSaveGame");
        ada.Answer("Not a valid name for a saved game", QMessageBox::Ok);
        ada.ChooseForServer(0, "mnuServerListLoadGame");
        ada.Answer("Could not load no such game", QMessageBox::Ok);
    }
    EXPECT_TRUE(Hears("Could not load no such game"));
}

TEST_P(RealGame, ThereIsOneAdministratorWhoOutlastsARestart)
{
    ASSERT_NO_FATAL_FAILURE(StartServers(1));
    TestOrlisk bob("Bob");
    bob.Window.Directory().AttemptLimit = 1min;
    // The password is wrong, yet the answer is about the other administrator: while ada is logged
    // in, it is not the password that decides. Once she has left, the same entry is refused for
    // its password.
    bob.Manage("127.0.0.1", Server().Port.toInt(), "wrong");
    ASSERT_TRUE(bob.Shows({"0 0 Admin Already Connected"}));

    // A wrong password is said in the panel and in the server's window, though nobody listens to the server.
    ada.ChooseForServer(0, "mnuServerListDisconnect");
    ASSERT_TRUE(ada.Shows({"0 1 Disconnected"}));
    bob.ChooseForServer(0, "mnuServerListReconnect");
    EXPECT_TRUE(Hears("Password Incorrect"));
    EXPECT_TRUE(bob.Shows({"0 0 Admin Password Refused"}));

    ada.ChooseForServer(0, "mnuServerListReconnect");
    ASSERT_TRUE(ada.Shows({"0 1 Connected"}));
    ada.ChooseForServer(0, "mnuServerListRestart");
    // The restarted server offers itself anew, as after its first start, and has to be accepted
    // again.
    ada.Answer(kOffer, QMessageBox::Yes);
    EXPECT_TRUE(ada.Shows({"0 1 Connected"}));
}

TEST_P(RealGame, NoPasswordIsLostToAKeyFileReplacedWhileBothRun)
{
    ASSERT_NO_FATAL_FAILURE(StartServers(1));
    ada.Globals->ChatKey().SetPassword("ChatPassword", "nick pw");
    // As Manage a server saves the list.
    ASSERT_TRUE(ada.Window.Directory().SavedServers.SaveServerList());
    ada.Globals->Store.Sync();

    const QTemporaryDir elsewhere;
    const QString otherKey = elsewhere.filePath("Tavrune.key");
    // Protecting any text makes the vault write its key file, which is the file copied below.
    ASSERT_FALSE(PasswordVault(otherKey).Protect("another copy's").isEmpty());
    const QString key = QFileInfo(ada.Globals.Files.SettingsPath()).dir().filePath("Tavrune.key");
    // The old file must go first, because QFile::copy does not overwrite an existing one.
    ASSERT_TRUE(QFile::remove(key) && QFile::copy(otherKey, key));

    // The new server protects its passwords with the file's key, which is new to the chat program.
    ASSERT_NO_FATAL_FAILURE(StartServers(1, 1));
    ada.Globals->GameKey().SetPassword("ServerPass", "a+b:c");
    ada.Globals->Store.Sync();

    // A second store and list on the same files know only what is on disk, as after a restart.
    // Whatever had stayed protected with the replaced key would be unreadable here.
    SettingsStore restarted(ada.Globals.Files.SettingsPath());
    ServerList saved(ada.Globals.Files.Folder(), restarted.Vault());
    saved.LoadServerList();
    ASSERT_EQ(saved.Servers().size(), 1);
    EXPECT_EQ(saved.Servers()[0], ada.Window.Directory().SavedServers.Servers()[0]);
    EXPECT_EQ(saved.Servers()[0].AdminPassword, "a+b:c");
    EXPECT_FALSE(saved.Servers()[0].Password.isEmpty());
    EXPECT_EQ(RegKeys::ChatKey(restarted).Password("ChatPassword"), "nick pw");
    EXPECT_EQ(restarted.Password("ServerPass"), "a+b:c");
}

// Bool() yields false and true, so the tests appear with the endings Off and On.
INSTANTIATE_TEST_SUITE_P(LanguageMessages, RealGame, Bool(),
                         [](const auto& info) { return info.param ? "On" : "Off"; });

} // namespace
} // namespace chat
