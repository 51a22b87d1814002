/*
 * Feeds raw server lines to a client session and checks what comes of them: the lines shown in
 * each window, the members and modes of a channel, the questions put to the user and the lines
 * written back. Hear() brings lines in, Type() stands for the user's input, and Sent() hands over
 * what went out since it was last called. State builds up within a test, so the order of the lines
 * matters, and Tick() is what moves timed things such as answer limits and expiring ignores along.
 * Bars in the lines mark where a CTCP text begins and ends.
 */
#include "chat/irc/protocol/Formatting.h"
#include "tests/chat/irc/ScriptedSession.h"

#include <QSignalSpy>

using namespace chat;
using testing::AllOf;
using testing::ElementsAre;
using testing::Gt;
using testing::IsEmpty;
using testing::Lt;
using testing::Not;
using testing::SizeIs;
using testing::UnorderedElementsAre;

namespace {

// GoogleTest builds a new fixture for each test, so the constructor's Welcome() comes before every
// test body and no window, limit or ignore carries over from one test to the next.
class Received : public ScriptedSession {
protected:
    Received() { Welcome(); }
};

} // namespace

TEST_F(Received, LinesReachTheirWindowInTheirForm)
{
    // Cases that give only three values expect TextType::Normal, through the default of the last
    // member.
    struct Case {
        QString Line;
        QString Window;
        QString Shown;
        TextType Type = TextType::Normal;
    };
    // The order counts, as all cases share one session. Bob's private message opens the window
    // "Bob", BOB's action lands in the same one, and after the NICK line the window is found as
    // "rob". Op's QUIT stands after the lines that need the "@" before his name. In the cases
    // about direction, U+202E has to be closed by U+202C and U+2067 by U+2069, or the override
    // would run on into the text that follows.
    const Case cases[] = {
        {":bob!b@h PRIVMSG #X :hi", "#x", "<bob> hi"},
        {"@time=2026-12-29T10:00:00.000Z :bob!b@h PRIVMSG #x :tagged", "#x", "<bob> tagged"},
        {":bob@host.invalid PRIVMSG #x :without user", "#x", "<bob> without user"},
        {":op!o@h PRIVMSG #x :hi", "#x", "<@op> hi", TextType::Operator},
        {":voice!v@h PRIVMSG #x :hi", "#x", "<+voice> hi", TextType::Voice},
        {":op!o@h PRIVMSG #x :|ACTION waves  twice|", "#x", "** @op waves  twice", TextType::Action},
        {":op!o@h NOTICE #x :hi", "#x", ">@op-->#x: hi", TextType::ChannelNotice},
        {":irc.x NOTICE #x :hi", "#x", ">irc.x-->#x: hi", TextType::ServerNotice},
        {":new!n@h JOIN #x", "#x", "*** new has joined #x (n@h)", TextType::Join},
        {":new!n@h PART :#x", "#x", "*** new has left #x(:new!n@h PART :#x)", TextType::Part},
        {":op!o@h MODE #x +b :*!*@::1", "#x", "*** @op Sets *!*@::1 mode +b", TextType::Mode},
        {":op!o@h MODE #x +t-n", "#x", "*** @op Sets #x mode +t-n", TextType::Mode},
        {":irc.x 324 me #x +tnl :10", "#x", "*** Channel #x Modes are +tnl 10"},
        {"@msgid=1 :irc.x 482 me #x :No operator", "#x", ":irc.x 482 me #x :No operator", TextType::Info2},
        {":op!o@h KICK #x voice", "#x", "*** @op Kicked voice #x(:op!o@h KICK #x voice)", TextType::Kick},
        {":Bob!b@h PRIVMSG ME :one", "Bob", "<Bob> one"},
        {":BOB!b@h PRIVMSG me :|ACTION nods|", "Bob", "** BOB nods", TextType::Action},
        {":bob!b@h NICK :rob", "#x", "* bob is now known as rob", TextType::Nick},
        {":rob!b@h QUIT :bye", "rob", "*** rob Has Disconnected"},
        {":op!o@h QUIT :bye", "#x", "* op Has left IRC(#x)", TextType::Part},
        {":ChanServ!s@h NOTICE me :Welcome", "ChanServ", "<ChanServ> Welcome", TextType::Service},
        {":irc.x NOTICE me :hi", kStatus, "<irc.x> hi"},
        {":irc.x 372 me :- motd", kStatus, "- motd"},
        {":irc.x 271 me me eve!*@*", kStatus, "<Ignore List> eve!*@*"},
        {":irc.x 322 me #meet 5 :for me", "Channel List", "#meet\t5\t:for me"},
        {":eve!e@h NOTICE me :|SOURCE somewhere|", kStatus, "*** User: eve Source: somewhere"},
        {"ERROR :Closing Link: me (Ping timeout)", kStatus, "*** ERROR (Ping timeout)"},
        // About a channel we are not in.
        {":new!n@h JOIN #y", kStatus, ":new!n@h JOIN #y", TextType::Info2},
        {":op!o@h MODE #y +o new", kStatus, ":op!o@h MODE #y +o new", TextType::Info2},
        {":irc.x 332 me #y :a topic", kStatus, "#y: a topic"},
        {":irc.x 333 me #y op!o@h 1798657766", kStatus, "#y: Topic set by op!o@h on " + UnixToDate(1798657766)},
        {":irc.x 324 me #y +tnl 10", kStatus, "#y: Modes are +tnl 10"},
        {":irc.x 329 me #y :1798657766", kStatus, "#y: Created " + UnixToDate(1798657766)},
        {":irc.x 367 me #y *!*@bad op 1798657766", kStatus, "#y: Ban *!*@bad set by op on " + UnixToDate(1798657766)},
        {":irc.x 367 me #y *!*@old", kStatus, "#y: Ban *!*@old"},
        {":irc.x 368 me #y :End of Channel Ban List", kStatus, "#y: End of Channel Ban List"},
        {":irc.x 329 me #x 1798657766", "#x", "#x: Created " + UnixToDate(1798657766), TextType::Info2},
        // Each part keeps to its own direction.
        {":irc.x 329 me #\u202Eup 1798657766", kStatus, "#\u202Eup\u202C: Created " + UnixToDate(1798657766)},
        {":irc.x 333 me #\u2067up \u202Eop 1", kStatus,
         "#\u2067up\u2069: Topic set by \u202Eop\u202C on " + UnixToDate(1)},
        {":irc.x 353 me = #y :@watcher amy", kStatus, "#y: @watcher amy"},
        {":irc.x 366 me #y :End of NAMES list", kStatus, "#y: End of NAMES list"},
        {":op!o@h PRIVMSG #y :hi", kStatus, "<op> hi"},
    };
    Enter("#x");
    for (const Case& expected : cases) {
        Hear(expected.Line);
        EXPECT_EQ(LastLine(expected.Window), expected.Shown) << expected.Line;
        EXPECT_EQ(LastType(), expected.Type) << expected.Line;
    }
    // The many lines about #y must not have made a channel of it; only #x, which was entered, may
    // exist.
    EXPECT_EQ(Session.Windows.Channels().size(), 1);
}

