/*
 * Checks how the server directory connects, logs in and recovers, and then the functions that read
 * server replies, build commands and compose the game's command line. The link tests let the
 * directory manage a scripted server that stops at a chosen stage of the login, and wait for the
 * resulting state together with the shared ConnectBusy flag, which is set while an attempt runs.
 * The remaining tests need no connection: they pass lines and arguments straight to the code and
 * compare the results.
 */
#include "chat/servers/GameLauncher.h"
#include "chat/servers/ServerDirectory.h"
#include "chat/servers/ServerReplies.h"
#include "tests/chat/servers/ScriptedServer.h"
#include "tests/support/chat/TestGlobals.h"

#include <QSignalSpy>

using namespace testing;
using namespace std::chrono_literals;

namespace chat {
namespace {

using Stage = ScriptedServer::Stage;

struct Link : Test {
    TestGlobals globals;
    ServerDirectory directory{*globals};

    Link() { directory.AttemptLimit = 1min; }

    // Managing an address and port that are already listed gives back the same entry, so a second
    // call with another password is a new attempt on the same server. The default password holds +
    // and :, which must reach the hash unchanged.
    ServerPtr Manage(const ScriptedServer& game, const QString& password = "a+b:c")
    {
        const QString port = QString::number(game.Port());
        directory.Manage({"127.0.0.1", port, {}, password}, false);
        return globals->GameServers.At(globals->GameServers.Find("127.0.0.1", port));
    }

