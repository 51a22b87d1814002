#include "chat/irc/ReplyLimit.h"
#include "chat/irc/SendQueue.h"
#include "tests/support/Testing.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <ranges>

using namespace chat;
using namespace std::chrono_literals;
using testing::ElementsAre;
using Time = FloodRule::Time;

TEST(FloodRule, ABurstThenOneLineASecond)
{
    struct Case {
        const char* Name;
        FloodRule Rule;
        /// When each line is ready to go.
        std::vector<Time> Ready;
        std::vector<Time> SentAt;
        Time PauseAfter = FloodRule::kLinePause;
    };
    const Case cases[] = {
        {"a paste", FloodRule(), std::vector<Time>(8, 0ms), {0ms, 25ms, 50ms, 75ms, 100ms, 1000ms, 2000ms, 3000ms}},
        {"a new burst only after a rest",
         FloodRule(),
         {0ms, 0ms, 0ms, 0ms, 0ms, 3000ms, 3000ms, 3000ms, 3000ms, 10000ms},
         {0ms, 25ms, 50ms, 75ms, 100ms, 3000ms, 3025ms, 3050ms, 4000ms, 10000ms}},
        {"lines that belong together", FloodRule(), std::vector<Time>(3, 0ms), {0ms, 250ms, 500ms}, 250ms},
        {"a server that counts nothing",
         FloodRule::Uncounted(),
         std::vector<Time>(7, 0ms),
         {0ms, 25ms, 50ms, 75ms, 100ms, 125ms, 150ms}},
    };
    for (const Case& test : cases) {
        FloodRule rule = test.Rule;
        std::vector<Time> sentAt;
        for (const Time ready : test.Ready) {
            sentAt.push_back(rule.NextAt(std::max(ready, sentAt.empty() ? 0ms : sentAt.back())));
            rule.Sent(sentAt.back(), test.PauseAfter);
        }
        EXPECT_EQ(sentAt, test.SentAt) << test.Name;
    }
}

TEST(SendQueue, TheServerAndPeersGoFirstAndWhatIsDroppedIsTold)
{
    Time now = 0ms;
    SendQueue queue([&now] { return now; });
    QStringList sent;
    QStringList told;
    QObject::connect(&queue, &SendQueue::LineDue, [&sent](const QString& line) { sent.append(line); });
    for (int piece = 0; piece < 10; ++piece) {
        const QString name = QString::number(piece);
        const auto tell = [&told, name](bool wentOut) { told.append((wentOut ? "shown " : "dropped ") + name); };
        queue.Append({"PRIVMSG #x :" + name, SendQueue::Lane::Ordinary, FloodRule::kLinePause, tell});
    }
    for (; now < 2500ms; now += 25ms)
        queue.SendDue();
    queue.Append({"PRIVMSG #x :later"});
    queue.Append({"NOTICE bob :\1PING 1\1", SendQueue::Lane::Answer});
    queue.Append({"PONG :irc.x", SendQueue::Lane::Server});
    for (; now <= 4000ms; now += 25ms)
        queue.SendDue();
    queue.Clear();

    EXPECT_EQ(sent.size(), 9);
    EXPECT_EQ(sent.last(2), QStringList({"PONG :irc.x", "NOTICE bob :\1PING 1\1"}));
    EXPECT_EQ(told.sliced(6), QStringList({"shown 6", "dropped 7", "dropped 8", "dropped 9"}));

    // A new connection starts with a new burst.
    queue.Append({"NICK me"});
    queue.SendDue();
    EXPECT_EQ(sent.size(), 10);
}

namespace {

/// A queue on the test's clock, stepped as the pause timer would, that notes when each line goes and which are dropped.
struct QueueRun {
    QueueRun(FloodRule rule = FloodRule())
        : Queue([this] { return Now; }, rule)
    {
        QObject::connect(&Queue, &SendQueue::LineDue, [this](const QString& line) { Sent.push_back({Now, line}); });
    }

    void Add(const QString& text, SendQueue::Lane lane = SendQueue::Lane::Ordinary, const QString& peer = {})
    {
        const auto tell = [this, text](bool wentOut) {
            if (!wentOut)
                Dropped.append(text);
        };
        Queue.Append({text, lane, FloodRule::kLinePause, tell, peer});
    }
    /// Peers `first` to `last` ask for an answer, named by the peer and the moment.
    void Ask(int first, int last)
    {
        for (int peer = first; peer <= last; ++peer)
            Add(QString("peer%1 at %2").arg(peer).arg(Now.count()), SendQueue::Lane::Answer,
                QString("user@host%1").arg(peer));
    }
    void Until(Time end)
    {
        for (; Now < end; Now += 25ms)
            Queue.SendDue();
    }
    /// When the line that begins with `start` went out.
    std::optional<Time> SentAt(const QString& start) const
    {
        const auto found = std::ranges::find_if(Sent, [&](const auto& line) { return line.second.startsWith(start); });
        return found == Sent.end() ? std::nullopt : std::optional(found->first);
    }

    Time Now = 0ms;
    SendQueue Queue;
    std::vector<std::pair<Time, QString>> Sent;
    QStringList Dropped;
};

} // namespace

