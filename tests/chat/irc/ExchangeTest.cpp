#include "tests/chat/irc/ScriptedSession.h"

#include <QSignalSpy>

using namespace chat;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// The other side is played by the test, which knows the key as any copy of the program does.
class Exchange : public ScriptedSession {
protected:
    Exchange()
    {
        Welcome();
        Channel = &Enter("#x", "bob eve");
    }

    void From(const QString& nick, const QString& message)
    {
        Hear(":" + nick + "!u@h NOTICE me :|SERVER " + message + "|");
    }

    /// What `nick` is told when it asks for the list.
    QString ListFor(const QString& nick)
    {
        const QString own = Globals->OwnChallenge;
        From(nick, "LISTR " + own + ":theirs:" + Globals->Proofs.ClientCheck(own, "theirs"));
        return Sent().join(u'\n');
    }

    void ListFrom(const QString& nick, const QString& entries)
    {
        const QString own = Globals->OwnChallenge;
        From(nick, "LIST theirs:" + own + ":" + Globals->Proofs.ServerCheck("theirs", own) + entries);
    }

    void OfferToBob(const clsServer& server) { Client.Offer().Make(ServerOffer::Kind::Admin, server, *Channel, "bob"); }

    ChannelConversation* Channel = nullptr;
};

} // namespace

TEST_F(Exchange, NothingPassesWithoutAProof)
{
    From("bob", "SERVERS");
    ListServer(*Globals, "localhost", "1001");
    From("bob", "LISTR " + Globals->OwnChallenge + ":theirs:wrong");
    From("bob", "LIST theirs:" + Globals->OwnChallenge + ":wrong:a.invalid:1:0:0::");
    EXPECT_THAT(Sent(), IsEmpty());
    EXPECT_EQ(Globals->GameServers.All().size(), 1);

    EXPECT_THAT(ListFor("bob"), HasText(":own.invalid:1001:2:0::|"));
    Globals->OwnHost = "2001:db8::1";
    EXPECT_THAT(ListFor("bob"), HasText(":localhost:1001:2:0::|"));
}

TEST_F(Exchange, APeerCannotMakeUsSendAnOverlongLine)
{
    const QString padded(450, u'a');
    From("eve", "SERVING " + padded);
    From("eve", "LISTR " + padded + ":theirs:" + Globals->Proofs.ClientCheck(Globals->OwnChallenge, "theirs"));
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(Exchange, AnOfferIsForOneParticipantOnce)
{
    OfferToBob(*ListServer(*Globals, "a.invalid", "7", "game", "boss"));
    From("eve", "REJECT");
    From("eve", "ACCEPT");
    EXPECT_THAT(Sent(), ElementsAre("NOTICE bob :|SERVER ADMIN|"));
    EXPECT_THAT(ListFor("bob"), testing::Not(HasText("boss"))) << "not accepted yet";

    Hear(":bob!u@h NICK rob\r\n:eve!u@h NICK bob");
    From("rob", "ACCEPT");
    EXPECT_THAT(ListFor("bob"), testing::Not(HasText("boss")));
    EXPECT_THAT(ListFor("rob"), HasText(":a.invalid:7:2:0:game:boss|"));
    EXPECT_THAT(ListFor("rob"), testing::Not(HasText("boss")));
}

TEST_F(Exchange, AnOfferEndsWhenDeclinedOrAfterAMinute)
{
    const ServerPtr server = ListServer(*Globals, "a.invalid", "7", "game", "boss");
    OfferToBob(*server);
    From("bob", "REJECT");
    EXPECT_EQ(LastLine("#x"), "*** bob Has Declined your request");
    EXPECT_FALSE(Channel->ChatParticipants.Find("bob")->ServerAdmin);

    Tick(30);
    OfferToBob(*server);
    Tick(59);
    EXPECT_TRUE(Client.Offer().IsPending());
    Tick();
    From("bob", "ACCEPT");
    EXPECT_THAT(ListFor("bob"), testing::Not(HasText("boss")));

    server->AdminPassword = "two words";
    OfferToBob(*server);
    EXPECT_THAT(LastLine("#x"), HasText("cannot be offered"));
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(Exchange, PasswordsAreTakenOnlyAsOffered)
{
    const QSignalSpy links(&Client, &IrcClient::ConnectServer);
    From("bob", "INVITE");
    Session.Prompts.Accept();

    ListFrom("eve", ":a.invalid:7:1:0:evil:evil");
    const ServerPtr server = Globals->GameServers.All().value(0);
    ASSERT_TRUE(server);
    EXPECT_EQ(server->Password + server->AdminPassword, "");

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
    ListServer(*Globals, "private.invalid", "1", "password");
    Tick(59);
    EXPECT_THAT(Sent(), ElementsAre("PRIVMSG #x |VERSION|"));

    ListServer(*Globals, "LocalHost", "1001");
    Tick(58);
    Globals->ConnectBusy = true;
    Tick();
    EXPECT_THAT(Sent(), IsEmpty());
    Globals->ConnectBusy = false;
    Tick();
    EXPECT_THAT(Sent(), ElementsAre("NOTICE #x :Public Servers!  Serving > IP :own.invalid Port:1001 Plrs:2 Spec:0"));

    Globals->Settings.NoticeEnabled = Globals->Settings.ShortStyleAd = false;
    Client.SetFirstNotice(true);
    Tick(100);
    EXPECT_EQ(Sent().size(), 1);
    EXPECT_EQ(LastLine("#x"),
              ">@me-->#x: Public Servers!  Serving > IP Address:own.invalid Port:1001 Players:2 Spectators:0");
}
