/*
 * Sends malformed, forged, oversized and cut-off records to a serving copy over real connections
 * and checks that the game in progress comes through. The fixture seats an uninvolved Watcher and
 * the misbehaving Mallory, then takes a snapshot of the table. Each test misbehaves through
 * Mallory or through further connections, and TearDown compares the table with the snapshot and
 * expects the Watcher to have heard nothing more. A test must therefore take from the Watcher
 * whatever it rightly caused.
 */
#include "common/AdminProtocol.h"
#include "tests/support/Testing.h"
#include "tests/support/game/RawPeer.h"
#include "tests/support/game/TestCopy.h"

#include <QRandomGenerator>

using testing::ElementsAre;
using testing::IsEmpty;

namespace game {
namespace {

/// A game under way, which must come through whatever a further peer does.
class HostileInputTest : public testing::Test {
protected:
    void SetUp() override
    {
        Host.Serve();
        Host.Run("=A;P=0;I=1;L=7,8,9;S=");
        Host.Run("=M;F=LIBRARY;S=0;T=PLAY;P=0;X=6000;Y=3000");
        Watcher.emplace(Host.Port()).Sit("Watcher", "=GETSPECTATORINDEX");
        Mallory.emplace(Host.Port()).Sit("Mallory");
        // Mallory's arrival is announced to those already seated. The Watcher takes those records
        // here, or the first check for silence would find them.
        Watcher->Sync();
        m_before = Host.TableText();
    }

    void TearDown() override
    {
        // Anything still waiting here counts as a leak, so a test must already have taken what the
        // Watcher was due.
        EXPECT_THAT(Watcher->Sync(), IsEmpty());
        EXPECT_EQ(Host.TableText(), m_before);
        EXPECT_TRUE(Host.FeatureFlags[Feature::kLanguageMessages]);
        EXPECT_THAT(Host.Reports, IsEmpty());
        // Somebody new must still be able to get a seat after all that the test did.
        RawPeer(Host.Port()).Sit("Newcomer");
    }

