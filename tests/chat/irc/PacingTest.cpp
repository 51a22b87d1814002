#include "chat/irc/ReplyLimit.h"
#include "chat/irc/SendQueue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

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

TEST(ReplyLimit, AFewForEachSenderAndMoreForAll)
{
    struct Step {
        int TicksBefore;
        const char* Sender;
        bool Allowed;
    };
    const Step steps[] = {
        {0, "bob", true}, {0, "BOB", true},  {0, "bob", true},   {0, "bob", false}, {0, "eve", true}, {9, "bob", false},
        {1, "bob", true}, {0, "ann", false}, {49, "ann", false}, {1, "ann", true},  {0, "bob", true}, {0, "bob", true},
    };
    ReplyLimit limit({3, 10}, {5, 60});
    int step = 0;
    for (const auto& [ticks, sender, allowed] : steps) {
        for (int tick = 0; tick < ticks; ++tick)
            limit.Tick();
        EXPECT_EQ(limit.Allow(sender), allowed) << "step " << step++;
    }
}