// Each line is heard at every length from one character to the whole, so the parser meets modes
// without their arguments, a "@" with no name after it and numbers cut in half. The prefixes run
// in one session, so whatever a cut line leaves behind is there when the next arrives.
TEST_F(Received, TruncatedLinesDoNoHarm)
{
    const QString lines[] = {":op!o@h MODE #x +ol-k bob 5 *",
                             ":irc.x 353 me = #x :@ a",
                             ":op!o@h KICK #x bob :x",
                             ":irc.x 367 me #x a b 1",
                             ":irc.x 005 me PREFIX=(ov)@+",
                             ":bob!b@h NICK :x",
                             ":op!o@h NOTICE me :|SERVER LIST a:b:c:d:1|",
                             ":op!o@h NOTICE me :|TIME 5|"};
    const ChannelConversation& channel = Enter("#x");
    for (const QString& line : lines) {
        for (qsizetype length = 1; length <= line.size(); ++length)
            Hear(line.first(length));
    }
    // None of the lines takes our own status or membership away, so "@me" must still be listed
    // after all the prefixes.
    EXPECT_TRUE(channel.ChatParticipants.Names().contains("@me"));
}

TEST_F(Received, TheNameListFollowsRepliesAndModes)
{
    // "gone" is listed beforehand so that it can be seen to vanish: our own JOIN followed by a new
    // name list replaces the old members instead of adding to them.
    ChannelConversation& channel = Enter("#x", "gone");
    Hear(":me!u@h JOIN #x\r\n:irc.x 353 me = #x :me zed +Voice\r\n:irc.x 353 me = #x :~own %half @+both Amy");
    Hear(":irc.x 366 me #x :End");
    // Operators sort first, then the voiced, then the rest, each group without regard to case. "~"
    // counts as an operator, "%" shows no sign, and "@+" shows only the higher one.
    EXPECT_THAT(channel.ChatParticipants.Names(), ElementsAre("@both", "@own", "+Voice", "Amy", "half", "me", "zed"));
    EXPECT_FALSE(channel.ChatParticipants.Find("gone"));

    // Arguments go to the mode letters from left to right: -o both, +l 7, +k key, +b *!*@h, -v
    // voice, +o zed. Taking none for +b would shift the mask onto -v. The outsider's message must
    // not make him a member.
    Hear(
        ":own!o@h MODE #x -o+lkb-v+o both 7 key *!*@h voice :zed\r\n:zed!z@h NICK Abe\r\n:outsider!o@h PRIVMSG #x :hi");
    // "both" was listed with "@+", so losing operator status uncovers the voice that was kept
    // beneath it. Zed takes his new status along to the nick Abe.
    EXPECT_THAT(channel.ChatParticipants.Names(), ElementsAre("@Abe", "@own", "+both", "Amy", "half", "me", "Voice"));
    // Only the channel's own settings are kept in Modes; the letters for bans and members' status
    // are left out.
    EXPECT_EQ(std::tuple(channel.Modes, channel.Limit, channel.Key), std::tuple("lk", 7, "key"));

    // A 324 reply states the whole set, so it replaces the modes, and the limit and key go back to
    // 0 and empty since it names neither.
    Hear(":irc.x 324 me #x +nt");
    EXPECT_EQ(std::tuple(channel.Modes, channel.Limit, channel.Key), std::tuple("nt", 0, ""));
}

