/*
 * Drives the main window by its menu entries and checks the outcome in the window, in what was
 * saved and, for leaving, with a witness client on the same server. Where a server is needed, the
 * test makes its own and the program connects to its port. Server answers come through the event
 * loop, so those steps wait with WaitUntil before the result is checked.
 */
#include "chat/foundation/ui/setup.h"
#include "tests/support/IrcServers.h"
#include "tests/support/Testing.h"
#include "tests/support/chat/TestOrlisk.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QSignalSpy>

#include <algorithm>

using namespace testing;

namespace chat {
namespace {

// Changes the nickname as a user would, through the setup dialog. A failed assertion in here ends
// just this helper, not the test that called it.
void SetNickname(TestOrlisk& program, const QString& nick)
{
    program.Choose("FileSetup");
    const QPointer dialog = &Find<setup>(program.Window, "setup");
    Find<QLineEdit>(*dialog, "txtNick0").setText(nick);
    dialog->accept();
    // The pointer turns null when the dialog is destroyed. Without the wait the next call could
    // find the old dialog by its name.
    ASSERT_TRUE(WaitUntil([&] { return !dialog; }));
}

TEST(MainWindow, ExitSaysGoodbyeAndSaves)
{
    const NgIrcd network;
    IrcPeer witness(network, "Witness");
    // A server reports a QUIT to those who share a channel with the leaver, so the witness has to
    // be in one.
    witness.Send("JOIN #TAVRUNE");
    TestOrlisk ada;
    ada.EnterChat(network.Port());
    ada.Globals->IgnoreList.Add("pest", kIgnoreForever);
    ada.Window.resize(700, 500);

    QSignalSpy ended(&ada.Window, &frmMDIMain::Ended);
    ada.Choose("FileExit");
    ASSERT_TRUE(WaitUntil([&] { return ended.size() == 1; }));
    EXPECT_FALSE(ada.Window.Client().IsConnected());
    EXPECT_TRUE(witness.Receives(" QUIT :"));
    EXPECT_TRUE(LoadIgnoreList(ada.Globals->Folder).Contains("pest"));
    EXPECT_EQ(frmMDIMain(*ada.Globals).size(), QSize(700, 500));
}

/// A stock server and the number of channels that the user is in when choosing Exit.
class ExitFrom : public testing::TestWithParam<std::tuple<std::string, int>> {};

// A test name may hold just letters, digits and underscores: the first is ngIRCd_13Channels.
INSTANTIATE_TEST_SUITE_P(On, ExitFrom, Combine(Values("ngIRCd", "InspIRCd"), Values(13)), [](const auto& info) {
    return std::get<0>(info.param) + "_" + std::to_string(std::get<1>(info.param)) + "Channels";
});

TEST_P(ExitFrom, ManyChannelsTheGoodbyeReachesTheServer)
{
    const auto [server, count] = GetParam();
    std::unique_ptr<IrcNetwork> network;
    if (server == "ngIRCd")
        network = std::make_unique<NgIrcd>(FloodLimits::AsShipped);
    else
        network = std::make_unique<InspIrcd>(FloodLimits::AsShipped);
    QStringList channels;
    // Runs from 1, so 13 gives #room1 to #room12; the default channel, added below, is the
    // thirteenth.
    for (int channel = 1; channel < count; ++channel)
        channels << "#room" + QString::number(channel);
    IrcPeer witness(*network, "Witness");
    TestOrlisk ada;
    witness.Send("JOIN " + ada.Globals->DefaultChannel);
    ada.Globals->Settings.QueryServers = false;
    ada.EnterChat(network->Port());
    IrcSession& session = ada.Window.Client().Session();
    // A server takes a few channels to a JOIN.
    for (qsizetype first = 0; first < channels.size(); first += 10) {
        // Twelve rooms go as ten and two, since mid stops at the end of the list. The witness asks
        // first: a JOIN is told only to those already in the channel.
        witness.Send("JOIN " + channels.mid(first, 10).join(u','));
        session.SendData("JOIN " + channels.mid(first, 10).join(u','));
    }
    // Added after the loop, since both have asked for it already: the witness by its own JOIN, the
    // program on entering.
    channels << ada.Globals->DefaultChannel;
    // Yields the channels for which the witness saw the command from Ada. In ":Ada!a@b JOIN
    // :#room1" the second word is the command and the third, without its colon, the channel.
    const auto seen = [&witness](const QString& command) {
        QSet<QString> channels;
        for (const QString& line : witness.Received(":Ada!")) {
            if (line.section(u' ', 1, 1) == command)
                channels << line.section(u' ', 2, 2).remove(u':');
        }
        return channels;
    };
    const QSet<QString> all(channels.begin(), channels.end());
    ASSERT_TRUE(WaitUntil([&] {
        return seen("JOIN") == all && std::ranges::all_of(channels, [&](const QString& name) {
                   return session.Windows.StateOf(name) == JoinState::Joined;
               });
    })) << seen("JOIN").size()
        << " channels joined";
    // What joining asks of the server has gone, at the server's pace.
    ASSERT_TRUE(WaitUntil([&] { return session.Connection.AllSent(); }, std::chrono::seconds(count * 2)));

    QSignalSpy ended(&ada.Window, &frmMDIMain::Ended);
    ada.Choose("FileExit");
    ASSERT_TRUE(WaitUntil([&] { return ended.size() == 1; }));
    // The QUIT leaves them all. Had the link been cut before it came, the server would tell the others so.
    ASSERT_TRUE(WaitUntil([&] { return !witness.Received(":Ada!").filter(" QUIT ").isEmpty(); }));
    EXPECT_THAT(witness.Received(":Ada!").filter(" QUIT ").first().toStdString(), Not(HasSubstr("closed")));
    // One QUIT leaves 13 channels at once; leaving them by PART would show up here.
    EXPECT_THAT(seen("PART"), IsEmpty());
}

TEST(MainWindow, SetupConnectsButChangesNoNicknameInUse)
{
    const NgIrcd network;
    TestOrlisk program;
    program.Globals->Settings.Port = QString::number(network.Port());
    const QString& nick = program.Globals->Settings.PlayerName;

    SetNickname(program, "First");
    ASSERT_TRUE(WaitUntil([&] { return !program.Globals->OwnHost.isEmpty(); }));
    EXPECT_EQ(Find<QAction>(program.Window, "FileConnect").text(), "&Disconnect");
    SetNickname(program, "Second");
    // The setup was accepted, yet the name waits until the link is down, as the last check shows.
    EXPECT_EQ(nick, "First");

    program.Choose("FileConnect");
    ASSERT_TRUE(WaitUntil([&] { return !program.Window.Client().IsConnected(); }));
    EXPECT_EQ(nick, "Second");
}

TEST(MainWindow, AMentionBlinksUntilTheWindowIsRestored)
{
    TestOrlisk ada;
    const qint64 normalIcon = ada.Window.windowIcon().cacheKey();
    ada.Window.showMinimized();
    emit ada.Window.Client().Mentioned();
    ASSERT_TRUE(WaitUntil([&] { return ada.Window.windowIcon().cacheKey() != normalIcon; }));
    ada.Window.showNormal();
    EXPECT_FALSE(ada.Window.Blink);
}

TEST(MainWindow, TheWindowMenuTilesAndRestoresChildren)
{
    TestOrlisk ada;
    auto& area = *ada.Window.findChild<QMdiArea*>();
    QList<QMdiSubWindow*> children;
    for (const char* title : {"one", "two", "a&b"}) {
        children << area.addSubWindow(new QWidget);
        children.last()->setWindowTitle(title);
        children.last()->show();
    }
    children[2]->showMinimized();

    ada.Choose("mnuWindowTileV");
    EXPECT_EQ(children[1]->pos(), QPoint(children[0]->width(), 0));
    EXPECT_EQ(children[2]->pos(), QPoint(0, children[0]->height()));
    ada.Choose("mnuWindowTileH");
    EXPECT_EQ(children[1]->pos(), QPoint(0, children[0]->height()));

    auto& menu = Find<QMenu>(ada.Window, "mnuWindow");
    emit menu.aboutToShow();
    // The title's own ampersand is doubled, or the menu would take it for a shortcut mark; the one
    // before the 3 is such a mark.
    EXPECT_EQ(menu.actions().last()->text(), "&3 a&&b");
    menu.actions().last()->trigger();
    EXPECT_FALSE(children[2]->isMinimized());
}

} // namespace
} // namespace chat
