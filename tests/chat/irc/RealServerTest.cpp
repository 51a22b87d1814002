/*
 * Runs the chat client against real ngIRCd and InspIRCd processes and checks what users see, what
 * the client stores and what goes over the wire. A TestChatter is a whole client with its windows,
 * prompts and settings, while an IrcPeer sends and receives plain protocol lines and so shows
 * exactly what the client sent. Replies arrive at their own time, so tests wait for a visible
 * effect before they read state that depends on it. Steps within a test build on one another: a
 * nick, ban or password set early is what a later step relies on.
 */
#include "chat/irc/commands/ChannelOptions.h"
#include "chat/irc/protocol/MessageSplitter.h"
#include "platform/Files.h"
#include "tests/chat/irc/ScriptedSession.h"
#include "tests/support/IrcServers.h"

#include <QRegularExpression>
#include <QSignalSpy>

using namespace chat;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Alice, who is the operator, and Bob in one channel of a real server.
class TwoUsers : public testing::TestWithParam<std::string> {
protected:
    // A fatal failure in here keeps the test body from running, so the tests may use both channel
    // pointers without checking them.
    void SetUp() override
    {
        if (GetParam() == "ngIRCd")
            Network = std::make_unique<NgIrcd>();
        else
            Network = std::make_unique<InspIrcd>();
        Alice.Connect(Network->Port());
        Bob.Connect(Network->Port());
        // Alice joins first because a server makes whoever creates a channel its operator; the
        // other way round the lists would read "@bob".
        AtAlice = &Alice.Join("#table");
        AtBob = &Bob.Join("#table");
        ASSERT_TRUE(BothList({"@alice", "bob"}));
    }

    // Polls until both clients show exactly these names, with their prefixes and in this order, at
    // the same moment. A true result therefore also means that both clients have handled the
    // change that led there.
    bool BothList(const QStringList& names) const
    {
        return WaitUntil(
            [&] { return AtAlice->ChatParticipants.Names() == names && AtBob->ChatParticipants.Names() == names; });
    }

    // Declared before the two clients, so it is destroyed after them and they never outlive their
    // server.
    std::unique_ptr<IrcNetwork> Network;
    TestChatter Alice{"alice"};
    TestChatter Bob{"bob"};
    // Neither pointer owns its conversation. Tests stop using AtBob once they have closed its
    // window.
    ChannelConversation* AtAlice = nullptr;
    ChannelConversation* AtBob = nullptr;
};

} // namespace

// Runs the suite's tests once per server. The second argument makes the server's name the end of
// the test's name, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(On, TwoUsers, testing::Values("ngIRCd", "InspIRCd"),
                         [](const auto& info) { return info.param; });

TEST_P(TwoUsers, TalkChangeNickAndLeave)
{
    EXPECT_EQ(Alice.Session.Windows.Channels().size(), 1);
    EXPECT_EQ(Alice.Globals->OwnHost, "127.0.0.1");

    Alice.Type("Grüße: 5 €", AtAlice);
    EXPECT_TRUE(Bob.Sees("#table", "<@alice> Grüße: 5 €"));
    Bob.Type("/msg alice psst", AtBob);
    EXPECT_TRUE(Alice.Sees("bob", "<bob> psst"));
    Alice.Client.Commands().RequestCtcp("bob", "PING");
    EXPECT_TRUE(Alice.Sees(TestChatter::kStatus, "Ping to bob"));
    // The 2 in the expected row counts both users of the channel.
    Bob.Type("/list");
    EXPECT_TRUE(Bob.Sees("Channel List", "#table\t2\t:"));

    Bob.Type("/nick rob");
    EXPECT_TRUE(BothList({"@alice", "rob"}));
    // Needs no wait of its own: BothList has just seen the new nick in Bob's own list.
    EXPECT_EQ(Bob.Globals->Settings.PlayerName, "rob");

    // Closing the window is what makes Bob leave the channel, as Alice's line shows.
    Bob.Session.Windows.Close(*AtBob);
    EXPECT_TRUE(Alice.Sees("#table", "*** rob has left #table"));
    // Bob is alone in #other and so its operator, hence "@rob". Alice is not in it, so the answer
    // to her /names goes to the status window with the channel's name in front.
    Bob.Join("#other");
    Alice.Type("/names #other");
    EXPECT_TRUE(Alice.Sees(TestChatter::kStatus, "#other: @rob"));
    EXPECT_TRUE(Alice.Sees(TestChatter::kStatus, "#other: End of"));
    // A server reports a quit to those who share a channel with the user, so Bob must be back in
    // #table for Alice to hear of his.
    Bob.Join("#table");
    // The same click that connects also disconnects when there is a connection.
    Bob.Client.FileConnect_Click();
    EXPECT_TRUE(Alice.Sees("rob", "*** rob Has Disconnected"));
    EXPECT_TRUE(Bob.Sees(TestChatter::kStatus, "*** Disconnected"));
    EXPECT_EQ(AtAlice->ChatParticipants.Names(), QStringList{"@alice"});
}