TEST_F(Received, AnInterruptedNameListLeavesNothingBehind)
{
    // No 366 ends this first list, so its names are still pending when the next JOIN of ours
    // starts afresh; "gone" must not slip into the second list.
    Hear(":me!u@h JOIN #x\r\n:irc.x 353 me = #x :me gone bob");
    // Amy comes both by JOIN and by the list, and bob in two spellings. Each must end up as one
    // entry; a second "BOB" would outlive bob's PART below.
    Hear(":me!u@h JOIN #x\r\n:irc.x 353 me = #x :me bob\r\n:amy!a@h JOIN #x\r\n:irc.x 353 me = #x :amy BOB");
    Hear(":irc.x 366 me #x :End\r\n:bob!b@h PART #x");
    EXPECT_THAT(Session.Windows.Channel("#x").ChatParticipants.Names(), ElementsAre("amy", "me"));
}

TEST_F(Received, AFloodOfInvitationsCanBeDismissed)
{
    for (int number = 0; number < 1000; ++number)
        Hear(":eve!e@h INVITE me #" + QString::number(number));
    Globals->Settings.ChatPassword = "secret";
    Hear(":NickServ!s@h NOTICE me :Please identify now");
    Sent();
    Hear(":irc.x 313 me NickServ :is a Network Service\r\n:irc.x 318 me NickServ :End");
    Hear(":NickServ!s@h NOTICE me :Password incorrect");
    // After kMostWaiting refusals the password question is up. So no more than that many of the
    // 1000 invitations were kept, and a queue full of them did not shut out the later question.
    for (int answered = 0; answered < PromptQueue::kMostWaiting; ++answered)
        Session.Prompts.Decline();
    EXPECT_THAT(Question(), HasText("correct password"));
}

TEST_F(Received, ARefusedJoinIsShownAndCleared)
{
    // The same invitation comes twice, with and without the colon before the channel. It must ask
    // once, which shows when nothing is left to answer after Accept().
    Hear(":op!o@h INVITE me #priv\r\n:op!o@h INVITE me :#priv");
    EXPECT_EQ(Question(), "You are being invited to channel #priv, would you like to join that channel?");
    Session.Prompts.Accept();
    EXPECT_FALSE(Session.Prompts.Current());
    EXPECT_THAT(Sent(), ElementsAre("JOIN #priv"));

    Hear(":irc.x 473 me #priv :Cannot join channel (+i)");
    EXPECT_TRUE(Lines(kStatus).contains("#priv is invite Only"));
    EXPECT_EQ(Session.Windows.StateOf("#priv"), JoinState::NotJoined);
    EXPECT_THAT(Session.Windows.Channels(), IsEmpty());
}

