/*
 * Checks which lines leave for the server and which appear in the windows when a user types, and
 * then two functions that need no session, BanMaskFor and OptionCommands. Welcome and Enter set up
 * a channel and Type feeds in the text; Sent takes the lines that have arrived since it was last
 * called, while Lines and LastLine read the windows. The paste tests use Receive instead, which
 * keeps reading while the queue is still being worked off.
 */
#include "chat/irc/commands/ChannelOptions.h"
#include "tests/chat/irc/ScriptedSession.h"

using namespace chat;
using testing::ElementsAre;
using testing::IsEmpty;

using Commands = ScriptedSession;

/// A long paste under way at the shipped pace, and what the server has received of it.
class Paste : public ScriptedSession {
protected:
    /// Types about 25,000 characters in lines of twelve words into a channel.
    QString TypeIntoChannel()
    {
        Welcome();
        ChannelConversation& channel = Enter("#x");
        Session.Connection.SetFloodRule(FloodRule());
        QString paste;
        // The words are numbered so that a lost, repeated or misplaced one shows when the text is
        // put together again. Word 11 ends the first line, word 23 the second.
        for (int word = 0; paste.size() < 25'000; ++word)
            paste += "word" + QString::number(word) + (word % 12 == 11 ? "\r\n" : " ");
        Type(paste, &channel);
        return paste;
    }

    /// Waits until the server has received a line that holds `part`.
    bool Receive(const QString& part)
    {
        return WaitUntil([&] {
            // Reading empties the socket, so the lines are kept across calls; a part that arrived
            // earlier satisfies a later call at once.
            Received += QString::fromUtf8(Socket->readAll()).split("\r\n", Qt::SkipEmptyParts);
            return !Received.filter(part).isEmpty();
        });
    }

    QStringList Received;
};

TEST_F(Commands, TypedLinesAreSentAndEchoed)
{
    struct Case {
        QString Typed;
        QStringList Sent;
        QString Window = {};
        QString Echo = {};
    };
    // The cases share one session and their order counts: "/msg BOB again" must land in the window
    // that "/msg bob hi you" opened. The identify line is sent in full, but its echo shows eight
    // asterisks for the four letters of "hush".
    const Case cases[] = {
        {"hello\r\nthere", {"PRIVMSG #x :hello there"}, "#x", "<@me> hello there"},
        {"/me waves", {"PRIVMSG #x :|ACTION waves|"}, "#x", "* me waves"},
        {"/j abc", {"JOIN #abc"}},
        {"/join abc key", {"JOIN abc key"}},
        {"/j  ", {}, "#x", "***JOIN Not Enough Paramaters"},
        {"/msg bob hi you", {"PRIVMSG bob :hi you"}, "bob", "<me> hi you"},
        {"/msg BOB again", {"PRIVMSG BOB :again"}, "bob", "<me> again"},
        {"/msg bob", {}, "#x", "***MSG Not Enough Paramaters"},
        {"/msg nickserv identify hush", {"PRIVMSG nickserv :identify hush"}, "nickserv", "<me> identify ********"},
        {"/quit", {"QUIT "}},
        {"/both bob", {"KICK #x bob", "JOIN #answer"}},
    };
    Welcome();
    // For "/both bob", <C> becomes #x and $1 becomes bob, the slash starts a second command, and
    // $? is replaced by "answer".
    Globals->CommandShortcuts.Set("BOTH", "kick <C> $1/join #$?");
    ChannelConversation& channel = Enter("#x");
    for (const Case& expected : cases) {
        Type(expected.Typed, &channel);
        EXPECT_EQ(Sent(), expected.Sent) << expected.Typed;
        EXPECT_EQ(LastLine(expected.Window), expected.Echo) << expected.Typed;
    }
    // Typed in a private window, a message to somebody else is echoed right there, marked with the
    // recipient, and not in a window of eve's.
    Type("/msg eve hi", Session.Windows.FindPrivate("bob"));
    EXPECT_THAT(Sent(), ElementsAre("PRIVMSG eve :hi"));
    EXPECT_EQ(LastLine("bob"), "=->eve<-= hi");
}

TEST_F(Commands, WhatWasNotSentIsNotEchoedButAnActionIs)
{
    StartConnecting(Server.serverPort());
    Type("too early", &Session.Windows.Private("bob"));
    Type("/me is early", &Session.Windows.Private("bob"));
    // AcceptClient takes the registration lines itself, so the empty Sent below also shows that
    // the early text was not held back and sent on connecting.
    AcceptClient();
    Type("/me speaks to nobody", &Session.Windows.Channel("#empty"));
    Type("nobody hears this", &Session.Windows.Channel("#empty"));

    EXPECT_THAT(Sent(), IsEmpty());
    EXPECT_THAT(Lines("bob"), ElementsAre("* me is early"));
    EXPECT_THAT(Lines("#empty"), ElementsAre("* me speaks to nobody"));
}

TEST_F(Paste, IsPacedAndWhatTheConnectionDropsIsSaidToBeUnsent)
{
    const QString paste = TypeIntoChannel();
    // The server's question and a friend's request do not wait behind the paste.
    ASSERT_TRUE(Receive("PRIVMSG #x :"));
    // This waits behind the paste too, yet "look" must not turn up in what #x reports as unsent.
    Type("/msg bob look", &Session.Windows.Channel("#x"));
    Hear("PING :irc.x");
    Hear(":bob!b@h PRIVMSG me :|PING 7|");
    ASSERT_TRUE(Receive("NOTICE bob :\1PING 7\1"));
    EXPECT_THAT(Received.filter("PONG irc.x"), testing::SizeIs(1));
    const QStringList said = Received.filter("PRIVMSG #x :");

    Socket->close();
    ASSERT_TRUE(WaitUntil([this] { return Session.Connection.IsClosed(); }));
    const QStringList shown = Lines("#x");
    ASSERT_GE(shown.size(), said.size() + 1);
    // The echoed lines, less the six characters of "<@me> ", and the text after the notice's first
    // ": " must add up to the whole paste, with line breaks turned into spaces.
    QString whole;
    for (const QString& line : shown.first(said.size())) {
        EXPECT_TRUE(line.startsWith("<@me> ")) << line;
        whole += line.sliced(6);
    }
    EXPECT_THAT(shown.sliced(said.size()), ElementsAre(HasText("*** Not sent, the connection ended: ")));
    whole += shown.last().section(": ", 1);
    EXPECT_EQ(whole, QString(paste).replace("\r\n", " "));
}

TEST_F(Paste, GoesAfterTheAnswerToAnInvitationAndTheGoodbye)
{
    TypeIntoChannel();
    ASSERT_TRUE(Receive("PRIVMSG #x :"));
    Hear(":bob!b@h NOTICE me :|SERVER INVITE|");
    Question();
    Session.Prompts.Decline();
    ASSERT_TRUE(Receive("PRIVMSG bob :\1SERVER REJECT\1"));
    Client.FileConnect_Click();
    ASSERT_TRUE(Receive("QUIT "));
    // At 512 bytes a line, 25,000 characters need at least 49 lines, so fewer than 12 means that
    // most of the paste was still waiting.
    EXPECT_LT(Received.filter("PRIVMSG #x :").size(), 12) << "the answer and the goodbye waited behind the paste";

    // What the goodbye went before is said not to have been sent, and nothing goes after it.
    EXPECT_THAT(Lines("#x").filter("*** Not sent"), ElementsAre(HasText(" word")));
    Socket->close();
    ASSERT_TRUE(WaitUntil([this] { return Session.Connection.IsClosed(); }));
    EXPECT_EQ(Received.last(), "QUIT ");
}

TEST(BanMask, NeverNamesEverybody)
{
    // The wider styles replace the first host label, a.b.c giving *.b.c, while a host without dots
    // is kept whole. The last mask keeps the nick, because *!*@* would match every user.
    const std::tuple<QString, BanStyle, QString> cases[] = {
        {"u@a.b.c", BanStyle::Domain, "*!*@*.b.c"},           {"u@a.b.c", BanStyle::UserAtDomain, "*!u@*.b.c"},
        {"u@a.b.c", BanStyle::NickAtDomain, "n!u@*.b.c"},     {"u@a.b.c", BanStyle::Exact, "n!u@a.b.c"},
        {"u@user/cloak", BanStyle::Domain, "*!*@user/cloak"}, {"", BanStyle::Domain, "n!*@*"},
    };
    for (const auto& [address, style, mask] : cases)
        EXPECT_EQ(BanMaskFor("n", address, style), mask);
}

TEST(ChannelOptions, BecomeTopicAndModeLines)
{
    // Each row holds the options before, those after and the expected lines. Leaving "kcr" for "lz
    // z" gives +lz-kc 5 old: the repeated z counts once, -k carries the old key, and r is neither
    // set nor cleared. A k without a key is left out, and an unchanged ban such as b is not sent
    // again.
    const ChannelOptions keyed{.Modes = "kcr", .Key = "old"};
    const std::tuple<ChannelOptions, ChannelOptions, QStringList> cases[] = {
        {{}, {}, {}},
        {{.Topic = "a", .Modes = "tn"}, {.Topic = "A", .Modes = "tn"}, {"TOPIC #c :A", "MODE #c +tn"}},
        {{.Bans = {"a", "b", "c"}}, {.Bans = {"new", "b", "new"}}, {"MODE #c +b-bb new a c"}},
        {keyed, {.Modes = "lz z", .Limit = "5"}, {"MODE #c +lz-kc 5 old"}},
        {{.Modes = "l", .Limit = "5"}, {.Modes = "r", .Limit = "5"}, {"MODE #c -l"}},
        {{}, {.Modes = "kl", .Limit = "5"}, {"MODE #c +l 5"}},
    };
    for (const auto& [before, after, lines] : cases)
        EXPECT_EQ(OptionCommands("#c", before, after, {}), lines);
}