TEST_P(TwoUsers, TodaysClientsAreReadAndReadUsRight)
{
    IrcPeer carol(*Network, "carol");
    carol.Send("JOIN #table");
    ASSERT_TRUE(BothList({"@alice", "bob", "carol"}));
    carol.Send("PRIVMSG #table :café € ✓ 日本 naïve");
    // The bytes E9 and 80 are é and € in code page 1252. E9 followed by a blank is not valid
    // UTF-8, so the whole line is read by the code page, though the line before it was UTF-8.
    carol.SendBytes("PRIVMSG #table :an older client's caf\xE9 \x80");
    EXPECT_TRUE(Alice.Sees("#table", "<carol> café € ✓ 日本 naïve"));
    EXPECT_TRUE(Bob.Sees("#table", "<carol> an older client's café €"));
    Alice.Type("café € ✓ 日本 naïve", AtAlice);
    EXPECT_TRUE(carol.Receives("PRIVMSG #table :café € ✓ 日本 naïve"));

    // 55 times 11 characters less the last blank is 604, more than the 512 bytes of one IRC line
    // but less than two lines can hold.
    const QString typed = QString("0123456789 ").repeated(55).trimmed();
    Alice.Type(typed, AtAlice);
    const auto said = [&carol] { return carol.Received(":alice!").filter("0123456789 0123"); };
    ASSERT_TRUE(WaitUntil([&] { return said().size() == 2; }));
    // The pieces are joined with nothing between them: the blank at the cut opens the second
    // piece, so the text must come out unchanged.
    EXPECT_EQ(said()[0].section(" :", 1) + said()[1].section(" :", 1), typed);
    EXPECT_TRUE(Bob.Sees("#table", "<@alice> " + said()[1].section(" :", 1)));

    for (int request = 0; request < 300; ++request)
        carol.Send("PRIVMSG alice :\001VERSION\001");
    // The server passes on one sender's lines in order, so once Alice shows this one she has read
    // the requests before it.
    carol.Send("PRIVMSG #table :still here");
    EXPECT_TRUE(Alice.Sees("#table", "<carol> still here"));
    Alice.Type("and so am I", AtAlice);
    EXPECT_TRUE(carol.Receives("PRIVMSG #table :and so am I"));
    EXPECT_TRUE(carol.Receives("VERSION Tavrune Chat"));
    // Of 300 requests, one to five may be answered. The wait above makes sure that the first
    // answer is in before they are counted.
    EXPECT_THAT(carol.Received("VERSION Tavrune Chat"),
                testing::SizeIs(testing::AllOf(testing::Gt(0), testing::Lt(6))));
}