// Ignoring hides what someone says, not what he does: op's PART shows no line, yet he has to leave
// the member list, or the list would no longer match the server's.
TEST_F(Received, TheIgnoredAreSilentButTheirChangesCount)
{
    const ChannelConversation& channel = Enter("#x");
    Client.Commands().Ignore("op");
    // An end time of 1 has long run out. Bob speaks before the tick removes his entry and must be
    // heard all the same; "late" says nothing, so only the tick can lift his.
    Globals->IgnoreList.Set("bob", 1);
    Globals->IgnoreList.Set("late", 1);
    // The spy has to exist before the first line is heard, as it counts only signals sent after it
    // was made. Bob's "ME" is the one mention; the ignored op's "me" does not count.
    const QSignalSpy mentions(&Client, &IrcClient::Mentioned);

    Hear(":op!o@h PRIVMSG me :hi me\r\n:op!o@h PART #x\r\n:bob!b@h PRIVMSG #x :back, ME");
    Tick();
    EXPECT_THAT(Sent(), ElementsAre("SILENCE +op", "SILENCE -bob", "SILENCE -late"));
    Client.Commands().IgnoreFor("op", 60);
    Hear(":op!o@h PRIVMSG me :again\r\n:op!o@h PRIVMSG me :and again");
    EXPECT_THAT(Sent(), ElementsAre("SILENCE +op")) << "a new ignore is asked for anew";
    EXPECT_THAT(Lines("#x"), ElementsAre("<bob> back, ME"));
    EXPECT_FALSE(Session.Windows.FindPrivate("op") || channel.ChatParticipants.Find("op"));
    EXPECT_EQ(mentions.size(), 1);
    // The list on disk must equal the one in memory, so that the changes outlast the program's
    // run.
    EXPECT_EQ(Globals->IgnoreList, LoadIgnoreList(Globals->Folder));
}

TEST_F(Received, CtcpRequestsAreAnsweredAndRepliesAreNot)
{
    // Requests come as PRIVMSG and are answered by NOTICE to the sender, even when asked in the
    // channel. Notices get no answer, or two clients could answer each other without end. The one
    // exception is a VERSION reply that names this program, in any case of letters: it leads to a
    // new request for servers.
    const std::pair<QString, QStringList> cases[] = {
        {"PRIVMSG me :|PING 1 2|", {"NOTICE bob :|PING 1 2|"}},
        {"PRIVMSG #x |version|", {"NOTICE bob :|VERSION Tavrune Chat:1.0.7:WIN32|"}},
        {"PRIVMSG me :|SOURCE|", {"NOTICE bob :|SOURCE tavrune.invalid:Tavrune Software:TavruneSetup.exe|"}},
        {"PRIVMSG me :|USERINFO|", {}},
        {"PRIVMSG me :|CLIENTINFO|",
         {"NOTICE bob :|CLIENTINFO ACTION CLIENTINFO ERRMSG FINGER PING SOURCE TIME VERSION|"}},
        {"PRIVMSG me :|ERRMSG x|", {"NOTICE bob :|ERRMSG |ERRMSG x||"}},
        {"PRIVMSG me :|FINGER|", {"NOTICE bob :|FINGER Not Supported|"}},
        {"PRIVMSG me :|DCC SEND x|", {}},
        {"NOTICE me :|PING|", {}},
        {"NOTICE me :|PING 1|", {}},
        {"NOTICE me :|VERSION Other 1|", {}},
        {"NOTICE me :|VERSION tavrune chat:1|", {"PRIVMSG bob :|SERVER SERVERS|"}},
    };
    const ChannelConversation& channel = Enter("#x");
    for (const auto& [request, answers] : cases) {
        Hear(":bob!b@h " + request);
        EXPECT_EQ(Sent(), answers) << request;
        // Past the limit on answers.
        Tick(10);
    }
    EXPECT_TRUE(channel.ChatParticipants.Find("bob")->IsOrlisk);
    EXPECT_THAT(Lines(kStatus).filter("Version:"), IsEmpty()) << "nobody asked";
}

