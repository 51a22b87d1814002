/*
 * Plays the server to a connection from its first attempt to its end: registration, fallback to
 * other servers, automatic joins, refused nicks and the password for NickServ. StartConnecting and
 * AcceptClient lead up to the point where the server has yet to reply, while Welcome goes all the
 * way to a registered session. From there Hear speaks as the server, and Sent, Lines and Question
 * show the reaction. Sent hands over each line once, so an assertion covers the steps since the
 * previous call. Globals holds the settings and has to be filled before the step that reads them.
 */
#include "tests/chat/irc/ScriptedSession.h"

#include <QSignalSpy>

#include <cerrno>

using namespace chat;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using Connection = ScriptedSession;

TEST_F(Connection, RegistersAndCountsOnlyARealReplyAsSuccess)
{
    StartConnecting(Server.serverPort());
    EXPECT_THAT(AcceptClient(), ElementsAre("NICK me", "USER orlisk 127.0.0.1 127.0.0.1 :orlisk@tavrune.invalid"));

    // Notices and PINGs, even one without a token, must not count as success. The text stops in
    // the middle of the numeric 001, whose rest comes with the next write, so a line split between
    // two reads has to be joined.
    Socket->write(":irc.x NOTICE * :Looking up\r\nPING :a b\r\n\r\nping :\r\nNOTICE AUTH :Checking\r\n:irc.x 00");
    ASSERT_TRUE(Sees(kStatus, "*** NOTICE AUTH :Checking"));
    EXPECT_TRUE(Session.Connection.Connecting());
    EXPECT_THAT(Sent(), testing::UnorderedElementsAre("PONG :a b", "PONG 127.0.0.1"));

    // Our own host is learned from the server's welcome. Eve's message looks similar and comes
    // later, so waiting for it proves that it did not replace own.invalid.
    Socket->write("1 me :Welcome me!u@own.invalid\r\n:eve!e@h PRIVMSG me :Welcome x@evil.invalid\r\n");
    ASSERT_TRUE(Sees("eve", "Welcome"));
    EXPECT_TRUE(Lines(kStatus).contains("Tavrune Chat Connected..."));
    EXPECT_EQ(Session.Windows.ServerMessages().Caption(), "irc.x");
    EXPECT_EQ(Globals->OwnHost, "own.invalid");
}

TEST_F(Connection, TextCannotStartACommandOfItsOwn)
{
    Welcome();
    // A line break ends an IRC command, so the server would read QUIT as a second one. With CR, LF
    // and NUL taken out, the rest stays part of the topic.
    Session.SendData(QString("TOPIC #x :a\r\nQUIT") + QChar(0) + "\n!");
    EXPECT_THAT(Sent(), ElementsAre("TOPIC #x :aQUIT!"));
}

TEST_F(Connection, TriesEveryListedServerOncePerRequest)
{
    // Only 127.0.0.1 listens; the others refuse.
    Globals->IrcServers = {"127.0.0.1", "127.0.0.2", "127.0.0.3"};
    // The second of the three is chosen, so the tries run second, third, first, wrapping round at
    // the end of the list.
    Globals->Settings.Server = "127.0.0.2";
    StartConnecting(Server.serverPort());
    AcceptClient();
    EXPECT_THAT(Lines(kStatus).filter("Attempting Server"),
                ElementsAre("Attempting Server:127.0.0.3", "Attempting Server:127.0.0.1"));

    // Closing before any welcome makes this a failed try as well, and with every server tried once
    // the request ends.
    Socket->close();
    ASSERT_TRUE(Sees(kStatus, "All Attempts Failed..."));
    EXPECT_EQ(Session.Connection.Caption(), "&Connect");

    // Now nobody listens. The new request starts a round of its own, and three tries for each of
    // the two requests make the six lines counted below.
    Server.close();
    Client.FileConnect_Click();
    ASSERT_TRUE(WaitUntil([this] { return Lines(kStatus).count("All Attempts Failed...") == 2; }));
    EXPECT_EQ(Lines(kStatus).filter("*** Attempting to connect").size(), 6);
}

TEST_F(Connection, AnUnlistedServerHasNoFallback)
{
    Globals->Settings.Server = "127.0.0.2";
    StartConnecting(Server.serverPort());
    // The system's number and message, not the toolkit's code.
    ASSERT_TRUE(Sees(kStatus, "Error: " + QString::number(ECONNREFUSED) + ": Connection refused"));
    EXPECT_TRUE(Session.Connection.IsClosed());
    // A failed attempt leaves the user's choice of server as it was.
    EXPECT_EQ(Globals->Settings.Server, "127.0.0.2");
}

