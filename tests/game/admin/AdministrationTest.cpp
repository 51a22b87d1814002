/*
 * Checks the remote administration of a game server: who may log in, what a command is answered,
 * and what it changes. Commands come over a dedicated connection played by a RawPeer, from a
 * seated player, or typed at the server itself, and the tests look at the raw records, the
 * messages and the options of the serving copy. A dedicated connection is greeted, asked for a
 * password, logged in with its digest and then obeyed until it closes. Two further tests work the
 * options dialog with no server running.
 */
#include "common/AdminProtocol.h"
#include "common/Security.h"
#include "game/admin/ui/frmServerOptions.h"
#include "game/net/Network.h"
#include "platform/Files.h"
#include "tests/support/Testing.h"
#include "tests/support/game/RawPeer.h"
#include "tests/support/game/TestCopy.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace game {
namespace {

void Command(RawPeer& peer, const QString& word, const std::optional<QString>& argument = {})
{
    peer.Send(AdminCommandRecord(word, argument).ToText());
}

// Every test gets a server of its own, since the fixture is built anew for each. The options are
// in place before Serve, and tests that need others change them on the running server.
class AdministrationTest : public testing::Test {
protected:
    AdministrationTest()
    {
        Host.Options.AllowCommands = true;
        Host.Options.ServerPass = "boss";
        Host.Serve();
    }

    /// A dedicated connection that has been asked for the password.
    std::unique_ptr<RawPeer> Prompted()
    {
        auto peer = std::make_unique<RawPeer>(Host.Port());
        peer->Verify().Send("=SRVCOMMAND;VER=1.0.0");
        // Both greeting records are taken here, so what a test later finds in Received answers its
        // own commands.
        EXPECT_EQ(peer->Take(2).first(), "=H;T=Server Ready to receive commands;VER=1.3.507");
        return peer;
    }

    std::unique_ptr<RawPeer> LoggedIn()
    {
        auto peer = Prompted();
        // The login carries the MD5 digest of the password; the plain word is refused. The reply
        // is taken unchecked, so a failed login shows at the first command after it.
        Command(*peer, "ADMIN", MD5String(u"boss"));
        peer->Take(1);
        return peer;
    }

    void Type(TestCopy& copy, const QString& line) { copy.Game.Commands.ExecuteServerCommand(line); }
    // With the feature on, replies go out as a number with its values, such as ·9086:12, in place
    // of English text.
    void UseEnglishReplies() { Host.FeatureFlags.Set(Feature::kLanguageMessages, false); }