TEST(SendQueue, AnswersTakeASmallShareDerivedFromTheRuleAndLateOnesAreDropped)
{
    struct Case {
        const char* Name;
        FloodRule Rule;
        qsizetype Answered;
    };
    // A dozen peers each ask once a second for a minute: two at once, then one in three lines of the rule.
    const Case cases[] = {
        {"one line a second", FloodRule(), 2 + 19},
        {"two lines a second", FloodRule(5, 500ms), 2 + 39},
        {"a server that counts nothing", FloodRule::Uncounted(), 12 * 60},
    };
    for (const Case& test : cases) {
        QueueRun run(test.Rule);
        for (Time second = 0ms; second < 60s; second += 1s) {
            run.Ask(0, 11);
            run.Until(second + 1s);
        }
        EXPECT_EQ(std::ssize(run.Sent), test.Answered) << test.Name;
        for (const auto& [at, line] : run.Sent)
            EXPECT_LE(at - Time(line.section(u' ', 2).toLongLong()), SendQueue::kAnswerLife) << test.Name << line;
        // Each peer keeps a few waiting, and those that had no turn in time are dropped.
        EXPECT_LE(std::ssize(run.Sent) + run.Dropped.size(), 12 * 60) << test.Name;
        EXPECT_GE(std::ssize(run.Sent) + run.Dropped.size(), 12 * 60 - 12 * SendQueue::kMostWaitingPerPeer)
            << test.Name;
    }
}

TEST(SendQueue, APeerThatAsksRarelyIsAnsweredSoonWhileOthersFlood)
{
    QueueRun run;
    for (Time second = 0ms; second < 60s; second += 1s) {
        run.Ask(0, 11);
        if (second == 10s || second == 30s || second == 31s)
            run.Add("friend at " + QString::number(second.count()), SendQueue::Lane::Answer, "friend@home");
        // A question of ours to a peer that has asked nothing waits no longer than the friend, and our questions to
        // a whole lobby take no more than every other automatic line.
        if (second == 20s)
            run.Add("PRIVMSG copy :SERVERS", SendQueue::Lane::Question, "copy@lobby");
        if (second == 40s) {
            for (int copy = 0; copy < 30; ++copy)
                run.Add("PRIVMSG lobby :SERVERS", SendQueue::Lane::Question, QString("copy%1@lobby").arg(copy));
        }
        if (second == 45s)
            run.Add("friend at 45000", SendQueue::Lane::Answer, "friend@home");
        run.Until(second + 1s);
    }
    // Each waits at most for the one line in three, and for the turn of those that asked as rarely.
    EXPECT_THAT(run.SentAt("friend at 10000"), testing::Optional(testing::Le(10s + 3s)));
    EXPECT_THAT(run.SentAt("PRIVMSG copy"), testing::Optional(testing::Le(20s + 3s)));
    EXPECT_THAT(run.SentAt("friend at 30000"), testing::Optional(testing::Le(30s + 3s)));
    EXPECT_THAT(run.SentAt("friend at 31000"), testing::Optional(testing::Le(31s + 6s)));
    EXPECT_THAT(run.SentAt("friend at 45000"), testing::Optional(testing::Le(45s + 6s)));
}

TEST(SendQueue, TheUsersLinesGoAtOnceAndAnswersTakeAtMostEveryOtherLine)
{
    QueueRun run;
    for (Time second = 0ms; second < 15s; second += 1s) {
        run.Ask(0, 11);
        if (second == 5s) {
            for (int line = 0; line < 6; ++line)
                run.Add("PRIVMSG #x :typed " + QString::number(line));
        }
        run.Until(second + 1s);
    }
    EXPECT_THAT(run.SentAt("PRIVMSG #x :typed 0"), testing::Optional(testing::Le(5s + 1s)));
    EXPECT_THAT(run.SentAt("PRIVMSG #x :typed 5"), testing::Optional(testing::Le(5s + 10s)));
    QString order;
    for (const auto& [at, line] : run.Sent)
        order += at < 5s ? "" : line.startsWith("PRIVMSG") ? "t" : "a";
    EXPECT_FALSE(order.first(order.lastIndexOf(u't')).contains("aa")) << order;
    EXPECT_TRUE(order.contains("ta")) << "the user's lines took every line";

    // The goodbye goes before the user's waiting messages, after the server's lines and the commands.
    run.Add("PRIVMSG #x :pasted 0");
    run.Add("PRIVMSG #x :pasted 1");
    run.Queue.Append({"PART #x"});
    run.Ask(0, 11);
    run.Add("PONG :irc.x", SendQueue::Lane::Server);
    const auto sentBefore = run.Sent.size();
    run.Queue.AppendLast({"QUIT "});
    run.Until(17s);
    std::vector<QString> after;
    for (const auto& line : run.Sent | std::views::drop(sentBefore))
        after.push_back(line.second);
    EXPECT_THAT(after, ElementsAre("PONG :irc.x", "PART #x", "QUIT "));
    EXPECT_THAT(run.Dropped, testing::IsSupersetOf({"PRIVMSG #x :pasted 0", "PRIVMSG #x :pasted 1"}));
}

TEST(ReplyLimit, AFewForEachSender)
{
    struct Step {
        int TicksBefore;
        const char* Sender;
        bool Allowed;
    };
    const Step steps[] = {
        {0, "b@h", true},  {0, "B@H", true}, {0, "b@h", true}, {0, "b@h", false}, {0, "e@h", true},
        {9, "b@h", false}, {1, "b@h", true}, {0, "b@h", true}, {0, "b@h", true},  {0, "b@h", false},
    };
    ReplyLimit limit({3, 10});
    for (std::size_t step = 0; step < std::size(steps); ++step) {
        for (int tick = 0; tick < steps[step].TicksBefore; ++tick)
            limit.Tick();
        EXPECT_EQ(limit.Allow(steps[step].Sender), steps[step].Allowed) << "step " << step;
    }
}