TEST_F(Connection, DisconnectEndsAnAttempt)
{
    // The spy records from its creation on, so it has to exist before the attempt changes the
    // caption for the first time.
    QSignalSpy captions(&Client, &IrcClient::CaptionChanged);
    StartConnecting(Server.serverPort());
    // The same click that starts a connection ends one, even while the attempt is still under way.
    Client.FileConnect_Click();
    EXPECT_TRUE(Session.Connection.IsClosed());
    EXPECT_EQ(captions, QList<QVariantList>({{"&Disconnect"}, {"&Connect"}}));

    Type("/join #x");
    EXPECT_EQ(LastLine(kStatus), "*** You are Disconnected, Please connect or reconnect ***");
}

TEST_F(Connection, AutoJoinIsSpacedAndStartsAfreshWithEachConnection)
{
    Globals->AutoJoinChannels = MakeAutoJoins({"#a", "#b"}, "#C");
    Welcome();
    // A channel we are already in gets no JOIN, and skipping it does not bring #C forward into the
    // first eighteen ticks.
    Enter("#b");
    Hear(":irc.x 376 me :End of MOTD");
    Tick(18);
    EXPECT_THAT(Sent(), ElementsAre("JOIN #A"));

    // The question that this invitation raises must go when the connection does, since it could no
    // longer be answered.
    Hear(":op!o@h INVITE me #x");
    Socket->close();
    ASSERT_TRUE(Sees(kStatus, "*** Disconnected"));
    EXPECT_FALSE(Session.Prompts.Current());

    Welcome();
    // A server without a message of the day sends 422 in place of 376, and either one starts the
    // joins. The list begins again at #A although the first connection ended partway through it;
    // the nineteenth tick sends the last entry.
    Hear(":irc.x 422 me :No MOTD");
    Tick(18);
    EXPECT_THAT(Sent(), ElementsAre("JOIN #A", "JOIN #B"));
    Tick();
    EXPECT_THAT(Sent(), ElementsAre("JOIN #C"));
    EXPECT_FALSE(Session.AutoJoinPending);
}

TEST_F(Connection, RefusedNicksLeadThroughTheAlternatesToAQuestion)
{
    Globals->Settings.Alternate1 = "A1";
    Globals->Settings.Alternate2 = "A2";
    StartConnecting(Server.serverPort());
    AcceptClient();
    // Each refusal moves on by one: me to A1, A1 to A2, and after A2 the user is asked. Declining
    // sends nothing more and leaves A2 as the name.
    Hear(":irc.x 433 * me :In use\r\n:irc.x 432 * A1 :Erroneous\r\n:irc.x 433 * A2 :In use");
    EXPECT_EQ(Question(), "In use\nPlease enter a new Nick:");
    Session.Prompts.Decline();
    EXPECT_THAT(Sent(), ElementsAre("NICK A1", "NICK A2"));
    EXPECT_EQ(Globals->Settings.PlayerName, "A2");

    Hear(":irc.x 433 * A2 :In use");
    Session.Prompts.Accept("typed");
    // After the welcome, a refusal concerns a nick we asked for and not the one we bear.
    // PlayerName therefore stays "typed" while A1 is requested, whereas before the welcome it
    // moved on to A2 at once.
    Hear(":irc.x 001 typed :Welcome\r\n:irc.x 432 typed 1 :Erroneous\r\n:irc.x 433 typed bob :In use");
    EXPECT_THAT(Sent(), ElementsAre("NICK typed", "NICK A1"));
    EXPECT_EQ(Globals->Settings.PlayerName, "typed") << "until the server confirms";
}

TEST_F(Connection, NickServIsAnsweredOnceOnlyAsTheNetworksServiceAndNeverWithoutAPassword)
{
    const QString prompts =
        ":NickServ!s@h NOTICE me :Syntax: REGISTER x\r\n:NickServ!s@h NOTICE me :Please identify now";
    Welcome();
    // Without a password there is nothing to tell NickServ, so not even the WHOIS goes out.
    Hear(prompts);
    EXPECT_THAT(Sent(), IsEmpty());

    Globals->Settings.ChatPassword = "secret";
    Globals->Settings.Email = "me@x.invalid";
    // Both prompts arrive twice but lead to one WHOIS. The answers to them are held until the
    // reply has shown that NickServ is a service, and then each goes out once.
    Hear(":me!u@h NICK other\r\n" + prompts + "\r\n" + prompts);
    EXPECT_THAT(Sent(), ElementsAre("WHOIS NickServ"));
    Hear(":irc.x 311 other NickServ s services.x * :Nickname Services\r\n:irc.x 312 other NickServ services.x :x\r\n"
         ":irc.x 313 other NickServ :is a Network Service\r\n:irc.x 318 other NickServ :End of /WHOIS list.");
    EXPECT_THAT(Sent(),
                ElementsAre("PRIVMSG NickServ :REGISTER secret me@x.invalid", "PRIVMSG NickServ :IDENTIFY secret"));
    // The answer to our question is ours alone.
    EXPECT_THAT(Lines(kStatus).join(u'\n').toStdString(), AllOf(Not(HasSubstr("Service")), Not(HasSubstr("WHOIS"))));

    // A refusal of the password we did send brings up a question; declining it keeps the stored
    // password and sends nothing.
    Hear(":NickServ!s@h NOTICE other :Password incorrect.");
    EXPECT_THAT(Question(), HasText("incorrect"));
    Session.Prompts.Decline();
    EXPECT_THAT(Sent(), IsEmpty());
    EXPECT_EQ(Globals->Settings.ChatPassword, "secret");
}