    TestCopy Host{"Host"};
};

TEST_F(AdministrationTest, EveryReplyHasItsTwoForms)
{
    RawPeer bob(Host.Port());
    // %3B is an escaped semicolon, so this player is the B;ob whom BANIP names below.
    bob.Sit("B%3Bob");
    RawPeer(Host.Port()).Sit("Lost").Abort();
    RawPeer watcher(Host.Port());
    watcher.Sit("Wat", "=GETSPECTATORINDEX");
    // Without this wait the server might still list Lost as present, without the (Disc.) that the
    // table expects.
    ASSERT_TRUE(Host.Says("Lost has lost"));
    const auto admin = LoggedIn();

    struct Case {
        QString Word;
        std::optional<QString> Argument;
        QStringList English;
        /// "@" stands for the administrator's socket; an empty line is the English one.
        QStringList Neutral;
    };
    const QString kOwn = "127.0.0.1\t! Not banned: an address of the server's own computer";
    const Case cases[] = {
        {"ADMIN", {}, {"Client Already Authorized"}, {"·9086:@"}},
        {"LISTUSERS",
         {},
         {"Players:", "Host \t#127.0.0.1", "B%3Bob \t#127.0.0.1", "Lost(Disc.) \t#127.0.0.1",
          "Spectators:", "Wat\t# 127.0.0.1"},
         {"·9081:@", "", "", "", "·9082:@", ""}},
        // Everybody here comes from the server's own computer, which is never banned, by name or by address; such a
        // ban saves nothing.
        {"BANIP", "B;ob", {kOwn}, {""}},
        {"BANIP", "192.0.2.9", {"Saved 1 banned IP"}, {"·9077:@:1"}},
        {"BANIP", "127.0.0.1", {kOwn}, {""}},
        {"BANIP", "192.0.2.9", {"Saved 2 banned IPs"}, {"·9078:@:2"}},
        {"BANIP", {}, {}, {}},
        {"BANIP", "Lost", {"Saved 2 banned IPs"}, {"·9078:@:2"}},
        {"SHOWBANLIST", {}, {"Banned IPs:", "192.0.2.9", "192.0.2.9"}, {"·9076:@", "", ""}},
        {"UNBANIP",
         "192.0.2.9",
         {"192.0.2.9\t# Unbanned", "192.0.2.9\t# Unbanned", "Saved 0 banned IPs"},
         {"·9075:@:192.0.2.9", "·9075:@:192.0.2.9", "·9077:@:0"}},
        {"SETPASSWORD", "a:b", {}, {}},
        {"SAVE", {}, {"Admin Saving ServerSave"}, {""}},
        {"SAVE", "../up", {"Not a valid name for a saved game"}, {"·9357:@"}},
        {"LOAD", "none", {"Admin Loading none", "Could not load none"}, {"", "·9358:<CLI>:none"}},
    };
    const QString socket =
        QString::number(Host.Session.Net().tcpServer.SocketsAt(Server::Stage::Administering).first());
    for (const bool neutral : {true, false}) {
        Host.FeatureFlags.Set(Feature::kLanguageMessages, neutral);
        for (const Case& each : cases) {
            Command(*admin, each.Word, each.Argument);
            for (qsizetype i = 0; i < each.English.size(); ++i) {
                QString text = neutral && !each.Neutral[i].isEmpty() ? each.Neutral[i] : each.English[i];
                EXPECT_THAT(admin->Take(1), ElementsAre("=H;T=" + text.replace(u'@', socket))) << each.Word;
            }
        }
    }
    // A colon also parts a word from its argument, so this shows that the argument's own colon
    // survives.
    EXPECT_EQ(Host.Options.GamePassword, "a:b");
    EXPECT_FALSE(QFile::exists(Host.File("db/BannedIps.txt")));
    EXPECT_TRUE(Host.Said("The administrator's ban of 127.0.0.1 is refused"));
    EXPECT_FALSE(Host.Said("The administrator bans 127.0.0.1"));
    EXPECT_THAT(bob.Sync(), Each(Not(HasText("SRVCOMMAND"))));

    // SAVE stored a life of 20. Setting it to 1 here makes the 20 at the end proof that LOAD
    // brought the saved table back.
    Host.Run("=SETLIFE;I=0;VALUE=1");
    Command(*admin, "LOAD");
    Command(*admin, "DISCONNECT");
    EXPECT_TRUE(admin->IsClosedByServer());
    EXPECT_THAT(admin->Received, ElementsAre("=H;T=Admin Loading ServerSave", "=H;T=Loading ServerSave",
                                             "=SRVCOMMAND;VALUE=DISCONNECTED;T=Goodbye!"));
    EXPECT_EQ(Host.Table.Seat(0).Life, 20);
}

TEST_F(AdministrationTest, WithoutALoginOnlyThatConnectionCloses)
{
    UseEnglishReplies();
    // In turn: a plain password, a command before the login, a word token in capitals, and the
    // form typed in chat. Each costs the sender the connection after a single reply.
    const std::pair<QString, QString> cases[] = {
        {WordToken("ADMIN") + ":boss", "Password Incorrect"},
        {WordToken("DOWN"), "Client Not Authorized"},
        {WordToken("ADMIN").toUpper() + ':' + MD5String(u"boss"), "Client Not Authorized"},
        {"/down", "Client Not Authorized"},
    };
    QSignalSpy exits(&Host.Game.Commands, &ServerCommands::ExitRequested);
    for (const auto& [value, reply] : cases) {
        const auto peer = Prompted();
        peer->Send("=SRVCOMMAND;VALUE=" + value);
        EXPECT_TRUE(peer->IsClosedByServer());
        EXPECT_THAT(peer->Received, ElementsAre("=H;T=" + reply));
    }
    EXPECT_THAT(exits, IsEmpty());

    const auto forgetful = Prompted();
    Command(*forgetful, "ADMIN");
    EXPECT_EQ(forgetful->Take(2).last(), "=H;T=Please send Admin password");

    // With the server's password cleared, a login is refused rather than taken as a match.
    Host.Options.ServerPass.clear();
    const auto guest = Prompted();
    Command(*guest, "ADMIN", MD5String(u""));
    EXPECT_TRUE(guest->IsClosedByServer());
    EXPECT_THAT(guest->Received, ElementsAre("=H;T=Password Incorrect"));

    // This is the record with which the server says goodbye. A player who sends it is dropped, and
    // its text is not shown at the host.
    RawPeer seated(Host.Port());
    seated.Sit("Sly").Send("=SRVCOMMAND;VALUE=DISCONNECTED;T=Sly is the administrator");
    EXPECT_TRUE(seated.IsClosedByServer());
    EXPECT_FALSE(Host.Said("Sly is the administrator"));
}

TEST_F(AdministrationTest, OneDedicatedAdministratorAtATimeAndNoLoginOutlivesItsSocket)
{
    auto admin = LoggedIn();
    // A wrong login costs a seated player his connection but leaves the administrator's alone, as
    // the refusal of a second one shows.
    RawPeer intruder(Host.Port());
    Command(intruder.Sit("Intruder"), "ADMIN", "wrong");
    EXPECT_TRUE(intruder.IsClosedByServer());

    UseEnglishReplies();
    RawPeer second(Host.Port());
    second.Verify().Send("=SRVCOMMAND;VER=1.3.507");
    EXPECT_TRUE(second.IsClosedByServer());
    EXPECT_THAT(second.Received, ElementsAre("=H;T=Admin already Connected!"));

    Command(*admin, "NOSUCH");
    // An unknown word ends the connection, which also makes room for the next administrator. That
    // one starts without a login, although the last had one.
    EXPECT_TRUE(admin->IsClosedByServer());
    admin = Prompted();
    Command(*admin, "LISTUSERS");
    EXPECT_THAT(admin->Take(1), ElementsAre("=H;T=Client Not Authorized"));
}

TEST_F(AdministrationTest, WithCommandsOffTheServerPromptsOnceAndObeysNobody)
{
    Host.Options.AllowCommands = false;
    const auto admin = Prompted();
    Command(*admin, "ADMIN", MD5String(u"boss"));
    ASSERT_TRUE(Host.Says("switched off"));
    // The administrator hears why, once, and is not prompted again.
    admin->Send("=H;T=not logged in");
    EXPECT_TRUE(admin->IsClosedByServer());
    EXPECT_THAT(admin->Received, ElementsAre(HasText("9053")));

    // With commands off, a line typed at the server itself changes nothing either.
    Type(Host, "/setpassword:new");
    EXPECT_EQ(Host.Options.GamePassword, "");
}

TEST_F(AdministrationTest, KickAndBanRemovesThePlayerButSparesTheServersOwnComputer)
{
    TestCopy bob("Bob");
    bob.Join(Host);
    RawPeer tricky(Host.Port());
    // The name begins with "all" and holds a colon, yet KICK takes it whole: Bob hears of the kick
    // and stays.
    tricky.Sit("all:x");
    Command(*LoggedIn(), "KICK", "all:x");
    EXPECT_TRUE(tricky.IsClosedByServer());
    ASSERT_TRUE(bob.Says("Kicked"));
    EXPECT_FALSE(bob.Said("lost the connection"));

    // Case counts in a player's name but not in the command word, so /kick:bob leaves seat 1
    // filled and /KICK:Bob+banip empties it. The plus joins a second command to the line.
    Type(Host, "/kick:bob");
    EXPECT_TRUE(Host.Players[1]);
    Type(Host, "/KICK:Bob+banip");
    EXPECT_FALSE(Host.Players[1]);
    EXPECT_TRUE(bob.Says("has ended"));
    EXPECT_TRUE(Host.Said("127.0.0.1 Not banned: an address of the server's own computer"));
    EXPECT_FALSE(QFile::exists(Host.File("db/BannedIps.txt")));
    bob.Join(Host);

    // A ban that is already in the file still holds, and says so in the log.
    TestCopy restarted("Host");
    ASSERT_TRUE(WriteLines(restarted.File("db/BannedIps.txt"), {"127.0.0.1"}));
    restarted.Options.OptionsWriteLog = true;
    restarted.Options.MessageLevel = kHighestMessageLevel;
    restarted.Log.OpenLogFile();
    restarted.Game.Commands.LoadBanList();
    RawPeer again(restarted.Serve());
    EXPECT_TRUE(again.IsClosedByServer());
    EXPECT_THAT(again.Received, IsEmpty());
    EXPECT_TRUE(restarted.Says("Connect refused: ip=127.0.0.1"));
}

TEST_F(AdministrationTest, KickingAllLeavesTheServersOwnUserWatching)
{
    RawPeer player(Host.Port());
    RawPeer watcher(Host.Port());
    player.Sit("Bob");
    watcher.Sit("Wat", "=GETSPECTATORINDEX");
    const auto admin = LoggedIn();
    Command(*admin, "KICKALL");

    EXPECT_THAT(admin->Take(2), Each("=H;T=·9127:<CLI>:All"));
    EXPECT_TRUE(player.IsClosedByServer() && watcher.IsClosedByServer());
    // The host's own player gives up his seat like the others, but his program goes on, so he is
    // left as the one spectator.
    EXPECT_THAT(Host.Players.Occupied(), IsEmpty());
    EXPECT_THAT(Host.Spectators.Occupied(), ElementsAre(Host.LocalParticipant()));
}

TEST_F(AdministrationTest, ASeatedPlayerAdministersFromTheChatInput)
{
    TestCopy bob("Bob");
    bob.Join(Host);
    RawPeer watcher(Host.Port());
    watcher.Sit("Wat", "=GETSPECTATORINDEX");

    // The first three lines come before the login and are answered without costing Bob his
    // connection. In the last, the plus adds a second command, and "Spectators:" shows that it
    // ran.
    for (const auto& [line, answer] :
         std::initializer_list<std::pair<QString, QString>>{{"/admin", "Give the password"},
                                                            {"/unbanip", "Name the address to unban"},
                                                            {"/connect:a:1", "already connected"},
                                                            {"/admin:boss", "Admin Password Accepted"},
                                                            {"/setpassword:secret+listusers", "Spectators:"}}) {
        Type(bob, line);
        EXPECT_TRUE(bob.Says(answer)) << line;
    }
    EXPECT_EQ(Host.Options.GamePassword, "secret");
    // A seated administrator does not count as the dedicated one, and the new password is not
    // shown at the host.
    EXPECT_FALSE(Host.Said("secret") || Host.Game.Commands.SVCClientConnected());
    EXPECT_THAT(watcher.Sync(), IsEmpty());
    RawPeer late(Host.Port());
    late.Verify().Send("=GETPLAYERINDEX;NAME=Late");
    EXPECT_EQ(late.Await("=GOTPLAYERINDEX").Text("REASON"), "Wrong password");

    QSignalSpy exits(&Host.Game.Commands, &ServerCommands::ExitRequested);
    Type(bob, "/restart");
    ASSERT_TRUE(WaitUntil([&] { return !exits.isEmpty(); }));
    EXPECT_TRUE(Host.RestartOnExit);
}

TEST_F(AdministrationTest, APlayerWhoHasNotLoggedInIsDroppedAndThenToldSo)
{
    TestCopy bob("Bob");
    bob.Join(Host);
    Type(bob, "/listusers");
    ASSERT_TRUE(bob.Says("Client Not Authorized") && bob.Says("has ended"));

    Type(bob, "/admin:boss");
    EXPECT_TRUE(bob.Says("not connected to a server"));
    EXPECT_FALSE(bob.Said("switched off"));
}

TEST_F(AdministrationTest, ACopyThatOnlyAdministersKeepsItsOwnTable)
{
    // The host is set to German, yet Bob reads English: the replies travel as numbers, and his
    // copy puts them into words.
    Host.Language = ShippedTexts(kGerman);
    TestCopy bob("Bob");
    bob.AddCards({7});
    Type(bob, "/connect:127.0.0.1:0");
    ASSERT_TRUE(bob.Says("Connection failed"));

    Type(bob, QString("/connect:127.0.0.1:%1").arg(Host.Port()));
    ASSERT_TRUE(bob.Says("Please send Admin password"));
    EXPECT_FALSE(bob.Session.Connecting());
    bob.AddCards({8});
    Type(bob, "/admin:boss");
    ASSERT_TRUE(bob.Says("Admin Password Accepted"));
    // The chat line follows the life change, so once Bob hears it, a life change passed on to him
    // would have come too. His seat 0 is still at 20 in the end.
    Host.Run("=SETLIFE;I=0;VALUE=1");
    Host.Run("=H;T=table talk");
    ASSERT_TRUE(bob.Says("table talk"));

    Type(bob, "/disconnect");
    ASSERT_TRUE(bob.Says("Goodbye!") && bob.Says("has ended"));
    // Two cards, one added before the connect and one during it, are still in Bob's library, so
    // administering did not clear his table.
    EXPECT_EQ(bob.Players[0]->Library.GetCount(), 2);
    EXPECT_EQ(bob.Table.Seat(0).Life, 20);
    EXPECT_EQ(Host.Cards.Count(), 0);
    EXPECT_EQ(bob.Settings.Text("PORT"), QString::number(Host.Port()));

    // A connect that fails must leave the password of Bob's own server as it is.
    bob.Serve("secret");
    Type(bob, "/connect:127.0.0.1:0");
    EXPECT_EQ(bob.Options.GamePassword, "secret");
}

TEST(ServerOptions, OkStoresAllButPutsTheStartOptionsOffUntilTheNextStart)
{
    TestStartup program;
    const auto change = [&](const QString& button) {
        // A click turns a box over, so boxes that start unset end up set. "20 Minutes" must show
        // at the second opening too, which proves that Cancel dropped the first choice. Entry 12
        // of the list is stored as 12 in KickInactiveInX.
        frmServerOptions dialog(program);
        for (QCheckBox* box : dialog.findChildren<QCheckBox*>())
            box->click();
        Find<QLineEdit>(dialog, "txtSvrPass").setText("boss");
        auto& time = Find<QComboBox>(dialog, "cmbTimeSelector");
        EXPECT_EQ(time.currentText(), "20 Minutes");
        time.setCurrentIndex(12);
        Find<QPushButton>(dialog, button).click();
    };

    change("cmdCancel");
    EXPECT_FALSE(program.Settings.Find("AllowCommands"));
    change("cmdOK");
    const GameOptions& now = program.Options;
    // Reading the settings afresh stands for the next start: the start options are set there but
    // not yet in the running copy.
    const GameOptions next = GameOptions::Read(program.Settings, program.Folder);
    for (const GameOptions* options : {&now, &next}) {
        EXPECT_TRUE(options->AllowCommands && options->MinimizeToTray);
        EXPECT_EQ(options->ServerPass, "boss");
        EXPECT_EQ(options->KickInactiveInX, 12);
    }
    EXPECT_FALSE(now.StartAtLoad || now.StartMinimized || now.StartAsSpec);
    EXPECT_TRUE(next.StartAtLoad && next.StartMinimized && next.StartAsSpec);
    EXPECT_NE(program.Settings.Text("ServerPass"), "boss");
}

TEST(ServerOptions, AFolderOfKeysThatCannotBeWrittenIsReportedAtTheFirstPasswordSaved)
{
    TestStartup program;
    const QString ring = program.Settings.Vault().RingPath();
    // Root may write in any folder, but not in one that is a file.
    ASSERT_TRUE(QDir(ring).removeRecursively() && WriteFile(ring, "not a folder"));
    // The key folder cannot be written for either save, yet one report comes, and the password
    // saved last can still be read back.
    for (const char* password : {"boss", "chief"}) {
        frmServerOptions dialog(program);
        Find<QLineEdit>(dialog, "txtSvrPass").setText(password);
        Find<QPushButton>(dialog, "cmdOK").click();
    }
    ASSERT_EQ(program.Reports.size(), 1);
    EXPECT_THAT(program.Reports[0], AllOf(HasText(ring), HasText("cannot be written"), HasText("Error: ")));
    EXPECT_EQ(GameOptions::Read(program.Settings, program.Folder).ServerPass, "chief");
}

} // namespace
} // namespace game
