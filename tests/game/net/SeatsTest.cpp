/*
 * Tests how seats are granted, refused, lost, regained, exchanged and given up, and how players
 * agree on a sealed game. Ann serves throughout nearly all of it. Full copies join where their own
 * table matters, and raw peers where the exact records do. All of them talk over real connections,
 * so a check must first wait for its effect with WaitUntil, Says, Await, Sync or Settle. Many
 * tests end by comparing each client's table with Ann's.
 */
#include "game/net/Ticks.h"
#include "platform/Units.h"
#include "tests/support/Testing.h"
#include "tests/support/game/RawPeer.h"
#include "tests/support/game/TestCopy.h"

#include <QSignalSpy>
#include <QTcpServer>

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace game {
namespace {

// Ann serves from the start and holds player seat 0, so the first player to join gets seat 1. Bob
// starts at a table of his own.
class SeatsTest : public testing::Test {
protected:
    SeatsTest() { Ann.Serve(); }

    void ExpectSameTables(const QList<TestCopy*>& clients)
    {
        // Records may still be on their way, and a table caught in the middle of an update would
        // differ without being wrong.
        Settle(clients);
        for (const TestCopy* client : clients)
            EXPECT_EQ(client->TableText(), Ann.TableText()) << client->Options.PlayerName;
    }

    TestCopy Ann{"Ann"};
    TestCopy Bob{"Bob"};
};

TEST_F(SeatsTest, AJoinerGetsTheGrantAndTheStateButNobodysSecrets)
{
    // A semicolon separates fields, so the raw records below must write the one in this password
    // as %3B.
    Ann.Options.GamePassword = "open;sesame";
    Bob.Join(Ann);
    RawPeer early(Ann.Port());
    early.Sit("Early", "=GETSPECTATORINDEX;PASSWORD=open%3Bsesame");

    RawPeer late(Ann.Port());
    late.Verify().Send("=GETPLAYERINDEX;NAME=Cy;COLOR=255;WIDTH=15000;HEIGHT=9000;PICW=1;VER=1.3.507;MALE=0;"
                       "PASSWORD=open%3Bsesame;ID=cy-id");
    // The grant comes before any state. Ann, Bob and Early's spectator seat leave player seat 2 as
    // the first free one.
    EXPECT_THAT(late.Take(1), ElementsAre("=GOTPLAYERINDEX;I=2;WIDTH=15000;HEIGHT=9000;FRESH=1;VER=1.3.507"));
    const QStringList state = late.Sync();
    EXPECT_THAT(state, Contains("=PILE;P=2;T=HAND;VISIBLE=2;REVEAL=2;CONTROL=2;CONTENTS="));
    EXPECT_THAT(state, Contains("=STATEEND"));
    // An ID is enough to take over its owner's seat, so nobody else may learn it.
    EXPECT_THAT(state, Each(Not(HasText(Bob.OwnID))));
    // The others hear one record, without the newcomer's password or ID. PICW is the value of
    // Ann's table and not the 1 that the newcomer sent.
    EXPECT_THAT(
        early.Sync(),
        ElementsAre(QString("=LOADPLAYER;I=2;NAME=Cy;COLOR=255;WIDTH=15000;HEIGHT=9000;PICW=%1;VER=1.3.507;MALE=0")
                        .arg(Ann.Table.PicPlayerWidth)));
}

TEST_F(SeatsTest, AServerWithoutAScreenShrinksNobodysTable)
{
    // Taken before any join, this is the play area of a copy that nobody has limited.
    const QRect own = Bob.Table.PlayArea();
    for (const bool noScreen : {false, true}) {
        TestCopy host("Host");
        host.Screen = ScreenMetrics::For({800, 800}, host.Options.VirtualWidth);
        host.Screen.NoScreen = noScreen;
        host.Table.MyPlayAreaWidth = host.Table.MyPlayAreaHeight = PixelsToTwips(800);
        host.Options.OptionsResLimit = true;
        host.Serve();
        host.Session.BecomeSpectator();
        // The change of role takes effect only later, and the others must not join in the middle
        // of it.
        ASSERT_TRUE(WaitUntil([&] { return host.LocalSpectatorIndex >= 0; }));
        TestCopy bob("Bob");
        TestCopy cy("Cy");
        bob.Join(host);
        cy.Join(host, true);
        Settle({&host, &bob, &cy});

        // A window of 800 pixels shows the virtual table's whole width, in its own proportions.
        const QRect shared = noScreen ? own : QRect(own.topLeft(), QPoint(17280 - 1, own.bottom()));
        for (const TestCopy* copy : {&host, &bob, &cy})
            EXPECT_EQ(copy->Table.PlayArea(), shared) << copy->Options.PlayerName.toStdString() << noScreen;
    }
}

TEST_F(SeatsTest, RefusalsNameTheirReasonAndClose)
{
    std::vector<std::unique_ptr<RawPeer>> seated;
    // Counting starts at 1 because Ann has a player seat already. The guests fill the other
    // kPlayerSeats - 1 and then all kSpectatorSeats.
    for (int i = 1; i < kPlayerSeats + kSpectatorSeats; ++i) {
        seated.push_back(std::make_unique<RawPeer>(Ann.Port()));
        seated.back()->Sit("Guest", i < kPlayerSeats ? "=GETPLAYERINDEX" : "=GETSPECTATORINDEX");
    }

    // The table is full for all three, so the first case also shows that the password is checked
    // before the seats.
    const std::pair<QString, QString> cases[] = {
        {"=GETPLAYERINDEX;PASSWORD=guess", "=GOTPLAYERINDEX;I=-1;REASON=Wrong password"},
        {"=GETPLAYERINDEX", "=GOTPLAYERINDEX;I=-1;REASON=Too many players"},
        {"=GETSPECTATORINDEX", "=GOTSPECTATORINDEX;I=-1;REASON=Too many spectators"},
    };
    for (const auto& [request, refusal] : cases) {
        RawPeer peer(Ann.Port());
        peer.Verify().Send(request + ";NAME=Late");
        EXPECT_TRUE(peer.IsClosedByServer());
        EXPECT_THAT(peer.Received, ElementsAre(refusal));
    }

    // A seated player who asks in vain for a spectator seat is told the reason but stays
    // connected.
    seated.front()->Send("=GETSPECTATORINDEXSWITCH;NAME=Guest");
    EXPECT_THAT(seated.front()->Sync(), Contains("=GOTSPECTATORINDEXSWITCH;I=-1;REASON=Too many spectators"));

    // Beyond the full table there is room for two connections without a seat, verified or not. The
    // third is closed without a word.
    RawPeer last[] = {RawPeer(Ann.Port()), RawPeer(Ann.Port())};
    last[1].Verify();
    RawPeer oneTooMany(Ann.Port());
    EXPECT_TRUE(oneTooMany.IsClosedByServer());
    EXPECT_THAT(oneTooMany.Received, IsEmpty());
}

TEST_F(SeatsTest, AFailedAttemptEndsAtATableOfOnesOwn)
{
    // Accepts connections but never says anything, so an attempt can end only by running out of
    // time or by being stopped.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    QTcpServer impostor;
    ASSERT_TRUE(impostor.listen(QHostAddress::LocalHost));
    // Sends a made-up challenge and a made-up result at once, without waiting for the client's
    // part in between.
    QObject::connect(&impostor, &QTcpServer::newConnection, [&] {
        impostor.nextPendingConnection()->write(Record::Parse(u"=AUTHENTICATE;I=0;SR=a").ToWire()
                                                + Record::Parse(u"=AUTHENTICATE;I=2;SC=false").ToWire());
    });

    const std::function<void()> attempts[] = {
        [&] { Bob.Connect(Ann.Port(), "wrong"); },
        [&] { Bob.Connect(0); },
        [&] { Bob.Connect(impostor.serverPort()); },
        [&] { Bob.Connect(silent.serverPort()), Bob.PassTicks(301); },
        [&] { Bob.Connect(silent.serverPort()), Bob.Session.ConnectStop(); },
    };
    for (const auto& attempt : attempts) {
        // Otherwise the message of the attempt before would satisfy the check below.
        Bob.HistoryLines.clear();
        attempt();
        ASSERT_TRUE(Bob.Says("Connection failed"));
        EXPECT_FALSE(Bob.Session.Connecting() || Bob.Session.Connected());
        EXPECT_EQ(Bob.GetLocalName(), "Bob");
        EXPECT_TRUE(Bob.Table.HasControl(0));
    }

    Bob.Join(Ann);
    // Stopping concerns an attempt under way. Once connected, it must not cut the connection.
    Bob.Session.ConnectStop();
    EXPECT_TRUE(Bob.Session.Connected());
}

TEST_F(SeatsTest, APlayerComesBackByIdOrByNameAndLoadsADeckOnlyIntoAFreshSeat)
{
    QSignalSpy loads(&Bob.Session, &Session::DeckLoadDue);
    Bob.Join(Ann);
    ASSERT_TRUE(WaitUntil([&] { return loads.size() == 1; }));
    Bob.AddCards({7, 8, 9});
    // False leaves the seat behind for a return, while true gives it up for good.
    Bob.Session.Disconnect(false);
    ASSERT_TRUE(Ann.Says("Bob has lost the connection"));
    EXPECT_EQ(Bob.Cards.Count(), 0);

    // With a new name only the ID can lead back to the old seat.
    Bob.Options.PlayerName = "Robert";
    Bob.Join(Ann);
    // The ticks give a second deck load the chance to fall due, which the count below rules out.
    Bob.PassTicks(2);
    EXPECT_EQ(Bob.LocalPlayerIndex, 1);
    EXPECT_EQ(Bob.Players[1]->Library.GetCount(), 3);
    EXPECT_EQ(loads.size(), 1);

    Bob.Session.Disconnect(false);
    ASSERT_TRUE(Ann.Says("Robert has lost the connection"));
    // A new copy has an ID of its own, so this time only the name can match.
    TestCopy restarted("Robert");
    restarted.Join(Ann);
    EXPECT_EQ(restarted.LocalPlayerIndex, 1);
    ExpectSameTables({&restarted});
}

TEST_F(SeatsTest, TheSameIdTakesOverFromAConnectionThatStillSeemsAlive)
{
    Bob.Join(Ann);
    RawPeer stale(Ann.Port());
    stale.Sit("Cy", "=GETPLAYERINDEX;ID=cy");
    RawPeer again(Ann.Port());
    again.Sit("Cy", "=GETPLAYERINDEX;ID=cy");

    EXPECT_EQ(again.Seat, stale.Seat);
    // The server does not wait for the old connection to fail: the new one with the same ID
    // replaces it, and the others hear of no loss.
    EXPECT_TRUE(stale.IsClosedByServer());
    ExpectSameTables({&Bob});
    EXPECT_FALSE(Bob.Said("lost the connection"));
}

TEST_F(SeatsTest, ALostSeatIsUnloadedAfterItsTimeAndOneGivenUpAtOnce)
{
    Bob.Join(Ann);
    Bob.Session.Disconnect(true);
    ASSERT_TRUE(Ann.Says("Bob stops watching"));
    EXPECT_FALSE(Ann.Players[1]);

    // Seat 1 is free again, so Cy gets it. Abort drops the connection without giving the seat up.
    RawPeer(Ann.Port()).Sit("Cy").Abort();
    ASSERT_TRUE(Ann.Says("Cy has lost the connection"));
    // Zero turns the unloading off, but the time away still counts. After 11 intervals and one
    // tick a limit of 12 is not reached, and one more interval is enough.
    Ann.Options.KickInactiveInX = 0;
    Ann.PassTicks(11 * kLongInterval);
    Ann.Options.KickInactiveInX = 12;
    Ann.PassTicks(1);
    EXPECT_TRUE(Ann.Players[1]);
    Ann.PassTicks(kLongInterval);
    EXPECT_FALSE(Ann.Players[1]);
}

TEST_F(SeatsTest, ClientAndServerSwitchRolesAndKeepTheirIdentity)
{
    TestCopy cy("Cy");
    Bob.Join(Ann);
    cy.Join(Ann, true);
    // Those already seated must be able to change roles without giving the new password.
    Ann.Options.GamePassword = "changed meanwhile";

    for (TestCopy* copy : {&Bob, &Ann}) {
        copy->Session.BecomeSpectator();
        ASSERT_TRUE(WaitUntil([&] { return copy->LocalPlayerIndex < 0; }));
        ExpectSameTables({&Bob, &cy});
    }
    EXPECT_THAT(Ann.Players.Occupied(), IsEmpty());

    // All player seats are free now and are given out from the lowest. Cy asks first and gets 0,
    // so the server itself ends up in seat 1.
    for (TestCopy* copy : {&cy, &Ann}) {
        copy->Session.BecomePlayer();
        ASSERT_TRUE(WaitUntil([&] { return copy->LocalSpectatorIndex < 0; }));
        ExpectSameTables({&Bob, &cy});
    }
    EXPECT_EQ(Ann.Players[0]->ID, cy.OwnID);
    EXPECT_EQ(Ann.LocalPlayerIndex, 1);
    EXPECT_EQ(Bob.GetLocalName(), "Bob");
}

TEST_F(SeatsTest, PlayersChangePlacesOnlyWhenTheOneAskedAgrees)
{
    Bob.Join(Ann);
    Bob.AddCards({7});
    RawPeer meddler(Ann.Port());
    meddler.Sit("Mallory");
    QSignalSpy asked(&Ann.Session, &Session::ControlAsked);

    Bob.Run("=REQUESTGIVECONTROLTO;I=1;C=0;B=1");
    ASSERT_TRUE(WaitUntil([&] { return asked.size() == 1; }));
    // Mallory has seat 2 and was not asked. Had either answer counted, Ann's refusal below would
    // find no question left to answer.
    meddler.Send("=GIVECONTROLTO;I=1;C=0;B=1");
    meddler.Send("=GIVECONTROLTO;I=1;C=2;B=1");
    meddler.Sync();
    Ann.Session.AnswerControl(false);
    ASSERT_TRUE(Bob.Says("Ann does not want to change places with Bob"));
    // The request was settled by the refusal, so agreeing afterwards moves nobody.
    Ann.Run("=GIVECONTROLTO;I=1;C=0;B=1");
    EXPECT_EQ(Ann.LocalPlayerIndex, 0);

    Bob.Run("=REQUESTGIVECONTROLTO;I=1;C=0;B=1");
    ASSERT_TRUE(WaitUntil([&] { return asked.size() == 2; }));
    Ann.Session.AnswerControl(true);
    ASSERT_TRUE(WaitUntil([&] { return Bob.LocalPlayerIndex == 0; }));
    // Bob may rename seat 0 only because it is his now.
    Bob.Run("=SETPLAYERNAME;I=0;TEXT=Bobby");
    ExpectSameTables({&Bob});
    EXPECT_EQ(Ann.Players[0]->Name, "Bobby");
    // The people move and the cards stay: Ann now sits in seat 1, before the library with Bob's
    // card.
    EXPECT_EQ(Ann.Players[Ann.LocalPlayerIndex]->Library.GetCount(), 1);
}

TEST_F(SeatsTest, ASealedGameNeedsEveryPresentPlayer)
{
    QSignalSpy started(&Ann.Session, &Session::StartSealed);
    // With nobody else to ask, the game starts at once. This is the first of the two starts
    // counted below.
    Ann.Session.RequestSealed("Any", "");
    EXPECT_EQ(started.size(), 1);

    TestCopy watcher("Wat");
    Bob.Join(Ann);
    watcher.Join(Ann, true);
    RawPeer cy(Ann.Port());
    cy.Sit("Cy");
    QSignalSpy asked(&Ann.Session, &Session::SealedAsked);
    QSignalSpy withdrawn(&Ann.Session, &Session::SealedWithdrawn);
    QSignalSpy startedForBob(&Bob.Session, &Session::StartSealed);
    QSignalSpy startedForWatcher(&watcher.Session, &Session::StartSealed);
    // Waits until the request has reached Cy, so that the answer sent next cannot come too early.
    // The semicolon is encoded and the comma is not.
    const auto propose = [&] {
        Bob.Session.RequestSealed("Any", "A;B,C");
        EXPECT_EQ(cy.Await("=REQUESTSEALED").ToText(), "=REQUESTSEALED;I=1;STARTER=Any;BOOSTER=A%3BB,C");
    };

    propose();
    cy.Send("=DECLINESEALED;I=2");
    ASSERT_TRUE(Bob.Says("Cy declines"));
    // One refusal ends the matter for everybody, so Ann's open question is taken back too.
    EXPECT_EQ(withdrawn.size(), 1);

    propose();
    cy.Send("=ACCEPTSEALED;I=2");
    // Cy cannot agree for Ann in seat 0, so the count stays at 1 until she answers herself.
    cy.Send("=ACCEPTSEALED;I=0");
    cy.Sync();
    EXPECT_EQ(started.size(), 1);
    Ann.Session.AnswerSealed(true);
    Settle({&Bob, &watcher});
    EXPECT_THAT(startedForBob, ElementsAre(QVariantList{"Any", "A;B,C"}));
    EXPECT_THAT(startedForWatcher, IsEmpty());

    propose();
    Ann.Session.AnswerSealed(true);
    // Only Cy's answer is still open. Leaving calls the game off and does not count as consent.
    cy.Abort();
    ASSERT_TRUE(Bob.Says("The sealed game is off: Cy has left"));
    EXPECT_EQ(started.size(), 2);
    EXPECT_EQ(asked.size(), 3);
}

TEST_F(SeatsTest, PlayersWhoComeWhileASealedGameIsAskedForAreAskedToo)
{
    Bob.Join(Ann);
    RawPeer away(Ann.Port());
    // Cy's seat remains but nobody is in it, so the request below goes out without him.
    away.Sit("Cy").Abort();
    ASSERT_TRUE(Ann.Says("Cy has lost the connection"));
    QSignalSpy asked(&Ann.Session, &Session::SealedAsked);
    Bob.Session.RequestSealed("Any", "");
    ASSERT_TRUE(WaitUntil([&] { return asked.size() == 1; }));

    RawPeer back(Ann.Port());
    back.Verify().Send("=GETPLAYERINDEX;NAME=Cy");
    // The question follows only after the whole state, when the returning player has a table
    // again.
    back.Await("=STATEEND");
    EXPECT_EQ(back.Await("=REQUESTSEALED").ToText(), "=REQUESTSEALED;I=1;STARTER=Any;BOOSTER=");
    TestCopy late("Dee");
    QSignalSpy lateAsked(&late.Session, &Session::SealedAsked);
    QSignalSpy lateStarted(&late.Session, &Session::StartSealed);
    late.Join(Ann);
    ASSERT_TRUE(WaitUntil([&] { return lateAsked.size() == 1; }));

    Ann.Session.AnswerSealed(true);
    back.Send("=ACCEPTSEALED;I=2");
    back.Sync();
    // Bob proposed, and Ann and Cy have agreed, but Dee came later and must be waited for as well.
    Settle({&Bob, &late});
    EXPECT_THAT(lateStarted, IsEmpty());
    late.Session.AnswerSealed(true);
    ASSERT_TRUE(WaitUntil([&] { return lateStarted.size() == 1; }));
}

TEST_F(SeatsTest, ASealedRequestOutlastsAChangeOfPlacesAndARefusedLoad)
{
    QSignalSpy started(&Ann.Session, &Session::StartSealed);
    RawPeer cy(Ann.Port());
    cy.Sit("Cy").Send("=REQUESTSEALED;I=1;STARTER=Any;BOOSTER=");
    cy.Send("=REQUESTGIVECONTROLTO;I=1;C=0;B=1");
    cy.Sync();
    // Loading a file that does not exist fails and must leave both open questions as they are.
    EXPECT_FALSE(Ann.Session.LoadGame(Ann.Session.SavedGamePath("missing")));
    Ann.Session.AnswerControl(true);
    ASSERT_EQ(Ann.LocalPlayerIndex, 1);

    // Cy now sits in seat 0 and answers for it, but he is the one who proposed. What is missing is
    // Ann's answer, which moved with her to seat 1.
    cy.Send("=ACCEPTSEALED;I=0");
    cy.Sync();
    EXPECT_THAT(started, IsEmpty());
    Ann.Session.AnswerSealed(true);
    EXPECT_EQ(started.size(), 1);
}

TEST_F(SeatsTest, StoppingSendsClientsHomeAndKeepsTheirSeats)
{
    Bob.Join(Ann);
    bool granted = false;
    // The request is still open when the server stops. Its callback must not run later, not even
    // when Bob draws numbers at his own table below.
    Bob.Session.GetNewCardNumbers(1, &Bob.Session, [&](int) { granted = true; });
    Ann.Session.StopServing();
    ASSERT_TRUE(Bob.Says("has ended"));
    EXPECT_EQ(Bob.Players.Occupied().size(), 1);
    Bob.AddCards({7});
    EXPECT_FALSE(granted);
    // The seat is kept for a return but counts as absent.
    EXPECT_TRUE(Ann.Players[1] && !Ann.Table.IsPresent(1));
}

} // namespace
} // namespace game
