/*
 * Plays the other participants in the exchange of server lists, in offers of passwords and in
 * public adverts. A member of a shared channel that answers as a copy of the program is sent
 * SERVERS; it replies SERVING with a challenge, we return LISTR with a proof, and its LIST counts
 * if it carries a proof over our challenge. When a peer asks us, the same steps run the other way.
 * Tick moves the session's clock, but lines leave the queue in real time, so tests wait for
 * QuestionsGoOut before they answer a question.
 */
#include "chat/irc/protocol/Formatting.h"
#include "tests/chat/irc/ScriptedSession.h"

#include <QRegularExpression>
#include <QSignalSpy>

using namespace chat;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using namespace std::chrono_literals;

namespace {

/// The other side is played by the test, which knows the key as any copy of the program does.
class Exchange : public ScriptedSession {
protected:
    // Both bob and eve are made members of #x, because those outside our channels are not asked
    // for lists.
    Exchange()
    {
        Welcome();
        Channel = &Enter("#x", "bob eve");
    }

    // The bars stand for the control character that frames such a message inside a NOTICE.
    void From(const QString& nick, const QString& message)
    {
        Hear(":" + nick + "!u@h NOTICE me :|SERVER " + message + "|");
    }

    /// What `nick` is told when it asks for the list. Its own questions are limited, so each waits a while.
    QString ListFor(const QString& nick)
    {
        Tick(10);
        From(nick, "SERVERS");
        const QString own = Globals->OwnChallenge;
        // The proof covers both challenges, and that of the side giving the list comes first: ours
        // here, "theirs" in ListFrom. The result joins all lines sent, the SERVING line included,
        // so callers look for a part of it.
        From(nick, "LISTR " + own + ":theirs:" + Globals->Proofs.ClientCheck(own, "theirs"));
        return Sent().join(u'\n');
    }

    /// `nick` says that it is a copy of this program, asked or not.
    void VersionFrom(const QString& nick, const QString& userHost = "u@h")
    {
        Hear(":" + nick + u'!' + userHost + " NOTICE me :|VERSION Tavrune Chat:1.0.0:WIN32|");
    }

    /// Our questions wait for their answers from when they go out.
    void QuestionsGoOut()
    {
        EXPECT_TRUE(WaitUntil([this] { return Session.Connection.AllSent(); }));
    }

    /// `nick` answers our probe as a copy of this program, and is asked for its list.
    void AskOf(const QString& nick)
    {
        VersionFrom(nick);
        QuestionsGoOut();
        From(nick, "SERVING theirs");
    }

    // The entries follow the proof directly, so each has to begin with its own colon, as in
    // ":a.invalid:7:1:0::".
    void ListFrom(const QString& nick, const QString& entries)
    {
        AskOf(nick);
        QuestionsGoOut();
        const QString own = Globals->OwnChallenge;
        From(nick, "LIST theirs:" + own + ":" + Globals->Proofs.ServerCheck("theirs", own) + entries);
    }

    void OfferToBob(const clsServer& server) { Client.Offer().Make(ServerOffer::Kind::Admin, server, *Channel, "bob"); }

    // Points to the conversation that the session holds, for the tests that need the channel
    // itself.
    ChannelConversation* Channel = nullptr;
};

} // namespace

TEST_F(Exchange, NothingPassesWithoutAProof)
{
    // Nothing is listed yet, so this request gets no answer; the single SERVING expected below
    // belongs to the second one.
    From("bob", "SERVERS");
    ListServer(*Globals, "localhost", "1001");
    From("bob", "SERVERS");
    From("bob", "LISTR " + Globals->OwnChallenge + ":theirs:wrong");
    AskOf("bob");
    // The question was asked, but the proof is wrong, so the list keeps its one server.
    From("bob", "LIST theirs:" + Globals->OwnChallenge + ":wrong:a.invalid:1:0:0::");
    EXPECT_THAT(Sent(), ElementsAre("NOTICE bob :|SERVER SERVING " + Globals->OwnChallenge + "|",
                                    "PRIVMSG bob :|SERVER SERVERS|", HasText("PRIVMSG bob :|SERVER LISTR theirs:")));
    EXPECT_EQ(Globals->GameServers.All().size(), 1);

    // An entry reads host, port, players, spectators, password and admin password. A server listed
    // as localhost goes out under our own host, since the listed name would lead a peer to its own
    // machine.
    EXPECT_THAT(ListFor("bob"), HasText(":own.invalid:1001:2:0::|"));
    // Colons separate the fields, so an IPv6 host cannot stand in an entry, and the listed name is
    // sent as it is.
    Globals->OwnHost = "2001:db8::1";
    EXPECT_THAT(ListFor("bob"), HasText(":localhost:1001:2:0::|"));
}

