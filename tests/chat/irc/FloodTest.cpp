#include "chat/irc/ui/IrcWindows.h"
#include "chat/irc/ui/frmMDIChannel.h"
#include "tests/support/IrcServers.h"
#include "tests/support/Testing.h"
#include "tests/support/chat/HoldWitness.h"
#include "tests/support/chat/TestChatter.h"

#include <QElapsedTimer>
#include <QMdiArea>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>

using namespace chat;
using namespace std::chrono_literals;
using testing::IsEmpty;
using testing::Le;
using testing::Optional;

namespace {

/// When each of alice's lines reached a peer, in milliseconds of the run.
using Arrivals = std::vector<std::pair<QString, qint64>>;

/// Alice, with her windows, in a channel of a server with the limits that it ships with, a bare client beside her who
/// hears what she types, and a friend she has written to who pings her now and then. Time runs in seconds, as the
/// program's clock does.
class Crowd : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override
    {
        if (GetParam() == "ngIRCd")
            Server = std::make_unique<NgIrcd>(FloodLimits::AsShipped);
        else
            Server = std::make_unique<InspIrcd>(FloodLimits::AsShipped);
        Other = std::make_unique<IrcPeer>(*Server, "other");
        Other->Send("JOIN #flood");
        ASSERT_TRUE(Other->Receives(" 366 "));
        Friend = std::make_unique<IrcPeer>(*Server, "friend", 20);
        Area.resize(900, 600);
        Area.show();
        Alice.Connect(Server->Port());
        AtFlood = &Alice.Join("#flood");
        Stamp(*Other, AtOther);
        Stamp(*Friend, AtFriend);
        Alice.Type("/msg friend hello", AtFlood);
        ASSERT_TRUE(Friend->Receives("PRIVMSG friend :hello"));
    }

    void TearDown() override
    {
        for (const HoldWitness::Late& late : Witness.Held())
            ADD_FAILURE() << "The server held back " << late.Line.toStdString() << " for " << late.Milliseconds
                          << " ms";
        EXPECT_GT(Witness.Arrived(), 0);
    }

    /// Notes when alice's lines reach `peer`.
    void Stamp(IrcPeer& peer, Arrivals& arrivals)
    {
        peer.OnLine([this, &arrivals](const QString& line) {
            Witness.Received(line);
            if (line.contains(":alice!"))
                arrivals.emplace_back(line.section(" :", 1), Clock.elapsed());
        });
    }

    /// Types a line into the channel's input line, key by key at a typist's pace, and presses Return; says when the
    /// Return went down.
    qint64 TypeIntoFlood(const QString& line)
    {
        // Each key goes down and comes up this far apart: about sixty words a minute.
        constexpr int kKeyMs = 100;
        const QList<ChatWindow*> windows = Area.findChildren<ChatWindow*>();
        const auto window =
            std::ranges::find_if(windows, [this](const ChatWindow* shown) { return &shown->Shown() == AtFlood; });
        if (window == windows.end())
            throw std::runtime_error("No window for the channel");
        InputLine* input = (*window)->txtOutgoing;
        QTest::keyClicks(input, line, Qt::NoModifier, kKeyMs);
        QTest::keyPress(input, Qt::Key_Return, Qt::NoModifier, kKeyMs);
        const qint64 pressed = Clock.elapsed();
        QTest::keyRelease(input, Qt::Key_Return, Qt::NoModifier, kKeyMs);
        return pressed;
    }

    /// Types the lines one after another, and expects each to reach the other side within what the witness allows of
    /// its Return.
    void ExpectTypedLinesGoAtOnce(const QStringList& lines)
    {
        Clock.start();
        std::vector<qint64> returns;
        for (const QString& line : lines)
            returns.push_back(TypeIntoFlood(line));
        const auto arrival = [this](const QString& line) {
            const auto found = std::ranges::find(AtOther, line, &std::pair<QString, qint64>::first);
            return found == AtOther.end() ? std::nullopt : std::optional(found->second);
        };
        ASSERT_TRUE(WaitUntil([&] {
            return std::ranges::all_of(lines, [&](const QString& line) { return arrival(line).has_value(); });
        }));
        QStringList delays;
        for (qsizetype line = 0; line < lines.size(); ++line) {
            const qint64 delay = *arrival(lines[line]) - returns[line];
            delays.append(QString::number(delay));
            EXPECT_LE(delay, HoldWitness::kHeldAfter) << lines[line].toStdString();
        }
        RecordProperty("TypedLinesMs", delays.join(u' ').toStdString());
    }

