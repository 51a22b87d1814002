#include "chat/foundation/ui/setup.h"
#include "tests/support/IrcServers.h"
#include "tests/support/Testing.h"
#include "tests/support/chat/TestOrlisk.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QSignalSpy>

using namespace testing;

namespace chat {
namespace {

void SetNickname(TestOrlisk& program, const QString& nick)
{
    program.Choose("FileSetup");
    const QPointer dialog = &Find<setup>(program.Window, "setup");
    Find<QLineEdit>(*dialog, "txtNick0").setText(nick);
    dialog->accept();
    ASSERT_TRUE(WaitUntil([&] { return !dialog; }));
}

TEST(MainWindow, ExitLeavesTheChannelsThenTheServerAndSaves)
{
    const NgIrcd network;
    IrcPeer witness(network, "Witness");
    witness.Send("JOIN #TAVRUNE");
    TestOrlisk ada;
    ada.EnterChat(network.Port());
    ada.Globals->IgnoreList.Add("pest", kIgnoreForever);
    ada.Window.resize(700, 500);

    QSignalSpy ended(&ada.Window, &frmMDIMain::Ended);
    ada.Choose("FileExit");
    ASSERT_TRUE(WaitUntil([&] { return ended.size() == 1; }));
    EXPECT_FALSE(ada.Window.Client().IsConnected());
    EXPECT_TRUE(witness.Receives("PART #"));
    EXPECT_TRUE(LoadIgnoreList(ada.Globals->Folder).Contains("pest"));
    EXPECT_EQ(frmMDIMain(*ada.Globals).size(), QSize(700, 500));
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
    EXPECT_EQ(menu.actions().last()->text(), "&3 a&&b");
    menu.actions().last()->trigger();
    EXPECT_FALSE(children[2]->isMinimized());
}

} // namespace
} // namespace chat
