#include "chat/servers/ui/frmServerListen.h"
#include "chat/servers/ui/frmServerStart.h"
#include "chat/servers/ui/frmUsers.h"
#include "platform/Files.h"
#include "tests/support/Testing.h"
#include "tests/support/chat/TestOrlisk.h"

#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>
#include <csignal>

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
        qputenv("XDG_CONFIG_HOME", ada.Globals.Files.ConfigHome().toLocal8Bit());
        ada.Window.Directory().AttemptLimit = 1min;
        if (!GetParam()) {
            const QString versions = ada.Globals.Files.File("db/Version.dat");
            EXPECT_TRUE(ReadFile(versions)->contains(" 7FE|"));
            EXPECT_TRUE(WriteFile(versions, ReadFile(versions)->replace(" 7FE|", " 77E|")));
        }
    }

    ~RealGame() override
    {
        EXPECT_TRUE(WaitUntil([this] {
            const QList<pid_t> games = RunningGames();
            for (const pid_t game : games)
                kill(game, SIGKILL);
            return games.isEmpty();
        }));
        qputenv("XDG_CONFIG_HOME", m_configHome);
    }

    /// They are started detached, also by one another, so only their private program folder tells them apart.
    QList<pid_t> RunningGames() const
    {
        const QString program = QFileInfo(ada.Globals.Files.File(kGameProgram)).canonicalFilePath();
        QList<pid_t> games;
        for (const QString& process : QDir("/proc").entryList({"[0-9]*"}, QDir::Dirs)) {
            if (QFile::symLinkTarget("/proc/" + process + "/exe") == program)
                games << process.toInt();
        }
        return games;
    }

    void StartServers(int count)
    {
        ada.Choose("mnuServerStart");
        auto& dialog = Find<frmServerStart>(ada.Window, "frmServerStart");
        Find<QLineEdit>(dialog, "txtServerCount").setText(QString::number(count));
        Find<QLineEdit>(dialog, "txtLocalPort")
            .setText(QString::number(QRandomGenerator::global()->bounded(20000, 29000)));
        Find<QLineEdit>(dialog, "txtPassword0").setText(" game pw ");
        Find<QLineEdit>(dialog, "txtPassword1").setText("a+b:c");
        dialog.accept();
        for (int offer = 0; offer < count; ++offer)
            ada.Answer(kOffer, QMessageBox::Yes);
        ASSERT_TRUE(ada.Shows(QStringList(count, "0 1 Connected")));
    }

    clsServer& Server() const { return *ada.Globals->GameServers.At(0); }

    /// The panel learns of a join only by asking, and a slow game may miss the launcher's own refreshes.
    [[nodiscard]] bool ShowsOnRefresh(const QString& row)
    {
        QTimer refresh;
        refresh.callOnTimeout([this] { ada.Window.Directory().RequestLists(Server()); });
        refresh.start(200ms);
        return ada.Shows({row});
    }

    [[nodiscard]] bool Hears(const QString& text)
    {
        return WaitUntil([&] {
            const auto* window = VisibleWindow<frmServerListen>();
            return window && Find<QPlainTextEdit>(*window, "txtIncoming").toPlainText().contains(text);
        });
    }

    QTreeWidget& UsersList(const QString& name)
    {
        ada.Window.activateWindow();
        EXPECT_TRUE(WaitUntil([this] { return ada.Window.isActiveWindow() && !VisibleWindow<frmUsers>(); }));
        ada.ChooseForServer(0, "mnuServerListUsers");
        EXPECT_TRUE(QTest::qWaitForWindowActive(VisibleWindow<frmUsers>()));
        return Find<QTreeWidget>(*VisibleWindow<frmUsers>(), name);
    }

    TestOrlisk ada{"Ada", TestProgramFolder::WithPrograms | TestProgramFolder::WithSampleCatalogue};

private:
    QByteArray m_configHome = qgetenv("XDG_CONFIG_HOME");
};

TEST_P(RealGame, EveryStartedServerIsOfferedAndShutsDownAlone)
{
    ASSERT_NO_FATAL_FAILURE(StartServers(3));
    ada.ChooseForServer(1, "mnuServerListDown");
    EXPECT_TRUE(ada.Shows({"0 1 Connected", "0 1 Disconnected", "0 1 Connected"}));
    EXPECT_TRUE(WaitUntil([this] { return RunningGames().size() == 2; }));
}