    /// Calls `second` at the start of each second for `seconds` seconds, and ticks alice's clock after it.
    void Run(int seconds, const std::function<void(int second)>& second)
    {
        int now = 0;
        QTimer timer;
        timer.callOnTimeout([&] {
            StartOf[now] = Clock.elapsed();
            second(now);
            Alice.Tick();
            if (++now == seconds)
                timer.stop();
        });
        Clock.start();
        timer.start(1s);
        ASSERT_TRUE(WaitUntil([&] { return now == seconds; }, std::chrono::seconds(seconds + 30)));
    }

    /// The friend pings and alice types at these seconds of a run.
    void FriendAndUser(int second, const std::vector<int>& pings, int typed)
    {
        if (std::ranges::count(pings, second) > 0)
            Friend->Send("PRIVMSG alice :\1PING " + QString::number(second) + "\1");
        if (second == typed)
            Alice.Type("typed at " + QString::number(second), AtFlood);
    }

    /// How long after the start of second `askedAt` the first line that begins with `start` came; none if it did not.
    std::optional<qint64> Delay(const Arrivals& arrivals, const QString& start, int askedAt) const
    {
        const auto found =
            std::ranges::find_if(arrivals, [&](const auto& line) { return line.first.startsWith(start); });
        return found == arrivals.end() ? std::nullopt : std::optional(found->second - StartOf.at(askedAt));
    }

