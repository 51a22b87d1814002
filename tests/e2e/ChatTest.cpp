/*
 * Drives the chat program and the game by mouse and keyboard on virtual desktops, to check that
 * the two work together. One test has a single desktop and looks at how the windows are stacked.
 * The other lets two people meet on a local IRC network, where one starts a server and the other
 * finds it, joins and is kicked. Steps wait for what earlier ones bring to the screen, so their
 * order matters.
 */
#include "platform/Files.h"
#include "platform/SettingsStore.h"
#include "tests/e2e/Desktop.h"
#include "tests/support/IrcServers.h"
#include "tests/support/Testing.h"
#include "tests/support/WebServer.h"

namespace {

// Server list, port and name are on disk before the program starts, and the settings store is gone
// by then. IRC marks a channel operator with @, so the pattern "@?Ann" takes both "Ann" and
// "@Ann".
void EnterChat(Desktop& desk, const IrcNetwork& network, const QString& nick)
{
    ASSERT_TRUE(WriteLines(desk.File("db/IrcServers.lst"), {IrcNetwork::Host()}));
    {
        SettingsStore settings(desk.SettingsPath());
        settings.SetNumber("Chat/Settings/Port", network.Port());
        settings.SetText("PlayerName", nick);
    }
    desk.Start("Orlisk");
    desk.Click("frmLanguage/cmdOK");
    desk.Fill("setup/*/txtNick0", nick);
    desk.Fill("setup/*/txtPassword", "secret");
    desk.Fill("setup/*/txtEmail", nick + "@test.invalid");
    desk.Click("setup/*/OK");
    desk.SeeNo("setup");

    desk.Click("item/mnuFile");
    desk.Choose({"FileConnect"});
    desk.See({"lstNameList/cell", "@?" + nick});
}

void ChooseServerCommand(Desktop& desk, const QString& item)
{
    desk.Click("item/mnuServer");
    desk.Choose({item});
}

} // namespace

TEST(Chat, TheOfferToManageAServerComesOverTheFullScreenTableThatStartedIt)
{
    Desktop ann;
    ann.Start("Orlisk");
    ann.Click("frmLanguage/cmdOK");
    ann.Click("setup/*/OK");
    ann.SeeNo("setup");
    // The language chosen for the one is the other's too.
    ann.Start("Tavrune", {"-name", "Ann"});
    ann.See({"richChat", ".*244 cards.*"});
    ann.Click("cmdMain");
    ann.Choose({"mnuMainServe"});
    ann.Fill("txtLocalIP", "127.0.0.1");
    ann.Fill("txtLocalPort", "21401");
    ann.Click("frmServer/cmdOK");

    const Wanted offer("QMessageBox/*/QPushButton", "&Yes");
    ASSERT_TRUE(WaitUntil([&] { return ann.See(offer).Active; }));
    const QString found = ann.Ask("xdotool", {"search", "--onlyvisible", "--name", "^Server Started$"});
    // xdotool prints the window's number in decimal and xprop in hexadecimal, so 4194311 has to
    // become 400007 before the two compare.
    const QString window = QString::number(found.toLongLong(), 16);
    const QString stacking = ann.Ask("xprop", {"-root", "_NET_CLIENT_LIST_STACKING"});
    // The stacking list runs from bottom to top, so its last entry is the window in front.
    EXPECT_TRUE(stacking.endsWith("0x" + window)) << stacking.toStdString() << " " << window.toStdString();
    // A task bar leaves out the windows that belong to another.
    EXPECT_THAT(ann.Ask("xprop", {"-id", "0x" + window, "WM_TRANSIENT_FOR"}), HasText("not found"));
    ann.Click({"QMessageBox/*/QPushButton", "&No"});
}

TEST(Chat, AGameIsStartedFoundJoinedAndAdministered)
{
    const NgIrcd network;
    Desktop ann;
    Desktop bob;
    WebServer web;
    SettingsStore annsSettings(ann.SettingsPath());
    web.AnnounceLoopback(annsSettings);
    EnterChat(ann, network, "Ann");
    EnterChat(bob, network, "Bob");

    ChooseServerCommand(ann, "mnuServerStart");
    ann.Fill("txtLocalPort", "21101");
    ann.Click("frmServerStart/*/cmdOK");
    ann.Click({"QMessageBox/*/QPushButton", "&Yes"});
    ann.See({"lvServers/cell", "Connected"});

    ChooseServerCommand(ann, "mnuServerAdvertiseNOW");
    // The pattern leaves the end of the port open, so a server on 21102 in place of 21101 is found
    // as well.
    bob.See({"frmMDIChannel/*/txtIncoming", ".*Serving > .*Port:211.*"});
    ChooseServerCommand(bob, "mnuServersGetPublic");
    bob.DoubleClick({"lvServers/cell", ".*211\\d\\d.*"});
    bob.See({"txtStatus", ".*[Cc]onnected.*"});

    ann.RightClick({"lvServers/cell", "Connected"});
    ann.Choose({"mnuServerListUsers"});
    const Wanted bobsRow("lvPlayers/cell", "Bob");
    // Refreshing inside the wait finds Bob even when the first list was fetched before he was on
    // it.
    ASSERT_TRUE(WaitUntil([&] {
        ann.Click("frmUsers/cmdRefresh");
        return ann.Shows(bobsRow);
    }));
    ann.RightClick(bobsRow);
    ann.Choose({"mnuUsersKick"});
    bob.See({"richChat", ".*connection to the server has ended.*"});
    ann.SeeNo(bobsRow);
}