TEST_F(Exchange, OnlyAnswersToOurQuestionsAreTaken)
{
    const QString own = Globals->OwnChallenge;
    // The proof is right, so it is the lack of a question from us that makes eve's lists count for
    // nothing.
    const auto list = [this, &own](const QString& entry) {
        return "LIST theirs:" + own + ":" + Globals->Proofs.ServerCheck("theirs", own) + entry;
    };
    ListServer(*Globals, "ours.invalid", "1");
    for (int message = 0; message < 100; ++message) {
        From("eve", "SERVING theirs");
        // Eve has not sent SERVERS, so even a valid proof does not get our list.
        From("eve", "LISTR " + own + ":theirs:" + Globals->Proofs.ClientCheck(own, "theirs"));
        From("eve", list(":a.invalid:7:1:0::"));
    }
    EXPECT_THAT(Sent(), IsEmpty());
    EXPECT_EQ(Globals->GameServers.All().size(), 1);

    // Asked once however often it answers the probe, a copy may send its list in several messages.
    for (int reply = 0; reply < 3; ++reply)
        Hear(":bob!u@h NOTICE me :|VERSION Tavrune Chat:1.0.0:WIN32|");
    QuestionsGoOut();
    From("bob", "SERVING theirs");
    From("bob", "SERVING theirs");
    EXPECT_THAT(Sent(), ElementsAre("PRIVMSG bob :|SERVER SERVERS|", HasText("PRIVMSG bob :|SERVER LISTR theirs:")));
    // One question covers both messages: the server listed at the start and these two make three.
    From("bob", list(":a.invalid:7:1:0::"));
    From("bob", list(":b.invalid:8:1:0::"));
    EXPECT_EQ(Globals->GameServers.All().size(), 3);

    // A new round of asking lifts the limit of one question, so bob's next answer to the probe
    // brings SERVERS again.
    Client.AskForServers();
    Tick();
    Hear(":bob!u@h NOTICE me :|VERSION Tavrune Chat:1.0.0:WIN32|");
    EXPECT_THAT(Sent(), ElementsAre("PRIVMSG #x |VERSION|", "PRIVMSG bob :|SERVER SERVERS|"));
}

TEST_F(Exchange, AnAnswerCountsFromItsQuestionAndAHostThatAnswersIsAskedForItsListFirst)
{
    const QStringList copies = {"c0", "c1", "c2", "c3", "c4"};
    Enter("#lobby", copies.join(u' '));
    // Lines go half a second apart, as at a server's rate, so our questions wait in the queue.
    Session.Connection.SetFloodRule(FloodRule(1, 500ms));
    for (const QString& copy : copies)
        VersionFrom(copy);
    // They wait longer than an answer lives.
    Tick(200);
    // Peeking leaves the bytes in the socket, so Sent still finds this line below.
    ASSERT_TRUE(WaitUntil([this] { return Socket->peek(4096).contains("PRIVMSG c0 "); }));
    From("c0", "SERVING theirs");
    const auto serversFor = [](const QString& nick) { return "PRIVMSG " + nick + " :|SERVER SERVERS|"; };
    // The question to c1 was on its way when c0 answered.
    EXPECT_THAT(Sent(), ElementsAre(serversFor("c0"), serversFor("c1"), HasText("PRIVMSG c0 :|SERVER LISTR theirs:"),
                                    serversFor("c2"), serversFor("c3"), serversFor("c4")));
    // The question to c4 was queued more than 200 ticks ago but has only just gone out, so its
    // answer is still in time.
    From("c4", "SERVING theirs");
    EXPECT_THAT(Sent(), ElementsAre(HasText("PRIVMSG c4 :|SERVER LISTR theirs:")));
}