TEST_F(Connection, WhoeverTakesTheNickNickServWhereThereIsNoServiceGetsNoPassword)
{
    Globals->Settings.ChatPassword = "secret";
    Welcome();
    const QString notService[] = {
        ":irc.x 311 me NickServ ~u 10.0.0.1 * :x\r\n:irc.x 318 me NickServ :End of WHOIS list",
        // An operator is no service either, nor a helper.
        ":irc.x 313 me NickServ :is an IRC operator\r\n:irc.x 318 me NickServ :End of WHOIS list",
        ":irc.x 310 me NickServ :is available for help.\r\n:irc.x 318 me NickServ :End of WHOIS list",
    };
    // Asked anew for each nick, as the nick NickServ may change hands meanwhile.
    for (const QString& whois : notService) {
        // The nick grows with each round, from me to me2 to me22, so it is read anew for the
        // notices addressed to it.
        const QString nick = Globals->Settings.PlayerName;
        Hear(":NickServ!u@10.0.0.1 NOTICE " + nick
             + " :This nickname is registered: /msg NickServ IDENTIFY <password>");
        EXPECT_THAT(Sent(), ElementsAre("WHOIS NickServ"));
        Hear(whois);
        // No password went out, so this complaint must not raise a question. The warning checked
        // at the end appears once for all three rounds.
        Hear(":NickServ!u@10.0.0.1 NOTICE " + nick + " :Password incorrect.");
        EXPECT_THAT(Sent(), IsEmpty());
        Hear(':' + nick + "!u@h NICK :" + nick + '2');
    }
    EXPECT_FALSE(Session.Prompts.Current());
    EXPECT_THAT(
        Lines(kStatus).filter("NickServ"),
        ElementsAre("*** NickServ is no service of this network, so your nickname password was not sent to it"));
}

TEST_F(Connection, NickServIsKnownByEitherNetworksWordsAndTheUsersOwnQuestionIsAnswered)
{
    Globals->Settings.ChatPassword = "secret";
    Welcome();
    const QString identify = " :This nickname is registered: /msg NickServ IDENTIFY <password>";
    // The placeholders are our nick, the numeric and its words. Networks use 313 or 310 for a
    // service, but 310 also marks helpers, so the words have to decide.
    const QString answer = ":irc.x 311 %1 NickServ NickServ services.x * :Nickname Services\r\n"
                           ":irc.x %2 %1 NickServ :%3\r\n:irc.x 318 %1 NickServ :End of WHOIS list";

    // Asked while ours waits: one answer is ours, the other the user's.
    Hear(":NickServ!s@services.x NOTICE me" + identify);
    Type("/whois NickServ");
    EXPECT_THAT(Sent(), ElementsAre("WHOIS NickServ", "WHOIS NickServ"));
    // Two equal replies arrive: the first is used up by our own question, the second is shown, so
    // each phrase stands in the status window once.
    Hear(answer.arg("me", "313", "is a Network Service") + "\r\n" + answer.arg("me", "313", "is a Network Service"));
    EXPECT_THAT(Sent(), ElementsAre("PRIVMSG NickServ :IDENTIFY secret"));
    EXPECT_THAT(Lines(kStatus).filter("ervice"), ElementsAre("Nickname Services", "is a Network Service"));

    // A question without an end is asked again when it is next needed, and stands in the way of no other.
    Hear(":me!u@h NICK me2\r\n:NickServ!s@services.x NOTICE me2" + identify);
    EXPECT_THAT(Sent(), ElementsAre("WHOIS NickServ"));
    Hear(":me2!u@h NICK me3\r\n:NickServ!s@services.x NOTICE me3" + identify);
    EXPECT_THAT(Sent(), ElementsAre("WHOIS NickServ"));
    Hear(answer.arg("me3", "310", "is an IRC service"));
    EXPECT_THAT(Sent(), ElementsAre("PRIVMSG NickServ :IDENTIFY secret"));
    // The question asked as me2 never got its end line. It must not swallow the reply to this one,
    // which the user asked for.
    Type("/whois NickServ");
    Sent();
    Hear(answer.arg("me3", "310", "is an IRC service"));
    EXPECT_TRUE(Lines(kStatus).contains("is an IRC service"));
    EXPECT_THAT(Lines(kStatus).filter("NickServ"), IsEmpty());
}