TEST_P(TwoUsers, AnOperatorRunsTheChannel)
{
    NameListCommands& commands = Alice.Client.Commands();
    commands.ToggleVoice(*AtAlice, "bob");
    EXPECT_TRUE(BothList({"@alice", "+bob"}));
    // A name shows its highest rank, so "@" hides the voice given before. When the operator rank
    // goes again, "+bob" shows that the voice was kept.
    commands.ToggleOperator(*AtAlice, "bob");
    EXPECT_TRUE(BothList({"@alice", "@bob"}));
    commands.ToggleOperator(*AtAlice, "bob");
    EXPECT_TRUE(BothList({"@alice", "+bob"}));

    const ChannelOptions wanted{.Topic = "\002Sealed\002 at: 8", .Modes = "tklm", .Key = "door", .Limit = "9"};
    Alice.Session.Connection.SendLines(OptionCommands("#table", OptionsOf(*AtAlice), wanted, Alice.Session.Modes));
    // Topic, key and limit are read as soon as m shows at Bob's, so they must have reached him by
    // then.
    EXPECT_TRUE(WaitUntil([this] { return AtBob->Modes.contains(u'm'); }));
    EXPECT_EQ(std::tuple(AtBob->Topic(), AtBob->Key, AtBob->Limit), std::tuple(wanted.Topic, "door", 9));

    commands.BanAndKick(*AtAlice, "bob");
    EXPECT_TRUE(Bob.Sees("#table", "*** @alice Kicked bob #table("));
    // A kick leaves the window open in the state NotJoined. It is closed next so that the check
    // after the refused /join can show that no new window was opened.
    EXPECT_EQ(Bob.Session.Windows.StateOf("#table"), JoinState::NotJoined);
    Bob.Session.Windows.Close(*AtBob);
    // The right key is given, so the refusal comes from the ban and not from mode k.
    Bob.Type("/join #table door");
    EXPECT_TRUE(Bob.Sees(TestChatter::kStatus, "#table: Cannot join channel"));
    EXPECT_FALSE(Bob.Session.Windows.FindChannel("#table"));

    // Emptied first, so that an entry in it can only come from the server's answer. "+b" without a
    // mask asks for the list and changes nothing.
    AtAlice->BanList.clear();
    Alice.Type("/mode #table +b");
    ASSERT_TRUE(WaitUntil([this] { return !AtAlice->BanList.isEmpty(); }));
    const Ban ban = AtAlice->BanList.first();
    EXPECT_EQ(std::tuple(ban.Mask, ban.Setter.left(5), ban.Time.has_value()), std::tuple("*!*@*.0.0.1", "alice", true));
}

TEST_P(TwoUsers, WhatIsSaidOfAnotherChannelShowsItsData)
{
    Alice.Join("#other");
    Alice.Type("/topic #other :sea views");
    Alice.Type("/mode #other +b *!*@bad.invalid");
    // The topic was sent before the ban, so once the ban shows, both are in place before Bob asks
    // about them.
    ASSERT_TRUE(Alice.Sees("#other", "*!*@bad.invalid"));
    // Without further arguments these three ask for the modes, the bans and the topic. Bob is not
    // in #other, so the answers belong in his status window.
    for (const char* line : {"/mode #other", "/mode #other +b", "/topic #other"})
        Bob.Type(line);
    EXPECT_TRUE(Bob.Sees(TestChatter::kStatus, "#other: Modes are +"));
    EXPECT_TRUE(Bob.Sees(TestChatter::kStatus, "#other: Created "));
    if (GetParam() == "ngIRCd") {
        // It tells only members the channel's bans and topic.
        EXPECT_TRUE(Bob.Sees(TestChatter::kStatus, "#other: You are not on that channel"));
    } else {
        EXPECT_TRUE(Bob.Sees(TestChatter::kStatus, "#other: Ban *!*@bad.invalid set by alice"));
        EXPECT_TRUE(Bob.Sees(TestChatter::kStatus, "#other: sea views"));
        EXPECT_TRUE(Bob.Sees(TestChatter::kStatus, "#other: Topic set by alice"));
    }
    // The channel's creation reads as a time where we are in it too.
    Alice.Type("/mode #other");
    // Must be fatal, because first() below needs a line to be there.
    ASSERT_TRUE(Alice.Sees("#other", "#other: Created "));
    // Matches a creation time left as the bare number of seconds that the server sends.
    const QRegularExpression raw("Created \\d+$");
    EXPECT_FALSE(Alice.Lines("#other").filter("Created ").first().contains(raw));
    EXPECT_FALSE(Bob.Lines(TestChatter::kStatus).filter("Created ").first().contains(raw));
}