TEST_P(RealGame, APlayerJoinsIsBannedAndComesBack)
{
    ASSERT_NO_FATAL_FAILURE(StartServers(1));
    ada.Globals->GameKey().SetRegValue("PlayerName", "x+down:#1");
    auto& panel = Find<QTreeView>(ada.Window, "lvServers");
    ClickRow(panel, 0);
    QTest::mouseDClick(panel.viewport(), Qt::LeftButton, {}, panel.visualRect(panel.currentIndex()).center());
    ASSERT_TRUE(ShowsOnRefresh("1 1 Connected"));
    const QString address = Server().GetPlayers().first().IpAddress;

    ChooseForRow(UsersList("lvPlayers"), 0, "mnuUsersBan");
    ada.Answer(address, QMessageBox::Ok);
    ASSERT_TRUE(WaitUntil([&] { return Server().GetBannedIPs() == QStringList{address}; }));
    EXPECT_TRUE(ada.Shows({"0 1 Connected"}));

    ChooseForRow(UsersList("lvBans"), 0, "mnuBansRemove");
    ASSERT_TRUE(WaitUntil([&] { return Server().GetBannedIPs().isEmpty(); }));
    ada.ChooseForServer(0, "mnuServerListJoinPlayer");
    EXPECT_TRUE(ShowsOnRefresh("1 1 Connected"));
}

TEST_P(RealGame, TheTableIsHeardSavedLoadedAndGivenANewPassword)
{
    ASSERT_NO_FATAL_FAILURE(StartServers(1));
    ada.ChooseForServer(0, "mnuServerListListen");
    DialogScript user;
    user.Type("new pw").Type("Evening").Type("Evening");
    ada.ChooseForServer(0, "mnuServerListSetPassword");
    ada.ChooseForServer(0, "mnuServerListSaveGame");
    EXPECT_TRUE(WaitUntil([this] { return QFile::exists(ada.Globals.Files.File("Saved Games/Evening.sav")); }));
    ada.ChooseForServer(0, "mnuServerListLoadGame");
    EXPECT_TRUE(Hears("Admin Loading Evening"));

    ada.Globals->GameKey().SetRegValue("PlayerName", "Watcher");
    ada.ChooseForServer(0, "mnuServerListJoinSpec");
    ASSERT_TRUE(ShowsOnRefresh("0 2 Connected"));
    const QSignalSpy texts(&ada.Window.Directory(), &ServerDirectory::TextReceived);
    ChooseForRow(UsersList("lvSpectators"), 1, "mnuUsersKick");
    EXPECT_TRUE(Hears("Kicked Watcher"));
    EXPECT_EQ(std::ranges::any_of(texts, [](const auto& text) { return text[1].toString().startsWith("·"); }),
              GetParam());
    EXPECT_TRUE(ada.Shows({"0 1 Connected"}));
}

TEST_P(RealGame, ThereIsOneAdministratorWhoOutlastsARestart)
{
    ASSERT_NO_FATAL_FAILURE(StartServers(1));
    TestOrlisk bob("Bob");
    bob.Window.Directory().AttemptLimit = 1min;
    bob.Manage("127.0.0.1", Server().Port.toInt(), "wrong");
    ASSERT_TRUE(bob.Shows({"0 0 Admin Already Connected"}));

    ada.ChooseForServer(0, "mnuServerListDisconnect");
    ASSERT_TRUE(ada.Shows({"0 1 Disconnected"}));
    bob.Globals->GameServers.At(0)->Listen = true;
    bob.ChooseForServer(0, "mnuServerListReconnect");
    EXPECT_TRUE(Hears("ncorrect"));
    EXPECT_TRUE(bob.Shows({"0 0 Disconnected"}));

    ada.ChooseForServer(0, "mnuServerListReconnect");
    ASSERT_TRUE(ada.Shows({"0 1 Connected"}));
    ada.ChooseForServer(0, "mnuServerListRestart");
    ada.Answer(kOffer, QMessageBox::Yes);
    EXPECT_TRUE(ada.Shows({"0 1 Connected"}));
}

INSTANTIATE_TEST_SUITE_P(LanguageMessages, RealGame, Bool(),
                         [](const auto& info) { return info.param ? "On" : "Off"; });

} // namespace
} // namespace chat