    TestCopy Host{"Host"};
    // Both peers are optional because they need the port, which is known only once the host
    // serves.
    std::optional<RawPeer> Watcher;
    std::optional<RawPeer> Mallory;

private:
    // The table with both peers seated. No test may leave it different.
    QStringList m_before;
};

TEST_F(HostileInputTest, ARecordOutOfStageClosesThatConnection)
{
    // The name alone has 8192 characters and the text before it 21, so the record comes to 8213,
    // more than a connection without a seat may send.
    const QString oversized = "=GETPLAYERINDEX;NAME=" + QString(8 * 1024, u'x');
    // These are refused at both stages, before and after the peer has verified itself.
    const QStringList never = {"=T;I=1", "=H;T=hello", "=GETCARDNUMBERS;N=1", "=GETPLAYERINDEXSWITCH",
                               "junk",   oversized};
    // These are tried on a new connection only. GETPLAYERINDEX, for one, is a proper request once
    // the peer is verified.
    const QStringList notWhenNew = {"=GETPLAYERINDEX;NAME=x", "=SRVCOMMAND;VER=1.0.0", "=AUTHENTICATE;I=1;CR=a;CC=b",
                                    "=AUTHENTICATE;I=2"};

    for (const bool verified : {false, true}) {
        // Each record costs its connection, so each gets a new one: 6 + 4 = 10 for new peers and 6
        // + 1 = 7 for verified ones.
        for (const QString& record : never + (verified ? QStringList{"=AUTHENTICATE;I=1"} : notWhenNew)) {
            RawPeer peer(Host.Port());
            // A NUL closes a record, so these are three empty records. They must be passed over,
            // or the handshake that follows would fail.
            peer.SendBytes(QByteArray(3, '\0'));
            if (verified)
                peer.Verify();
            else
                peer.Await("=AUTHENTICATE");
            peer.Send(record);
            EXPECT_TRUE(peer.IsClosedByServer()) << record;
            // The connection is closed without a reason, unlike the refusal of a proper request
            // for a seat.
            EXPECT_THAT(peer.Received, IsEmpty()) << record;
        }
    }
}

TEST_F(HostileInputTest, ConnectionsWithoutASeatHearNothingAndRunOutOfTime)
{
    RawPeer fresh(Host.Port());
    RawPeer verified(Host.Port());
    verified.Verify();
    Host.Run("=H;T=for the table");
    // Once the Watcher has the chat line, the host has sent it out, so the other two would have
    // been sent it by now as well.
    Watcher->Await("=H");

    // 301 ticks pass the limit for peers that never verified. The 2700 further down make 3001 and
    // pass the longer one for verified peers without a seat.
    Host.PassTicks(301);
    EXPECT_TRUE(fresh.IsClosedByServer());
    // The one record is the server's opening AUTHENTICATE. The chat line would have made it two.
    EXPECT_EQ(fresh.Received.size(), 1);
    EXPECT_TRUE(verified.IsOpen());
    Host.PassTicks(2700);
    EXPECT_TRUE(verified.IsClosedByServer());
    EXPECT_THAT(verified.Received, IsEmpty());
}

TEST_F(HostileInputTest, ForgedAndSenselessRecordsChangeNothingAndGoNowhere)
{
    // The host holds player seat 0, Mallory player seat 1 and the Watcher spectator seat 0, so I=0
    // in the first group names somebody else.
    const char* const records[] = {
        // For another seat
        "=UNLOADPLAYER;I=0",
        "=UNLOADPLAYER",
        "=UNLOADPLAYER;I=1x",
        "=UNLOADPLAYER;I=0;I=1",
        "=UNLOADSPECTATOR;I=0",
        "=UNLOADSPECTATOR;I=-1",
        "=SETPLAYERNAME;I=0;TEXT=x",
        "=SETSPECTATORNAME;I=0;TEXT=x",
        "=SETPLAYERCOLOR;I=0;VALUE=1",
        "=SETSPECTATORCOLOR;I=0;VALUE=1",
        "=ALLOWSAVING;I=0;C=-1",
        "=IMAGE;I=0;ID=AVATAR;DATA=",
        "=REQUESTSEALED;I=0",
        "=ACCEPTSEALED;I=0",
        "=STARTSEALED;I=1",
        "=REQUESTGIVECONTROLTO;I=0;C=1;B=0",
        "=GIVECONTROLTO;I=0;C=1;B=0",
        "CMD=unloadplayer;I=0",
        // Only a server's
        "=GOTPLAYERINDEX;I=0",
        "=GOTPLAYERINDEXSWITCH;I=0",
        "=GOTCARDNUMBERS;I=1",
        "=LOADPLAYER;I=3;NAME=x",
        "=LOADSPECTATOR;I=3",
        "=SEAT;I=0;LIFE=1;X=0;Y=0;SHOWN=0",
        "=CARDS;P=0;NUMBERS=9;IDS=9",
        "=PILE;P=0;T=HAND",
        "=TURNSTATE;NB=9;ACTIVE=1;PHASE=0;COMBAT=0;EOT=0",
        "=STATEEND",
        "=PLAYERDISCONNECTED;I=0",
        "=RECONNECTED;I=0;NAME=x",
        "=UNLOADALL",
        // Out of place or senseless
        "=GETPLAYERINDEX;NAME=x;VER=1.0.0",
        "=GETPLAYERINDEXSWITCH;VER=1.0.0",
        "=AUTHENTICATE;I=1",
        "=STATEACK",
        "=NOSUCH;VER=1.0.0",
        "=CARDINFO;ID=7;TITLE=x",
        "=IMAGE;I=1;ID=7;LARGE=-1;DATA=x",
        "=IMAGE;I=1;ID=AVATAR;DATA=x",
        "=SETLIFE;I=5;VALUE=1",
        "=SETLIFE;I=99999999999;VALUE=1",
        "=M;F=NOWHERE;T=HAND;S=0;P=0",
        "=A;P=1;I=1;L=7",
        "=A;P=1;I=32767;L=7,8",
        "=GETCARDINFO;IDS=x",
        "=SRVCOMMAND;VALUE=/down",
        ";;==;%",
    };
    // A seated peer is not dropped for any of these: they all go over one connection, which must
    // live on for the next. The Sync after each ties an answer or a failure to its record.
    for (const char* record : records) {
        Mallory->Send(record);
        EXPECT_THAT(Mallory->Sync(), IsEmpty()) << record;
    }
    // The list offered information on card 7, which the host must not accept from a peer.
    EXPECT_FALSE(Host.HasCardInfo(7));

    Mallory->Send("=H;T=hello;VER=1.0.0");
    // The VER field is not passed on. Had any earlier record reached the Watcher, it would come
    // before this one.
    EXPECT_THAT(Watcher->Take(1), ElementsAre("=H;T=hello"));
}

TEST_F(HostileInputTest, RecordsCutAtEveryByteAndGarbageAreHarmless)
{
    // Cut short, with or without the closing NUL, and then the connection dies.
    const QByteArray request = "=GETPLAYERINDEX;PASSWORD=wrong;NAME=x";
    // The peer is a temporary, so its connection ends with the statement. The last round sends the
    // full text, which without a NUL is still no finished record.
    for (qsizetype cut = 1; cut <= request.size(); ++cut)
        RawPeer(Host.Port()).Verify().SendBytes(request.first(cut));
    for (const QString record : {"=M;F=LIBRARY;S=0;T=HAND;P=1", "=SETLIFE;I=0;VALUE=1", "=O;P=0;S=1;X=1;Y=1"}) {
        // The loop stops one character short, since the full record would be a real move and not a
        // cut one.
        for (qsizetype cut = 1; cut < record.size(); ++cut)
            Mallory->Send(record.first(cut)), Mallory->Send("=STATEACK");
    }

    // The fixed seed gives the same bytes in each run, so a failure can be repeated.
    QRandomGenerator random(4);
    QByteArray garbage(200'000, Qt::Uninitialized);
    for (char& byte : garbage)
        byte = char(random.bounded(256));
    // The NUL ends the last piece of garbage. Without it the next record would be read as its
    // continuation.
    Mallory->SendBytes(garbage + '\0');
    Mallory->Sync();
    RawPeer stranger(Host.Port());
    stranger.SendBytes(garbage);
    EXPECT_TRUE(stranger.IsClosedByServer());

    // Whole, but a byte at a time.
    for (const char byte : QByteArray("=H;T=slowly")) {
        Mallory->SendBytes(QByteArray(1, byte));
        EXPECT_THAT(Watcher->Sync(), IsEmpty());
    }
    // An empty text sends just the closing NUL, and only that turns the gathered bytes into a
    // record.
    Mallory->Send("");
    EXPECT_THAT(Watcher->Take(1), ElementsAre("=H;T=slowly"));
}

TEST_F(HostileInputTest, OnlyTheOneWhoSendsTooMuchOrNeverReadsIsDropped)
{
    RawPeer talker(Host.Port());
    // More than eight mebibytes without a NUL, so the server would have to keep gathering a record
    // that never ends.
    talker.Sit("Talker", "=GETSPECTATORINDEX").SendBytes("=H;T=" + QByteArray(8 * 1024 * 1024, 'x'));
    EXPECT_TRUE(talker.IsClosedByServer());
    Watcher->Await("=UNLOADSPECTATOR");

    Host.Options.OptionsWriteLog = true;
    Host.Options.MessageLevel = kHighestMessageLevel;
    Host.Log.OpenLogFile();
    Host.AddCard(50, QString(1024 * 1024, u'x'));
    RawPeer deaf(Host.Port());
    deaf.Sit("Deaf", "=GETSPECTATORINDEX").StopReading();
    // The list holds the number 50 forty-eight times, not the two numbers 48 and 50. At 1,048,576
    // characters for each card text, the answers far exceed what can wait for a peer that does not
    // read.
    deaf.Send(Record("GETCARDINFO").Add("IDS", QList<int>(48, 50)).ToText());
    Watcher->Await("=UNLOADSPECTATOR");
    EXPECT_TRUE(Host.Said("Client dropped: ip=127.0.0.1"));
    EXPECT_TRUE(Host.Said("reason=The peer does not read"));
    EXPECT_FALSE(Host.Said("Connect failed"));
}

TEST_F(HostileInputTest, ARefusedRequestLeavesNoVersionBehind)
{
    const qsizetype known = Host.Game.Features.Versions().size();
    RawPeer stranger(Host.Port());
    stranger.Verify().Send("=GETPLAYERINDEX;PASSWORD=guess;VER=0.9.999");
    // The version must not be noted before the password has been accepted.
    EXPECT_TRUE(stranger.IsClosedByServer());
    EXPECT_EQ(Host.Game.Features.Versions().size(), known);
}

TEST_F(HostileInputTest, WhatAPeerMakesTheServerSayHoldsUpNobody)
{
    // Each gets a notice of the server's. With a pause after each, the wait below would give up long before the last.
    Mallory->SendBytes(Record("REQUESTSEALED").Add("I", 1).ToWire().repeated(4000));
    Mallory->Sync();
    // One notice for each request: none may be lost or merged on the way to a peer that does read.
    EXPECT_EQ(Watcher->Sync().size(), 4000);
}

TEST_F(HostileInputTest, RefusalsAreLoggedWithoutPasswords)
{
    Host.Options.OptionsWriteLog = true;
    Host.Options.MessageLevel = kHighestMessageLevel;
    Host.Log.OpenLogFile();
    Mallory->Send("=GETPLAYERINDEX;NAME=x;PASSWORD=secret;ID=secret");
    // The keyword is one letter short, so the record is unknown to the server, yet its content
    // must stay out of the log all the same.
    Mallory->Send("=SRVCOMMAN;VALUE=token:secret");
    Mallory->Sync();
    Host.Options.AllowCommands = true;
    RawPeer stranger(Host.Port());
    stranger.Verify().Send(AdminCommandRecord("SETPASSWORD", "secret").ToText());
    EXPECT_TRUE(stranger.IsClosedByServer());

    EXPECT_TRUE(Host.Said("=GETPLAYERINDEX;NAME=x"));
    EXPECT_TRUE(Host.Said("Connect failed: ip=127.0.0.1"));
    // This one search covers all four places above: the password, the ID, the misspelt command and
    // the admin command.
    EXPECT_FALSE(Host.Said("secret"));
}

} // namespace
} // namespace game