TEST_P(TwoUsers, FindAndOfferGameServers)
{
    // More than one line can hold.
    constexpr int kPublicServers = 30;
    for (int port = 1; port <= kPublicServers; ++port)
        ListServer(*Alice.Globals, "localhost", QString::number(2000 + port), {}, "boss");
    // This one has a game password, so it must not be among the 30 that Bob gets by asking; he
    // learns of it from the invitation.
    const ServerPtr secret = ListServer(*Alice.Globals, "table.invalid", "1001", "game", "boss");
    const QSignalSpy learned(&Bob.Client, &IrcClient::ServerLearned);
    const QSignalSpy links(&Bob.Client, &IrcClient::ConnectServer);
    const GameServerList& known = Bob.Globals->GameServers;

    Bob.Client.AskForServers();
    Bob.Tick();
    ASSERT_TRUE(WaitUntil([&] { return learned.size() == kPublicServers; }));
    EXPECT_EQ(known.All().last()->Address(), "127.0.0.1:2030");

    Alice.Client.Offer().Make(ServerOffer::Kind::Invite, *secret, *AtAlice, "bob");
    EXPECT_EQ(Bob.Question(), "alice is Inviting you to a Match, Accept the invitiaion?");
    Bob.Session.Prompts.Accept();
    ASSERT_TRUE(WaitUntil([&] { return learned.size() > kPublicServers; }));
    const ServerPtr offered = known.All().last();
    // An invitation carries the game password but not the admin password.
    EXPECT_EQ(std::tuple(offered->Password, offered->AdminPassword), std::tuple("game", ""));

    Alice.Client.Offer().Make(ServerOffer::Kind::Admin, *secret, *AtAlice, "bob");
    EXPECT_THAT(Bob.Question(), HasText("Admin access"));
    Bob.Session.Prompts.Accept();
    ASSERT_TRUE(WaitUntil([&] { return links.size() == 1; }));
    // The signal gives an index into the list. It must lead to the very entry from the invitation,
    // now with the admin password added, and not to a second one for the same address.
    EXPECT_EQ(known.At(links[0][0].toInt()), offered);
    EXPECT_EQ(offered->AdminPassword, "boss");
}

/// A server with the flood limits that it ships with, and a user of today in its channel.
class ShippedLimits : public testing::TestWithParam<std::string> {};

INSTANTIATE_TEST_SUITE_P(On, ShippedLimits, testing::Values("ngIRCd", "InspIRCd"),
                         [](const auto& info) { return info.param; });

TEST_P(ShippedLimits, ALongLineReadsBackWholeWithTheBlanksAtItsCuts)
{
    std::unique_ptr<IrcNetwork> network;
    if (GetParam() == "ngIRCd")
        network = std::make_unique<NgIrcd>(FloodLimits::AsShipped);
    else
        network = std::make_unique<InspIrcd>(FloodLimits::AsShipped);
    TestChatter alice("alice");
    alice.Connect(network->Port());
    ChannelConversation& channel = alice.Join("#table");
    IrcPeer carol(*network, "carol");
    carol.Send("JOIN #table");
    ASSERT_TRUE(WaitUntil([&] { return channel.ChatParticipants.Names() == QStringList({"@alice", "carol"}); }));

    // Every cut falls at a blank, some at two.
    QString typed;
    // The length is counted in bytes, as the line limit is. Word 0 takes 11 bytes (café 5, digit
    // 1, ✓ 3, two blanks), word 1 takes 10. The loop stops after word 89 at 1010 bytes, and the
    // chop removes its single blank, so no blank ends the text.
    for (int word = 0; Utf8Size(typed) < 1000; ++word)
        typed += "café" + QString::number(word) + (word % 3 == 0 ? "✓  " : "✓ ");
    typed.chop(1);
    alice.Type(typed, &channel);
    const auto said = [&carol] { return carol.Received(":alice!").filter(" PRIVMSG #table :"); };
    ASSERT_TRUE(WaitUntil([&] { return said().size() == 3; }));
    QString joined;
    // Takes all that follows the first " :", so blanks that open a piece are kept; a blank lost at
    // a cut would make the texts differ.
    for (const QString& line : said())
        joined += line.section(" :", 1);
    EXPECT_EQ(joined, typed);
}