// Three answers are what one sender gets before the limit holds, and the limit is counted for each
// sender, so bob's 300 requests leave the copies' answers untouched.
TEST_F(Received, AFloodGetsAFewAnswersAndTakesNoneOfTheOthers)
{
    QString lobby;
    for (int copy = 0; copy < 30; ++copy)
        lobby += " copy" + QString::number(copy);
    Enter("#x", "bob" + lobby);
    for (int request = 0; request < 300; ++request)
        Hear(":bob!b@h PRIVMSG #x :|VERSION|");
    for (int reply = 0; reply < 300; ++reply)
        Hear(":bob!b@h NOTICE me :|VERSION Tavrune Chat:1.0.7:WIN32|\r\n:bob!b@h PRIVMSG me :|SERVER SERVERS|");
    // The matcher allows exactly these four lines: three of the 300 requests are answered, and 300
    // VERSION replies lead to a single request for servers.
    EXPECT_THAT(Sent(), UnorderedElementsAre(HasText("|VERSION "), HasText("|VERSION "), HasText("|VERSION "),
                                             "PRIVMSG bob :|SERVER SERVERS|"));

    // As after a restart of the server, when every copy in the lobby probes at once.
    for (int copy = 0; copy < 30; ++copy)
        Hear(":copy" + QString::number(copy) + "!c@h" + QString::number(copy) + " PRIVMSG #x :|VERSION|");
    // This is copy0's second request without a tick between, still within its own three.
    Hear(":copy0!c@h0 PRIVMSG me :|PING 7|");
    const QStringList answers = Sent();
    EXPECT_EQ(answers.filter("|VERSION Tavrune Chat:").size(), 30);
    EXPECT_THAT(answers, testing::Contains("NOTICE copy0 :|PING 7|"));

    // An outsider's new nick is no new sender; a member is a sender of its own, as copies on one computer are.
    Tick(10);
    // All five share the address b@h. The eves are not in #x and count as one sender, so eve4
    // would be the fourth answer and gets none; bob is a member and has his own count.
    for (const QString nick : {"eve", "eve2", "eve3", "eve4", "bob"})
        Hear(":" + nick + "!b@h PRIVMSG me :|PING 7|");
    EXPECT_THAT(Sent(), UnorderedElementsAre("NOTICE eve :|PING 7|", "NOTICE eve2 :|PING 7|", "NOTICE eve3 :|PING 7|",
                                             "NOTICE bob :|PING 7|"));
    Hear(":bob!b@h NOTICE me :|TIME Tue Dec 29 06:32:41 2026|");
    EXPECT_EQ(LastLine(kStatus), "*** User: bob Localtime: Tue Dec 29 06:32:41 2026");
}

TEST_F(Received, AnswersAndTypedLinesFitWhatTheServerRelays)
{
    ChannelConversation& channel = Enter("#x");
    // Each é takes two bytes in UTF-8, so 240 of them make 480 bytes. A limit counted in
    // characters would let these lines through too long.
    const QString text(240, u'é');
    // A server puts the sender's prefix before a line when it relays it, and the 512 bytes include
    // that prefix and the line end. Here they take 25 bytes, which leaves 487.
    const auto relayed = [](const QStringList& lines) {
        for (const QString& line : lines)
            EXPECT_LE((":me!orlisk@own.invalid " + line + "\r\n").toUtf8().size(), 512) << line;
        return lines;
    };
    Hear(":b!b@h PRIVMSG me :|PING " + text + "|");
    Hear(":b!b@h PRIVMSG me :|ERRMSG " + text + "|");
    const QStringList echoes = relayed(Sent());
    ASSERT_THAT(echoes, SizeIs(2));
    // An answer is cut to one line, not split: 16 bytes of "NOTICE b :|PING ", 480 of text and the
    // closing bar make 497, over the 487 there are. The cut must fall between whole characters and
    // keep the closing bar.
    EXPECT_TRUE(echoes[0].startsWith("NOTICE b :|PING éé") && echoes[0].endsWith("é|")) << echoes[0];
    EXPECT_TRUE(echoes[1].startsWith("NOTICE b :|ERRMSG |ERRMSG éé") && echoes[1].endsWith("é|")) << echoes[1];

    Type("/notice bob " + text, &channel);
    Type("/privmsg #x :" + text, &channel);
    const QStringList typed = relayed(Sent());
    // Typed text is split, not cut: 12 bytes of command and 480 of text make 492, so each of the
    // two messages needs two lines, and the pieces joined must give the text back.
    ASSERT_THAT(typed, SizeIs(4));
    EXPECT_EQ(typed[0].section(" :", 1) + typed[1].section(" :", 1), text);
    EXPECT_EQ(typed[2].section(" :", 1) + typed[3].section(" :", 1), text);
    EXPECT_THAT(typed, ElementsAre(HasText("NOTICE bob :"), HasText("NOTICE bob :"), HasText("PRIVMSG #x :"),
                                   HasText("PRIVMSG #x :")));

    // No server shows a host so long: were it believed, a line would go out in ever so many pieces.
    Hear(":irc.x 396 me " + QString(480, u'h') + " :is now your displayed host");
    // With the 480-letter host counted in, 6 bytes a line would be left for text, and these 97
    // letters would need 17 lines. One line shows that the host was not reckoned with.
    Type(QString(97, u'a'), &channel);
    EXPECT_THAT(Sent(), ElementsAre("PRIVMSG #x :" + QString(97, u'a')));
}