    // The state alone would not show that the attempt is over and the directory free for the next
    // one, so ConnectBusy must be down as well.
    [[nodiscard]] bool Reaches(const ServerPtr& server, ServerState state)
    {
        return WaitUntil([&] { return directory.StateOf(*server) == state && !globals->ConnectBusy; });
    }
};

TEST_F(Link, AServerWithoutProofGetsNoPasswordAndTheNextAttemptGoesOn)
{
    ScriptedServer impostor(globals->Proofs, Stage::FalseProof);
    ScriptedServer game(globals->Proofs);
    const ServerPtr failed = Manage(impostor);
    const ServerPtr good = Manage(game);
    // The second server was managed while the attempt on the first was still running, so it has to
    // wait for its turn.
    EXPECT_TRUE(globals->ConnectBusy);

    ASSERT_TRUE(Reaches(good, ServerState::Connected));
    EXPECT_TRUE(game.Receives("ADMIN", MD5String(u"a+b:c")));
    // The scripted server records whatever follows the AUTHENTICATE exchange, so an empty list
    // means that not even the hashed password was sent.
    EXPECT_THAT(impostor.Commands, IsEmpty());
    EXPECT_EQ(directory.StateOf(*failed), ServerState::Disconnected);
    EXPECT_EQ(failed->AdminPassword, "a+b:c");
}

TEST_F(Link, ASilentServerIsGivenUpAndReportedOnlyWhenLocal)
{
    // A silent server never begins the handshake, so this limit is what ends the attempt; the
    // fixture's minute would hold the test up.
    directory.AttemptLimit = 20ms;
    const ScriptedServer silent(globals->Proofs, Stage::Silence);
    const QSignalSpy reports(&directory, &ServerDirectory::LocalServerUnreachable);
    const ServerPtr server = Manage(silent);
    ASSERT_TRUE(Reaches(server, ServerState::Disconnected));
    EXPECT_EQ(reports.size(), 0);

    // Server and silence are the same as before; the true passed here is what brings the one
    // report.
    directory.Connect(server, true);
    ASSERT_TRUE(Reaches(server, ServerState::Disconnected));
    EXPECT_EQ(reports.size(), 1);
}

TEST_F(Link, RemovingAServerInMidAttemptLeavesItsSlotAndTurnToTheNext)
{
    ScriptedServer silent(globals->Proofs, Stage::Silence);
    ScriptedServer game(globals->Proofs);
    const ServerPtr removed = Manage(silent);
    // The attempt on the silent server is still running and has a minute to go. Removal must end
    // it, giving up both ConnectBusy and index 0, which the next server then gets.
    directory.Remove(removed);
    const ServerPtr server = Manage(game);
    ASSERT_TRUE(Reaches(server, ServerState::Connected));
    EXPECT_EQ(server->TCPClientIndex, 0);

    // The order matters: the commands share one connection, so once KICK has arrived, a DOWN
    // misdirected to the new holder of index 0 would have arrived before it.
    directory.SendServerCommand(*removed, AdminWord::Down);
    directory.SendServerCommand(*server, AdminWord::KickAll);
    ASSERT_TRUE(game.Receives("KICK", "ALL"));
    EXPECT_THAT(game.Commands, Not(Contains(AdminCommandRecord("DOWN"))));
}

TEST_F(Link, AnotherAdministratorIsBelievedOnlyBeforeTheLogin)
{
    ScriptedServer game(globals->Proofs, Stage::Handshake);
    const ServerPtr server = Manage(game, "wrong");
    // The server has proved itself but leaves the login unanswered at this stage, so the message
    // below falls before any acceptance.
    ASSERT_TRUE(WaitUntil([&] { return server->Authenticated; }));
    game.Say("·9120:0");
    ASSERT_TRUE(Reaches(server, ServerState::AdminAlreadyConnected));

    game.Last = Stage::Login;
    EXPECT_EQ(Manage(game, "right"), server);
    ASSERT_TRUE(game.Receives("ADMIN", MD5String(u"right")));
    ASSERT_TRUE(Reaches(server, ServerState::Connected));
    server->Listen = true;
    const QSignalSpy texts(&directory, &ServerDirectory::TextReceived);
    // The same claim after the login is passed on as ordinary text and leaves the state alone.
    game.Say("Admin already Connected!");
    ASSERT_TRUE(WaitUntil([&] { return texts.size() == 1; }));
    // Managing a connected server starts no attempt, even with a different password.
    Manage(game);
    EXPECT_TRUE(server->Connected);
    EXPECT_FALSE(globals->ConnectBusy);
}

TEST_F(Link, ARefusedPasswordIsSaidOnceAndHoldsUntilTheNextAttempt)
{
    ScriptedServer game(globals->Proofs, Stage::Handshake);
    const ServerPtr server = Manage(game, "wrong");
    ASSERT_TRUE(WaitUntil([&] { return server->Authenticated; }));
    server->Listen = true;
    const QSignalSpy texts(&directory, &ServerDirectory::TextReceived);
    // The refusal is followed at once by the loss of the connection, which must neither turn
    // PasswordRefused into Disconnected nor add a second text.
    game.Say("·9085");
    game.Drop();
    ASSERT_TRUE(Reaches(server, ServerState::PasswordRefused));
    EXPECT_EQ(texts.size(), 1);

    game.Last = Stage::Login;
    Manage(game, "right");
    ASSERT_TRUE(Reaches(server, ServerState::Connected));
    // After an accepted login a drop is a plain disconnection again: the old refusal no longer
    // holds.
    game.Drop();
    EXPECT_TRUE(Reaches(server, ServerState::Disconnected));
}

TEST_F(Link, ALoginLeftUnansweredIsSaidAndHoldsUntilTheNextAttempt)
{
    // What a game server does when its options forbid administration.
    ScriptedServer game(globals->Proofs, Stage::Handshake);
    const QSignalSpy texts(&directory, &ServerDirectory::TextReceived);
    // The limit runs out after the handshake, with the login unanswered. That gives
    // AdministrationOff, where a server silent from the start ends as Disconnected.
    directory.AttemptLimit = Patience(1s);
    const ServerPtr server = Manage(game);
    ASSERT_TRUE(Reaches(server, ServerState::AdministrationOff));
    ASSERT_EQ(texts.size(), 1);
    EXPECT_THAT(texts[0][1].toString(), HasText("switched off in its server options"));

    game.Last = Stage::Login;
    directory.Connect(server);
    EXPECT_TRUE(Reaches(server, ServerState::Connected));
}

TEST_F(Link, TheTimerRefreshesAndReconnectsOnlyWhenAsked)
{
    ScriptedServer game(globals->Proofs);
    const ServerPtr server = Manage(game);
    ASSERT_TRUE(game.Receives("SHOWBANLIST"));
    // Does the timer's work by hand, so the passes below count ticks and take no waiting. Clearing
    // first makes sure that a command found afterwards came from this pass.
    const auto pass = [&](int ticks) {
        game.Commands.clear();
        while (ticks-- > 0)
            directory.Tick();
    };

    pass(300);
    EXPECT_TRUE(game.Receives("LISTUSERS"));
    game.Drop();
    ASSERT_TRUE(Reaches(server, ServerState::Disconnected));
    pass(300);
    EXPECT_FALSE(globals->ConnectBusy);

    // Asks for one reconnection: within five ticks Update is back at 0 and the attempt has begun,
    // where 300 ticks without it began none.
    server->Update = 1;
    pass(5);
    EXPECT_EQ(server->Update, 0);
    EXPECT_TRUE(Reaches(server, ServerState::Connected));
}

TEST(Replies, NoNameCanFalsifyTheLists)
{
    clsServer server;
    server.Addplayer({"stale"});
    // Headings arrive as words or as numbered messages. The first one drops the stale player,
    // while "Players: x" is a name, because the line goes on with a tab and an address. Bob's chat
    // line ends the ban list, so the address after it is not taken as banned, and the last line
    // takes the fe80 address out again.
    for (const char* line : {"Players:", "Players: x \t#10.0.0.1", "a#6.6.6.6 (Disc.) \t#10.0.0.2",
                             "(Disc.) b \t#10.0.0.3", "·9082:0", "eye \t# ::1", "`Bob: \t,hello", "banned ips",
                             "1.1.1.1", "fe80::2", "3.3.3.3", "`Bob: \t,hello", "4.4.4.4", "·9075:0:fe80::2"})
        ReadListLine(server, line);

    EXPECT_THAT(server.GetPlayers(),
                ElementsAre(clsPlayer{"Players: x", "10.0.0.1", true}, clsPlayer{"a#6.6.6.6", "10.0.0.2", false},
                            clsPlayer{"(Disc.) b", "10.0.0.3", true}));
    EXPECT_THAT(server.GetSpectators(), ElementsAre(clsPlayer{"eye ", "::1", true}));
    EXPECT_THAT(server.GetBannedIPs(), ElementsAre("1.1.1.1", "3.3.3.3"));
}

TEST(Replies, ABanIsKnownRefusedByTheFormOfItsLineInAnyLanguage)
{
    // What counts is an address before the tab and a colon in the words after it. "Banned" has no
    // colon, the colons of fe80::2 stand before the tab, and Bob is no address.
    const std::pair<const char*, bool> lines[] = {
        {"127.0.0.1\t! Not banned: an address of the server's own computer", true},
        {"::1\t! Nicht gesperrt: eine Adresse des Server-Rechners", true},
        {"10.0.0.2\t! Not banned: the ban list is busy", true},
        {"10.0.0.2\t! Banned", false},
        {"fe80::2\t! gesperrt", false},
        {"Bob\t! Not banned: a name", false},
        {"`Bob: 10.0.0.2\t! Not banned: x", false},
    };
    for (const auto& [line, refusal] : lines)
        EXPECT_EQ(IsBanRefusal(QString::fromUtf8(line)), refusal) << line;
}

TEST(Commands, AnArgumentStaysAnArgument)
{
    // The signs ; and = would start a new field in the record, so they are escaped: "x+down;T=1"
    // stays one value and adds no field T.
    EXPECT_EQ(ServerCommandRecord(AdminWord::Kick, "x+down;T=1")->ToText(),
              "=SRVCOMMAND;VALUE=" + MD5String(u"KICK") + ":x+down%3BT%3D1");
    // An empty argument still leaves the colon, which tells it from no argument at all, as with
    // Save.
    EXPECT_EQ(ServerCommandRecord(AdminWord::SetPassword, "")->Text("VALUE"), MD5String(u"SETPASSWORD") + u':');
    EXPECT_EQ(ServerCommandRecord(AdminWord::Save)->Text("VALUE"), MD5String(u"SAVE"));
    EXPECT_EQ(ServerCommandRecord(AdminWord::Admin), std::nullopt);
}

TEST(Launcher, WritesTheGamesCommandLine)
{
    EXPECT_EQ(ServeArguments({"3", "2000", "p w", "ap"}).join(u'|'),
              "-Serve|p w|-Admin|ap|-StartPort|2000|-Instances|3|-Min|-SPECTATE");
    // A count that is no number and fields left empty drop their switches altogether.
    EXPECT_EQ(ServeArguments({"many", "", "", ""}).join(u'|'), "-Serve|-Min|-SPECTATE");

    clsServer server;
    server.IpAddress = "h";
    server.Port = "1001";
    EXPECT_EQ(JoinArguments(server, JoinAs::Player).join(u'|'), "-Connect|h:1001");
    server.Password = "x";
    EXPECT_EQ(JoinArguments(server, JoinAs::Spectator).join(u'|'), "-Connect|h:1001:x|-spectate");
}

TEST(Launcher, RefusesWhatWouldBecomeASwitchAndReportsAMissingGame)
{
    TestGlobals globals;
    GameLauncher launcher(*globals);
    // As a password, -DIR would follow -Serve on the command line and look like a switch. The
    // refused settings are not remembered either: the port stays 1001 and does not become 2000.
    EXPECT_THAT(launcher.StartServers({"1", "2000", "-DIR", "ap"}).Error(), HasText("must not begin"));
    EXPECT_EQ(launcher.LastStart().Port, "1001");
    const auto server = std::make_shared<clsServer>();
    server->IpAddress = "-SERVE";
    EXPECT_THAT(launcher.Join(server, JoinAs::Player).Error(), HasText("must not begin"));

    // These settings pass the check, so they are remembered although there is no game to start.
    EXPECT_THAT(launcher.StartServers({"1", "2000", "pw", ""}).Error(), HasText("could not be started"));
    EXPECT_EQ(launcher.LastStart().Password, "pw");
    EXPECT_EQ(launcher.LastStart().AdminPassword, "");
}

} // namespace
} // namespace chat