class RealServices : public testing::TestWithParam<std::string> {};

INSTANTIATE_TEST_SUITE_P(On, RealServices, testing::Values("ngIRCd", "InspIRCd"),
                         [](const auto& info) { return info.param; });

TEST_P(RealServices, NickServRegistersAndLaterIdentifies)
{
    std::unique_ptr<IrcNetwork> network;
    // Plain ngIRCd runs without services, while InspIrcd brings them along.
    if (GetParam() == "ngIRCd")
        network = std::make_unique<NgIrcdWithServices>();
    else
        network = std::make_unique<InspIrcd>();
    TestChatter alice("alice");
    ChatSettings& settings = alice.Globals->Settings;
    settings.ChatPassword = "opensesame";
    settings.Email = "alice@test.invalid";
    alice.Connect(network->Port());
    // The service's complaint spells out the command, which is the cue to register.
    alice.Type("/msg NickServ register");
    ASSERT_TRUE(alice.Sees("NickServ", "is now registered"));

    alice.Client.FileConnect_Click();
    ASSERT_TRUE(alice.Sees(TestChatter::kStatus, "*** Disconnected"));
    // Changed while disconnected, so that the next connection identifies with a wrong password.
    settings.ChatPassword = "forgotten";
    alice.Connect(network->Port());
    // A password typed in answer is kept once the service takes it, and only then.
    const auto stored = [&alice] { return alice.Globals->ChatKey().Password("ChatPassword"); };
    ASSERT_THAT(alice.Question(), HasText("The Password You entered was incorrect"));
    alice.Session.Prompts.Accept("mistyped");
    // One complaint is for "forgotten" and the second for "mistyped". Waiting for both means that
    // the question below is the new one, not the one just answered.
    ASSERT_TRUE(WaitUntil([&alice] { return alice.Lines("NickServ").filter("Invalid password").size() == 2; }));
    ASSERT_THAT(alice.Question(), HasText("The Password You entered was incorrect"));
    EXPECT_EQ(stored(), "");
    alice.Session.Prompts.Accept("opensesame");
    EXPECT_TRUE(alice.Sees("NickServ", "You are now identified"));
    EXPECT_EQ(stored(), "opensesame");

    // With the right password, without a word.
    alice.Client.FileConnect_Click();
    ASSERT_TRUE(WaitUntil([&alice] { return !alice.Client.IsConnected(); }));
    alice.Connect(network->Port());
    // The first of the two lines dates from the answered prompt, the second from this connection.
    EXPECT_TRUE(WaitUntil([&alice] { return alice.Lines("NickServ").filter("You are now identified").size() == 2; }));
    EXPECT_FALSE(alice.Session.Prompts.Current());

    // Reads the file afresh at each call and gives an empty text if it can't be read, so the wait
    // below goes on until the log is written.
    const auto log = [&alice] { return ReadTextFile(alice.Globals.Files.File("PM_NickServ.log")).ValueOr({}); };
    EXPECT_TRUE(WaitUntil([&log] { return log().contains("You are now identified"); }));
    EXPECT_FALSE((log() + alice.Lines("NickServ").join(u' ')).contains("opensesame"));
    // Asking the server who NickServ is shows nothing.
    const QStringList status = alice.Lines(TestChatter::kStatus);
    EXPECT_THAT(status.filter("Nickname Services") + status.filter("WHOIS"), IsEmpty());
}