TEST_F(Exchange, NobodyOutsideOurChannelsIsAsked)
{
    // One who speaks to the channel from outside it has a record there, but is no member.
    Hear(":outsider!u@h PRIVMSG #x :hello");
    VersionFrom("outsider");
    // Each has a nick, user and host of its own, so none can be turned away as a repeat of
    // another; not being a member is what counts.
    for (int stranger = 0; stranger < 36; ++stranger) {
        const QString number = QString::number(stranger);
        VersionFrom("clone" + number, "c" + number + "@host" + number + ".invalid");
    }
    EXPECT_THAT(Sent(), IsEmpty());
    EXPECT_THAT(Session.AskedForServers, IsEmpty());
}

TEST_F(Exchange, AMemberIsAskedOnceUntilItLeavesEveryChannelWeShareAndComesBack)
{
    struct Departure {
        QString Leaves;
        QString ComesBack;
    };
    // When we come back ourselves, the names reply tells us that bob is there, as he sends no JOIN
    // of his own.
    const QString rejoin =
        ":me!orlisk@own.invalid JOIN :#x\r\n:irc.x 353 me = #x :@me bob eve\r\n:irc.x 366 me #x :End";
    const QList<Departure> departures = {
        {":bob!u@h PART #x", ":bob!u@h JOIN :#x"},          {":bob!u@h QUIT :gone", ":bob!u@h JOIN :#x"},
        {":eve!u@h KICK #x bob :out", ":bob!u@h JOIN :#x"}, {":bob!u@h NICK rob", ":rob!u@h NICK bob"},
        {":me!orlisk@own.invalid PART #x", rejoin},
    };
    for (const Departure& departure : departures) {
        // The second answer shows that bob is remembered: two answers, one question.
        VersionFrom("bob");
        VersionFrom("bob");
        EXPECT_THAT(Sent(), ElementsAre("PRIVMSG bob :|SERVER SERVERS|")) << departure.Leaves;
        Hear(departure.Leaves);
        EXPECT_THAT(Session.AskedForServers, IsEmpty()) << departure.Leaves;
        Hear(departure.ComesBack);
        // Coming back may send lines of its own, which would otherwise be counted in the next
        // round.
        Sent();
    }
    VersionFrom("bob");
    EXPECT_THAT(Sent(), ElementsAre("PRIVMSG bob :|SERVER SERVERS|"));

    // Still a member elsewhere, it is still asked.
    Enter("#y", "bob");
    // Bob is still in #y, so the record of having asked him stands. It is kept under the nick in
    // capitals and goes when the connection ends.
    Hear(":bob!u@h PART #x");
    VersionFrom("bob");
    EXPECT_THAT(Sent(), IsEmpty());
    EXPECT_THAT(Session.AskedForServers, ElementsAre("BOB"));

    Socket->disconnectFromHost();
    EXPECT_TRUE(WaitUntil([this] { return Session.AskedForServers.isEmpty(); }));
}

