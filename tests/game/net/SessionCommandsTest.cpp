/*
 * Drives the menu commands for serving, connecting, disconnecting and saving as a user would, by
 * keys and clicks in the real dialogs. A DialogScript is given its handlers before the command
 * runs, because the command returns only after its dialog is done. Questions raised by a peer are
 * different: they open without blocking and are found among the visible windows.
 */
#include "game/net/ui/SessionCommands.h"

#include "game/net/ui/frmConnect.h"
#include "game/net/ui/frmServer.h"
#include "platform/Files.h"
#include "tests/support/Testing.h"
#include "tests/support/game/RawPeer.h"
#include "tests/support/game/TestCopy.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using testing::ElementsAre;

namespace game {
namespace {

class SessionCommandsTest : public testing::Test {
protected:
    // The order matters: Commands is built from the other two, so they must exist before it and be
    // destroyed after it.
    TestCopy Ann{"Ann"};
    QWidget Window;
    SessionCommands Commands{Ann, Ann.Session, Window};
};

TEST_F(SessionCommandsTest, ServingTakesTheDialogsValuesOnlyOnOk)
{
    const QString port = QString::number(FreePort());
    const auto fill = [&](frmServer& dialog) {
        Find<QLineEdit>(dialog, "txtLocalIP").setText("127.0.0.1");
        // Checked before the port is overwritten. In the second dialog this also shows that
        // closing the first one kept nothing.
        EXPECT_EQ(dialog.LocalPort(), "1001");
        Find<QLineEdit>(dialog, "txtLocalPort").setText(port);
        QTest::keyClicks(&Find<QLineEdit>(dialog, "txtPassword"), "pw\r");
        // Return in the password field must not yet accept the dialog.
        EXPECT_TRUE(dialog.isVisible());
    };
    DialogScript script;
    script.On<frmServer>([&](frmServer& dialog) { fill(dialog), dialog.close(); });
    Commands.mnuMainServe_Click();
    EXPECT_FALSE(Ann.Session.Serving());
    EXPECT_EQ(Ann.Options.GamePassword, "");

    // The second Return goes to whatever has the focus after the first one, and this time accepts
    // the dialog.
    script.On<frmServer>(
        [&](frmServer& dialog) { fill(dialog), QTest::keyClick(dialog.focusWidget(), Qt::Key_Return); });
    Commands.mnuMainServe_Click();
    EXPECT_TRUE(Ann.Session.Serving());
    EXPECT_EQ(Ann.Settings.Text("LocalPort"), port);
    EXPECT_EQ(Ann.Settings.Password("Password"), "pw");
}

TEST_F(SessionCommandsTest, TheConnectDialogFillsInSavedServersAndKeepsTheirAdminPassword)
{
    TestCopy host("Host");
    const QString port = QString::number(host.Serve("new"));
    // The fields are address, port, password, admin password and notes, with tabs between them.
    // Two servers share an address, so only the port tells them apart.
    ASSERT_TRUE(WriteLines(Ann.File("ServerList.svl"),
                           {"127.0.0.1\t1\tfirst\t\tone", "127.0.0.1\t" + port + "\told\tboss\ttwo", "far\t9\t\t\t"}));

    DialogScript script;
    script.On<frmConnect>([&](frmConnect& dialog) {
        auto& name = Find<QComboBox>(dialog, "txtServerName");
        QTest::keyClick(&name, Qt::Key_Down);
        EXPECT_EQ(dialog.Chosen(), (SavedServer{"127.0.0.1", "1", "first", "", "one"}));

        // The port is set first, so typing the address again must find the second server and not
        // the first with the same address.
        Find<QLineEdit>(dialog, "txtServerPort").setText(port);
        name.clearEditText();
        QTest::keyClicks(&name, "127.0.0.1");
        EXPECT_EQ(dialog.Chosen().Password, "old");

        Find<QLineEdit>(dialog, "txtPassword").setText("new");
        Find<QCheckBox>(dialog, "chkSpectator").click();
        QTest::keyClick(&name, Qt::Key_Return);
    });
    Commands.mnuMainConnect_Click();
    ASSERT_TRUE(WaitUntil([&] { return Ann.HasArrived(); }));
    EXPECT_EQ(Ann.LocalSpectatorIndex, 0);

    ServerList saved(Ann.Folder, Ann.Settings.Vault());
    saved.LoadServerList();
    // The entry keeps its place and takes the new password. The admin password and the notes,
    // which were not typed in, must survive.
    EXPECT_EQ(saved.Servers().value(1), (SavedServer{"127.0.0.1", port, "new", "boss", "two"}));

    script.On<frmConnect>([&](frmConnect& dialog) {
        EXPECT_EQ(dialog.Chosen().Notes, "two");
        EXPECT_TRUE(dialog.AsSpectator());
        Find<QPushButton>(dialog, "cmdCancel").click();
    });
    Commands.mnuMainConnect_Click();
    // Opening the dialog and cancelling it must not end the connection there already is.
    EXPECT_TRUE(Ann.Session.Connected());
}

TEST_F(SessionCommandsTest, DisconnectAsksOrFollowsItsSetting)
{
    TestCopy host("Host");
    host.Serve();
    Ann.Join(host);
    DialogScript script;
    // The first answer stops the command. The second disconnects but leaves the seat, which the
    // host reports as a lost connection.
    script.Answer(QMessageBox::Cancel).Answer(QMessageBox::No);
    Commands.mnuMainDisconnect_Click();
    EXPECT_TRUE(Ann.Session.Connected());
    Commands.mnuMainDisconnect_Click();
    ASSERT_TRUE(host.Says("Ann has lost the connection"));

    Ann.Join(host);
    // With both flags set no question is asked, so the script holds no answer for it.
    Ann.Options.DisconnectSetting = kDisconnectWithoutAsking | kDisconnectRemovesSeat;
    Commands.mnuMainDisconnect_Click();
    EXPECT_TRUE(WaitUntil([&] { return !host.Players[1] && host.Spectators.Occupied().isEmpty(); }));
}

TEST_F(SessionCommandsTest, APeersQuestionsBlockNothingAndDoNotPileUp)
{
    RawPeer peer(Ann.Serve());
    peer.Sit("Cy");
    for (int i = 0; i < 3; ++i)
        peer.Send("=REQUESTGIVECONTROLTO;I=1;C=0;B=1");
    peer.Sync();
    // Three equal requests share one window. It is not modal, so play can go on behind it.
    ASSERT_EQ(VisibleWindows().size(), 1);
    EXPECT_FALSE(QApplication::activeModalWidget());
    EXPECT_EQ(VisibleWindow<QMessageBox>()->windowTitle(), "Switch Control?");
    VisibleWindow<QMessageBox>()->button(QMessageBox::Yes)->click();
    EXPECT_THAT(peer.Take(1), ElementsAre("=GIVECONTROLTO;I=1;C=0;B=1"));

    // The exchange has put Cy into seat 0, so he now proposes from there.
    peer.Send("=REQUESTSEALED;I=0;STARTER=Any;BOOSTER=");
    peer.Sync();
    ASSERT_TRUE(VisibleWindow<QMessageBox>());
    // A question whose asker has gone is pointless and must close by itself.
    peer.Abort();
    EXPECT_TRUE(WaitUntil([] { return VisibleWindows().isEmpty(); }));
}

TEST_F(SessionCommandsTest, TheSealedQuestionCountsEveryPackBySet)
{
    RawPeer peer(Ann.Serve());
    peer.Sit("Cy");
    // The same set comes in two runs of 120 with another between them. They must be added up to
    // 240, listed where the set first appears, and the double space in the other name shown as
    // one.
    const QString tides = QStringList(120, "Tides of Vael").join(',');
    peer.Send("=REQUESTSEALED;I=1;STARTER=Any,Dawn of Embers,Any;BOOSTER=" + tides + ",Ash  Moor," + tides);
    peer.Sync();
    ASSERT_TRUE(VisibleWindow<QMessageBox>());
    EXPECT_EQ(VisibleWindow<QMessageBox>()->text(),
              "Cy proposes a sealed game.\n\nStarters: 2 × Any, 1 × Dawn of Embers\n"
              "Boosters: 240 × Tides of Vael, 1 × Ash Moor\n\nDo you want to play?");
}

TEST_F(SessionCommandsTest, AGameIsSavedAndLoadedByName)
{
    const auto choose = [](const QString& name) {
        return [name](QFileDialog& dialog) { QTest::keyClicks(&Find<QLineEdit>(dialog, "fileNameEdit"), name + '\r'); };
    };
    DialogScript script;
    // The name is given once without the extension and once with it, and both must lead to the
    // same file.
    script.On<QFileDialog>(choose("evening")).On<QFileDialog>(choose("evening.sav"));
    Ann.Run("=SETLIFE;I=0;VALUE=7");
    Commands.mnuMainSaveGame_Click();
    // Changes the life total after saving, so that the 7 below can come only from the file.
    Ann.Run("=SETLIFE;I=0;VALUE=1");
    Commands.mnuMainLoadGame_Click();
    EXPECT_EQ(Ann.Table.Seat(0).Life, 7);
    EXPECT_TRUE(QFile::exists(Ann.Session.SavedGamePath("evening")));
}

} // namespace
} // namespace game