    /// Waits for the friend's answers and the typed line, and says how long each took.
    void ExpectFriendAndUserServed(const std::vector<int>& pings, int typed)
    {
        const auto typedDelay = [&] { return Delay(AtOther, "typed at " + QString::number(typed), typed); };
        EXPECT_TRUE(WaitUntil([&] {
            return typedDelay() && std::ranges::all_of(pings, [&](int ping) {
                       return Delay(AtFriend, "\1PING " + QString::number(ping) + "\1", ping).has_value();
                   });
        }));
        for (const int ping : pings) {
            const auto delay = Delay(AtFriend, "\1PING " + QString::number(ping) + "\1", ping);
            RecordProperty("FriendPingAt" + std::to_string(ping) + "Ms", delay ? std::to_string(*delay) : "never");
            EXPECT_THAT(delay, Optional(Le(3'000))) << "the friend's ping at " << ping << " s";
        }
        RecordProperty("TypedLineMs", typedDelay() ? std::to_string(*typedDelay()) : "never");
        // The server relays it at once; the machine may be busy.
        EXPECT_THAT(typedDelay(), Optional(Le(1'000))) << "the typed line";
    }

    std::unique_ptr<IrcNetwork> Server;
    std::unique_ptr<IrcPeer> Other;
    std::unique_ptr<IrcPeer> Friend;
    TestChatter Alice{"alice"};
    HoldWitness Witness{Alice};
    QMdiArea Area;
    IrcWindows Windows{Alice.Client, Area};
    ChannelConversation* AtFlood = nullptr;
    QElapsedTimer Clock;
    Arrivals AtOther;
    Arrivals AtFriend;
    /// When each second of the run began.
    std::map<int, qint64> StartOf;
};

/// Alice's answers that the peers received, all together.
qsizetype AnswersTo(const std::deque<IrcPeer>& peers)
{
    qsizetype lines = 0;
    for (const IrcPeer& peer : peers)
        lines += peer.Received(":alice!").filter(" NOTICE ").size();
    return lines;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(On, Crowd, testing::Values("ngIRCd", "InspIRCd"), [](const auto& info) { return info.param; });

TEST_P(Crowd, ADozenClonesLeaveTheUserAFriendAndACopyTheirTurn)
{
    std::deque<IrcPeer> clones;
    for (int clone = 1; clone <= 12; ++clone) {
        clones.emplace_back(*Server, "clone" + QString::number(clone), clone);
        clones.back().Send("JOIN #flood");
    }
    IrcPeer copy(*Server, "copy", 21);
    copy.Send("JOIN #flood");
    ASSERT_TRUE(copy.Receives(" 366 "));
    ASSERT_TRUE(Alice.Sees("#flood", "copy"));
    Arrivals atCopy;
    Stamp(copy, atCopy);

    const QString kinds[] = {"VERSION", "PING 1", "TIME"};
    Run(60, [&](int second) {
        for (std::size_t clone = 0; clone < clones.size(); ++clone)
            clones[clone].Send("PRIVMSG alice :\1" + kinds[(clone + second) % 3] + "\1");
        if (second == 15)
            copy.Send("PRIVMSG #flood :\1VERSION\1");
        FriendAndUser(second, {10, 30, 50}, 20);
    });
    ExpectFriendAndUserServed({10, 30, 50}, 20);
    EXPECT_TRUE(WaitUntil([&] { return Delay(atCopy, "\1VERSION Tavrune Chat:", 15).has_value(); }));
    EXPECT_THAT(Delay(atCopy, "\1VERSION Tavrune Chat:", 15), Optional(Le(3'000))) << "the copy's probe";

    RecordProperty("LinesToClones", std::to_string(AnswersTo(clones)));
    EXPECT_LE(AnswersTo(clones), 60 / 2) << "the clones took more than one line in two seconds";
    for (const IrcPeer& clone : clones)
        EXPECT_THAT(clone.Received("ERROR"), IsEmpty());
    EXPECT_TRUE(Alice.Client.IsConnected());
}

TEST_P(Crowd, SixtySendersWhoEachAskOnceAMinuteLeaveTheFriendItsTurn)
{
    std::deque<IrcPeer> senders;
    for (int sender = 0; sender < 60; ++sender)
        senders.emplace_back(*Server, "polite" + QString::number(sender), 100 + sender, QString(),
                             IrcPeer::Welcome::Later);
    for (IrcPeer& sender : senders)
        ASSERT_TRUE(sender.Welcomed());

    Run(60, [&](int second) {
        senders[second].Send("PRIVMSG alice :\1PING " + QString::number(second) + "\1");
        FriendAndUser(second, {10, 30, 50}, 20);
    });
    ExpectFriendAndUserServed({10, 30, 50}, 20);
    // Each of them is answered too, as they ask no more often than the server lets us write.
    EXPECT_TRUE(WaitUntil([&] { return AnswersTo(senders) == 60; })) << AnswersTo(senders) << " answered";
}

TEST_P(Crowd, CopiesBehindOneAddressAreEachAnsweredAndAFlooderThatComesBackUnderNewNicksIsOneSender)
{
    // Ten copies on one computer, as the program registers them, and a flooder at the same address.
    std::deque<IrcPeer> copies;
    for (int copy = 0; copy < 10; ++copy) {
        IrcPeer& added = copies.emplace_back(*Server, "copy" + QString::number(copy), 0, "orlisk");
        added.OnLine([&added](const QString& line) {
            if (line.contains(":alice!") && line.endsWith("\1VERSION\1"))
                added.Send("NOTICE alice :\1VERSION Tavrune Chat:1.0.0:WIN32\1");
        });
        added.Send("JOIN #flood");
    }
    std::deque<IrcPeer> flooder;
    flooder.emplace_back(*Server, "flood0", 0, "orlisk").Send("JOIN #flood");
    ASSERT_TRUE(flooder.back().Receives(" 366 "));
    ASSERT_TRUE(Alice.Sees("#flood", "flood0"));

    Run(40, [&](int second) {
        // A request every second, and every five seconds it leaves, takes a new nick and comes back.
        if (second % 5 == 4) {
            flooder.back().Send("PART #flood");
            flooder.back().Send("NICK flood" + QString::number(second + 1));
            flooder.back().Send("JOIN #flood");
        }
        flooder.back().Send("PRIVMSG alice :\1VERSION\1");
        // Each copy probes, as it does once it has joined; alice probes too.
        if (second == 5) {
            for (IrcPeer& copy : copies)
                copy.Send("PRIVMSG #flood :\1VERSION\1");
            Alice.Client.AskForServers();
        }
        FriendAndUser(second, {10, 30}, 20);
    });
    ExpectFriendAndUserServed({10, 30}, 20);
    for (const IrcPeer& copy : copies) {
        EXPECT_THAT(copy.Received("VERSION Tavrune Chat:"), testing::SizeIs(1));
        EXPECT_THAT(copy.Received("SERVER SERVERS"), testing::SizeIs(1));
    }
    RecordProperty("LinesToFlooder", std::to_string(AnswersTo(flooder)));
    EXPECT_LE(AnswersTo(flooder), 40 / 2) << "one sender under many nicks took more than the crowd's share";
    EXPECT_TRUE(Alice.Client.IsConnected());
}

TEST_P(Crowd, ThirtyStrangersAskingThreeTimesAMinuteLeaveTheFriendItsTurnAndGetNoLateAnswer)
{
    std::deque<IrcPeer> strangers;
    for (int stranger = 0; stranger < 30; ++stranger)
        strangers.emplace_back(*Server, "stranger" + QString::number(stranger), 200 + stranger, QString(),
                               IrcPeer::Welcome::Later);
    std::map<QString, qint64> askedAt;
    std::vector<qint64> answerDelays;
    for (IrcPeer& stranger : strangers) {
        ASSERT_TRUE(stranger.Welcomed());
        stranger.OnLine([&](const QString& line) {
            Witness.Received(line);
            const QString text = line.section(" :", 1);
            if (line.contains(":alice!") && askedAt.contains(text))
                answerDelays.push_back(Clock.elapsed() - askedAt[text]);
        });
    }

    // One and a half requests a second together, more than the one line a second that alice may send.
    Run(60, [&](int second) {
        for (int stranger = second % 20; stranger < 30; stranger += 20) {
            const QString ping = QString("\1PING %1 %2\1").arg(stranger).arg(second);
            askedAt[ping] = Clock.elapsed();
            strangers[stranger].Send("PRIVMSG alice :" + ping);
        }
        FriendAndUser(second, {10, 30, 50}, 20);
    });
    ExpectFriendAndUserServed({10, 30, 50}, 20);
    QTest::qWait(12'000);
    RecordProperty("StrangersAnswered", std::to_string(answerDelays.size()));
    ASSERT_FALSE(answerDelays.empty());
    // The answer life, and the time the server takes to relay.
    EXPECT_LE(std::ranges::max(answerDelays), 10'000 + HoldWitness::kHeldAfter);
    EXPECT_TRUE(Alice.Client.IsConnected());
}

TEST_P(Crowd, ALineTypedRightAfterTheNewcomersProbeGoesAtOnce)
{
    Alice.Globals->Settings.QueryServers = true;
    std::deque<IrcPeer> newcomers;
    for (int newcomer = 0; newcomer < 10; ++newcomer) {
        IrcPeer& joined = newcomers.emplace_back(*Server, "joiner" + QString::number(newcomer), 300 + newcomer);
        joined.OnLine([this](const QString& line) { Witness.Received(line); });
        joined.Send("JOIN #flood");
    }
    ASSERT_TRUE(WaitUntil([this] { return AtFlood->JoinedSinceProbe.size() == 10; }));
    Alice.Tick(60);
    // She greets them while they are asked, and while the channels' mode queries wait to go between her lines.
    QStringList lines;
    for (int line = 0; line < 5; ++line)
        lines.append("hello " + QString::number(line));
    ExpectTypedLinesGoAtOnce(lines);
    // Each newcomer is asked.
    EXPECT_TRUE(WaitUntil([&] {
        return std::ranges::all_of(newcomers, [](const IrcPeer& peer) { return peer.HasReceived("\1VERSION\1"); });
    }));
}

TEST_P(Crowd, ALineTypedAfterAnErrorWaitsForTheServerToReadAgain)
{
    const auto errors = [this] { return Alice.Lines(TestChatter::kStatus).filter("No such nick").size(); };
    const qsizetype before = errors();
    Alice.Type("/msg nobody hello", AtFlood);
    ASSERT_TRUE(WaitUntil([&] { return errors() > before; }));
    // Seen the error, the user writes on; the witness tells whether the server made the line wait.
    Alice.Type("after the error", AtFlood);
    EXPECT_TRUE(Other->Receives("after the error"));
}

TEST_P(Crowd, AfterJoiningSixtyChannelsTypedLinesGoAtOnceAndTheQuitReachesTheServer)
{
    QStringList channels;
    for (int channel = 0; channel < 60; ++channel)
        channels.append("#c" + QString::number(channel));
    Alice.Type("/join " + channels.join(u','), AtFlood);
    ASSERT_TRUE(WaitUntil(
        [&] {
            return std::ranges::all_of(channels, [&](const QString& channel) {
                return Alice.Session.Windows.StateOf(channel) == JoinState::Joined;
            });
        },
        60s));
    const auto modesShown = [this](const QString& channel) {
        return !Alice.Lines(channel).filter(" Modes are ").isEmpty();
    };
    // Once the server has let the join through, while the channels' modes are asked.
    ASSERT_TRUE(WaitUntil([&] { return modesShown(channels.first()); }));
    QStringList lines;
    for (int line = 0; line < 10; ++line)
        lines.append("typed " + QString::number(line));
    ExpectTypedLinesGoAtOnce(lines);
    EXPECT_FALSE(std::ranges::all_of(channels, modesShown));
    TypeIntoFlood("/join #later");
    EXPECT_TRUE(WaitUntil([&] { return Alice.Session.Windows.StateOf("#later") == JoinState::Joined; }, 5s));

    Alice.Client.Quit();
    ASSERT_TRUE(Other->Receives(" QUIT "));
    const QString quit = Other->Received(" QUIT ").first();
    EXPECT_FALSE(quit.contains("closed", Qt::CaseInsensitive)) << quit.toStdString();
    EXPECT_TRUE(WaitUntil([this] { return Alice.Session.Connection.IsClosed(); }));
}