TEST(RealNickServ, AClientThatTakesTheNickWhereThereIsNoServiceGetsNoPassword)
{
    // There are no services here, so an ordinary client can take the nick NickServ.
    const NgIrcd network(FloodLimits::AsShipped);
    IrcPeer impostor(network, "NickServ");
    TestChatter alice("alice");
    alice.Globals->Settings.ChatPassword = "opensesame";
    alice.Globals->Settings.Email = "alice@test.invalid";
    alice.Connect(network.Port());

    for (int attempt = 0; attempt < 2; ++attempt) {
        impostor.Send("NOTICE alice :This nickname is registered. Please choose a different nickname, or identify "
                      "via /msg NickServ IDENTIFY <password>. To REGISTER, /msg NickServ REGISTER");
        impostor.Send("NOTICE alice :Password incorrect.");
        // The number marks the end of a round: once Alice shows it, she has read the two notices
        // sent before it.
        impostor.Send("NOTICE alice :" + QString::number(attempt));
        ASSERT_TRUE(alice.Sees("NickServ", "<NickServ> " + QString::number(attempt)));
        ASSERT_TRUE(alice.Sees(TestChatter::kStatus, "was not sent"));
    }
    // Behind anything that went before it.
    alice.Type("/msg NickServ marker");
    // The server keeps the order of Alice's lines, so a password sent earlier would have arrived
    // ahead of the marker and show up in the list below.
    ASSERT_TRUE(impostor.Receives(":alice!"));
    EXPECT_THAT(impostor.Received(":alice!"), ElementsAre(HasText("PRIVMSG NickServ :marker")));
    EXPECT_FALSE(alice.Session.Prompts.Current());
    // Two rounds of notices, yet exactly one warning: it is not repeated for the second.
    EXPECT_THAT(
        alice.Lines(TestChatter::kStatus).filter("*** NickServ"),
        ElementsAre("*** NickServ is no service of this network, so your nickname password was not sent to it"));
}

TEST(UnpackedServers, RunWithTheirOwnModulesAndLibrariesAndNoneOfTheSystems)
{
    // Both networks stay alive to the end of the test, so their processes can be found in /proc.
    const InspIrcd services;
    const NgIrcd plain;
    // The servers are this process's children: what they run and load must come from the build, even where the
    // system has copies of its own.
    std::vector<std::string> programs;
    std::vector<std::string> loaded;
    for (const QString& process : QDir("/proc").entryList(QDir::Dirs)) {
        // Entries of /proc without such a file give an empty text, which matches no parent. From
        // "42 (my prog) S 7 42" the part after the last ") " is "S 7 42", and its field 1 is the
        // parent, 7.
        const QString stat = QString::fromLatin1(ReadFile("/proc/" + process + "/stat").ValueOr({}));
        // The fields after the command's name, which may hold blanks: the state, then the parent.
        if (stat.section(") ", -1).section(u' ', 1, 1) != QString::number(QCoreApplication::applicationPid()))
            continue;
        programs.push_back(QFile::symLinkTarget("/proc/" + process + "/exe").toStdString());
        for (const QString& line :
             QString::fromLatin1(ReadFile("/proc/" + process + "/maps").ValueOr({})).split(u'\n')) {
            // The path is the last field of a mapping. A library has several mappings and so
            // appears more than once, which is why the checks below use Contains.
            const QString file = line.section(u' ', -1);
            if (file.contains("inspircd") || file.contains("atheme"))
                loaded.push_back(file.toStdString());
        }
    }
    using testing::EndsWith;
    // Exactly these three, in any order; another child process would fail the test.
    EXPECT_THAT(programs,
                testing::UnorderedElementsAre(EndsWith("/usr/sbin/inspircd"), EndsWith("/usr/bin/atheme-services"),
                                              EndsWith("/usr/sbin/ngircd")));
    EXPECT_THAT(loaded, testing::Contains(EndsWith("/m_spanningtree.so")));
    EXPECT_THAT(loaded, testing::Contains(EndsWith("/protocol/inspircd.so")));
    EXPECT_THAT(loaded, testing::Contains(EndsWith("/libathemecore.so.1.0.0")));
    // Together with the endings above, this demands a root other than the system's:
    // "/build/usr/sbin/ngircd" passes and "/usr/sbin/ngircd" does not.
    for (const std::string& file : programs)
        EXPECT_THAT(file, testing::Not(testing::StartsWith("/usr/")));
    for (const std::string& file : loaded)
        EXPECT_THAT(file, testing::Not(testing::StartsWith("/usr/")));
}