TEST_F(Received, OldAndNewClientsReadRightSideBySide)
{
    const ChannelConversation& channel = Enter("#x", "@op bob Zoë");
    // Both lines arrive in one buffer, so the encoding has to be chosen line by line. The first is
    // valid UTF-8; the second is not, and is read as Windows-1252, where 0x80 is the euro sign.
    Client.ChatExecute(":bob!b@h PRIVMSG #x :caf\xC3\xA9 \xE2\x9C\x93\r\n:old!o@h PRIVMSG #x :caf\xE9 \x80\r\n");
    Hear(":op!o@h TOPIC #x :Üben für 日本");
    Hear(":op!o@h KICK #x bob :raus, Schüler");
    Hear(":Zoë!z@h PART #x :adiós");
    EXPECT_THAT(Lines("#x"), testing::IsSupersetOf({QString("<bob> café ✓"), QString("<old> café €")}));
    EXPECT_EQ(channel.Topic(), "Üben für 日本");
    EXPECT_THAT(Lines("#x").last(2).join(u' '), AllOf(HasText("raus, Schüler"), HasText("Zoë has left #x")));

    Type("café € ✓ 日本 naïve", Session.Windows.FindChannel("#x"));
    EXPECT_THAT(Sent(), ElementsAre("PRIVMSG #x :café € ✓ 日本 naïve"));
    EXPECT_EQ(LastLine("#x"), "<@me> café € ✓ 日本 naïve");
}

TEST_F(Received, LongMessagesGoOutInLinesThatTheServerRelaysWhole)
{
    ChannelConversation& channel = Enter("#x");
    QString typed;
    // Mixes characters of one, two and three bytes with colour codes, so that a split may fall at
    // any of them. The loop ends at 603 characters, which are 828 bytes. "\0034" is the octal
    // escape \003 followed by the digit 4, as such an escape takes three digits at most.
    for (int word = 0; typed.size() < 600; ++word)
        typed += word % 9 == 0 ? "\0034,12café\003 " : "naïve€ ";
    // Compares only the text of the segments, so a line may repeat a colour code at its start
    // without failing the test.
    const auto visible = [](const QStringList& texts) {
        QString shown;
        for (const Segment& segment : SplitSegments(texts.join(QString())))
            shown += segment.Text;
        return shown;
    };
    // As the server would relay them, after our nick, user name and host.
    const auto relay = [&](const QString& nick, const QString& userHost, const QString& command) {
        Type(command + typed, &channel);
        QStringList texts;
        for (const QString& line : Sent()) {
            EXPECT_LE((":" + nick + "!" + userHost + " " + line + "\r\n").toUtf8().size(), 512) << line;
            texts.append(line.section(" :", 1));
        }
        return texts;
    };

    const QStringList said = relay("me", "orlisk@own.invalid", "");
    // The prefix and line end take 25 bytes and the command 12, which leaves 475 a line: two lines
    // for 828 bytes.
    EXPECT_EQ(said.size(), 2);
    EXPECT_EQ(visible(said), visible({typed}));
    // The user's own window shows the message in the same pieces as were sent.
    EXPECT_EQ(Lines("#x").last(2), QStringList({"<@me> " + said[0], "<@me> " + said[1]}));

    const QString host = QString(60, u'h') + ".invalid";
    Hear(":irc.x 396 me " + host + " :is now your displayed host");
    Hear(":me!orlisk@" + host + " NICK :" + QString(30, u'n'));
    QStringList acted = relay(QString(30, u'n'), "orlisk@" + host, "/me ");
    // The prefix and line end now take 110 bytes, the command 12 and the action's frame 9, which
    // leaves 381 a line: 828 bytes need three.
    EXPECT_EQ(acted.size(), 3) << "the longer nick and host leave less room";
    for (QString& text : acted) {
        EXPECT_TRUE(text.startsWith("|ACTION ") && text.endsWith(u'|')) << text;
        // Takes off the eight characters of "|ACTION " and the closing bar, as every piece has a
        // frame of its own that would otherwise end up in the joined text.
        text = text.sliced(8).chopped(1);
    }
    EXPECT_EQ(visible(acted), visible({typed}));
    EXPECT_EQ(Lines("#x").last(), "* " + QString(30, u'n') + " " + acted.last());
}