TEST_F(Exchange, ThoseWhoJoinAfterTheProbeAreAskedByNickWithinAMinute)
{
    Globals->Settings.QueryServers = true;
    Enter("#y", "bob");
    VersionFrom("bob");
    Tick(30);
    // A wave of twelve, one of whom changes its nick; one who comes and goes; bob, asked already, comes back.
    QStringList wave;
    for (int host = 1; host <= 12; ++host) {
        wave += "host" + QString::number(host);
        Hear(":" + wave.last() + "!u@h JOIN :#y");
    }
    // Bob leaves #y but stays in #x, so he still counts as asked. The one called gone has left
    // before the probes are due.
    Hear(":host2!u@h NICK host2b\r\n:gone!u@h JOIN :#y\r\n:gone!u@h PART #y\r\n:bob!u@h PART #y\r\n:bob!u@h JOIN :#y");
    wave[1] = "host2b";
    // With the thirty ticks before the wave this makes 59, so nothing but the earlier question to
    // bob has gone out. The sixtieth tick sends the probes, thirty ticks after the joins, to the
    // nicks borne by then.
    Tick(29);
    EXPECT_THAT(Sent(), ElementsAre("PRIVMSG bob :|SERVER SERVERS|"));
    Tick();
    QStringList probes;
    for (const QString& nick : wave)
        probes += "PRIVMSG " + nick + " |VERSION|";
    EXPECT_EQ(Sent(), probes);

    // Those asked already are not asked again.
    for (const QString& nick : wave + QStringList{"bob"})
        VersionFrom(nick);
    const QStringList asked = Sent();
    EXPECT_THAT(asked, SizeIs(12));
    EXPECT_THAT(asked.filter(" bob "), IsEmpty());

    Tick(120);
    EXPECT_THAT(Sent(), IsEmpty()) << "nobody joined";
    Hear(":host13!u@h JOIN :#y");
    // No probe went out during the last minute, so a newcomer does not have to wait for one to
    // pass.
    Tick();
    EXPECT_THAT(Sent(), ElementsAre("PRIVMSG host13 |VERSION|"));

    Globals->Settings.QueryServers = false;
    Hear(":host14!u@h JOIN :#y");
    Tick(120);
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(Exchange, APeerCannotMakeUsSendAnOverlongLine)
{
    // An IRC line holds 512 bytes with its line end. Repeating these 450 would leave 62 for the
    // command, the nick, the other challenge and the proof.
    const QString padded(450, u'a');
    From("eve", "SERVING " + padded);
    From("eve", "LISTR " + padded + ":theirs:" + Globals->Proofs.ClientCheck(Globals->OwnChallenge, "theirs"));
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(Exchange, AnOfferIsForOneParticipantOnce)
{
    OfferToBob(*ListServer(*Globals, "a.invalid", "7", "game", "boss"));
    // Eve was offered nothing, so her refusal must not end bob's offer, nor her acceptance take it
    // up.
    From("eve", "REJECT");
    From("eve", "ACCEPT");
    EXPECT_THAT(Sent(), ElementsAre("NOTICE bob :|SERVER ADMIN|"));
    EXPECT_THAT(ListFor("bob"), testing::Not(HasText("boss"))) << "not accepted yet";

    // The offer follows the person and not the nick: rob, who was bob, can accept it, while eve
    // gains nothing by taking the name bob.
    Hear(":bob!u@h NICK rob\r\n:eve!u@h NICK bob");
    From("rob", "ACCEPT");
    EXPECT_THAT(ListFor("bob"), testing::Not(HasText("boss")));
    EXPECT_THAT(ListFor("rob"), HasText(":a.invalid:7:2:0:game:boss|"));
    // The acceptance is good for one list, so the second no longer carries the admin password.
    EXPECT_THAT(ListFor("rob"), testing::Not(HasText("boss")));
}

TEST_F(Exchange, AnOfferEndsWhenDeclinedOrAfterAMinute)
{
    const ServerPtr server = ListServer(*Globals, "a.invalid", "7", "game", "boss");
    OfferToBob(*server);
    From("bob", "REJECT");
    EXPECT_EQ(LastLine("#x"), "*** bob Has Declined your request");
    EXPECT_FALSE(Channel->ChatParticipants.Find("bob")->ServerAdmin);

    // The second offer starts thirty ticks into a minute, which shows that its sixty are counted
    // from the offer itself: pending after 59, over after one more.
    Tick(30);
    OfferToBob(*server);
    Tick(59);
    EXPECT_TRUE(Client.Offer().IsPending());
    Tick();
    From("bob", "ACCEPT");
    EXPECT_THAT(ListFor("bob"), testing::Not(HasText("boss")));

    // A nick that turns the direction of text is held to its own, and leaves our words after it as they are.
    OfferToBob(*server);
    EXPECT_THAT(Sent(), ElementsAre("NOTICE bob :|SERVER ADMIN|"));
    // The character U+202E turns the text after it from right to left. If closing the directions
    // changes nothing in the finished line, the nick was already held to its own.
    Hear(":bob!u@h NICK \u202Erob");
    From("\u202Erob", "REJECT");
    const QString declined = LastLine("#x");
    EXPECT_THAT(declined, HasText(" Has Declined your request"));
    EXPECT_EQ(CloseDirections(declined), declined) << "the nick leaves a direction open";

    // A password with a space in it is refused when the offer is made, so bob hears nothing of it.
    server->AdminPassword = "two words";
    Hear(":\u202Erob!u@h NICK bob");
    OfferToBob(*server);
    EXPECT_THAT(LastLine("#x"), HasText("cannot be offered"));
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(Exchange, PasswordsAreTakenOnlyAsOffered)
{
    const QSignalSpy links(&Client, &IrcClient::ConnectServer);
    // Accepting the invitation is what later allows bob's list to set the game password, so it has
    // to come first.
    From("bob", "INVITE");
    Session.Prompts.Accept();

    // Eve's server is added, but the passwords she sends with it are not, as she offered none.
    ListFrom("eve", ":a.invalid:7:1:0:evil:evil");
    const ServerPtr server = Globals->GameServers.All().value(0);
    ASSERT_TRUE(server);
    EXPECT_EQ(server->Password + server->AdminPassword, "");

    // The host differs in case alone, so this is the same server. The invitation covered the game
    // password and not the admin one, and it is used up by this list; the next still brings the
    // player count to 4 but not the password "later".
    ListFrom("bob", ":A.INVALID:7:3:1:game:boss");
    ListFrom("bob", ":a.invalid:7:4:1:later:");
    EXPECT_THAT(Globals->GameServers.All(), ElementsAre(server));
    EXPECT_EQ(std::tuple(server->Password, server->AdminPassword, server->RPCount), std::tuple("game", "", 4));
    EXPECT_THAT(links, IsEmpty());
}

TEST_F(Exchange, PublicServersAreAdvertisedAtTheInterval)
{
    Globals->Settings.NoticeInterval = 0;
    Globals->Settings.QueryServers = true;
    // A server with a password is not public, so the first 59 ticks bring the probe and no advert.
    ListServer(*Globals, "private.invalid", "1", "password");
    Tick(59);
    EXPECT_THAT(Sent(), ElementsAre("PRIVMSG #x |VERSION|"));

    ListServer(*Globals, "LocalHost", "1001");
    Tick(58);
    // While a connection is being made, the advert is held back: tick 118 sends nothing, and the
    // next one, with the flag cleared, sends it.
    Globals->ConnectBusy = true;
    Tick();
    EXPECT_THAT(Sent(), IsEmpty());
    Globals->ConnectBusy = false;
    Tick();
    EXPECT_THAT(Sent(), ElementsAre("NOTICE #x :Public Servers!  Serving > IP :own.invalid Port:1001 Plrs:2 Spec:0"));

    Globals->Settings.NoticeEnabled = Globals->Settings.ShortStyleAd = false;
    // The first notice goes out even with the regular ones switched off, and just once in a
    // hundred ticks.
    Client.SetFirstNotice(true);
    Tick(100);
    EXPECT_EQ(Sent().size(), 1);
    EXPECT_EQ(LastLine("#x"),
              ">@me-->#x: Public Servers!  Serving > IP Address:own.invalid Port:1001 Players:2 Spectators:0");
}

TEST_F(Exchange, ALongAdvertGoesOutInLinesOfWholeEntriesAfterTheCustomText)
{
    // Each ü takes two bytes in UTF-8, so these 180 characters fill 360 bytes, and a limit counted
    // in characters would let the line grow too long.
    const QString custom = "Kommt spielen, Grüße! " + QString(180, u'ü');
    Globals->Settings.CustomMessage = custom;
    Globals->Settings.ShortStyleAd = false;
    QString adverts;
    for (int server = 0; server < 16; ++server) {
        const QString port = QString::number(3000 + server);
        ListServer(*Globals, "game" + QString::number(server) + ".tavrune.invalid", port);
        adverts += " Serving > IP Address:game" + QString::number(server) + ".tavrune.invalid Port:" + port
                   + " Players:2 Spectators:0";
    }
    Client.SetFirstNotice(true);
    Tick();
    const QStringList lines = Sent();
    ASSERT_THAT(lines, SizeIs(testing::Gt(2)));
    // Matches nothing but complete entries, so a line cut in the middle of one fails.
    const QRegularExpression wholeEntries(R"(^( Serving > IP Address:\S+ Port:\d+ Players:\d+ Spectators:\d+)*$)");
    QString said;
    for (const QString& line : lines) {
        // The server puts our prefix in front when it passes the line on, so the 512 bytes have to
        // hold that and the line end as well.
        EXPECT_LE((":me!orlisk@own.invalid " + line + "\r\n").toUtf8().size(), 512) << line;
        const QString text = line.sliced(QString("NOTICE #x :").size());
        // The first line opens with the custom text and a space, which are skipped before the
        // entries are checked.
        EXPECT_TRUE(wholeEntries.match(said.isEmpty() ? text.sliced(custom.size() + 1) : text).hasMatch()) << text;
        said += text;
    }
    // Each entry brings its own leading space, so two spaces follow the custom text, and the lines
    // join without anything added or lost.
    EXPECT_EQ(said, custom + " " + adverts);
    EXPECT_EQ(Lines("#x").filter(">@me-->#x: ").size(), lines.size());
}
