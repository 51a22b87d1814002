#include "chat/irc/ReplyLimit.h"
#include "chat/irc/SendQueue.h"
#include "tests/support/Testing.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <optional>
#include <ranges>

using namespace chat;
using namespace std::chrono_literals;
using testing::ElementsAre;
using Time = FloodRule::Time;

TEST(FloodRule, EachLineCostsWhatTheServersCharge)
{
    struct Case {
        const char* Line;
        FloodRule::Cost Cost;
    };
    // As raw clients saw the stock servers charge: units of the burst by command, a pause of a second for each
    // target after the first, and other pauses by command.
    const Case cases[] = {
        {"PRIVMSG #x :hello, a:b", {1, 0ms}},
        {"PRIVMSG a,b,c :\1VERSION\1", {1, 2s}},
        {"notice bob :\1PING 1\1", {1, 0ms}},
        {"JOIN #a,#b,#c", {2, 0ms}},
        {"JOIN #a,#b,#c,#d,#e,#f", {2, 2s}},
        {"PART #a,#b,#c", {5, 0ms}},
        {"WHOIS NickServ", {2, 1s}},
        {"WHO #x", {1, 1s}},
        {"WHO bob", {1, 4s}},
        {"LIST", {5, 2s}},
        {"INVITE bob #x", {4, 3s}},
        {"MODE #x", {1, 1s}},
        {"AWAY :lunch", {1, 0ms}},
        {"PONG :irc.x", {1, 0ms}},
        {"QUIT ", {1, 0ms}},
        {"NICK bob", {4, 2s}},
        {"SOMETHING new", {1, 1s}},
    };
    for (const Case& test : cases)
        EXPECT_EQ(FloodRule::CostOf(QString(test.Line)), test.Cost) << test.Line;
}

TEST(FloodRule, ABurstThenOneUnitASecond)
{
    struct Case {
        const char* Name;
        FloodRule Rule;
        /// When each line is ready to go, and what it is.
        std::vector<std::pair<Time, const char*>> Ready;
        std::vector<Time> SentAt;
        Time PauseAfter = FloodRule::kLinePause;
        int Kept = 0;
    };
    const auto lines = [](int count, Time at = 0ms, const char* line = "PRIVMSG #x :a") {
        return std::vector<std::pair<Time, const char*>>(count, {at, line});
    };
    const auto plus = [](auto first, const auto& second) {
        first.insert(first.end(), second.begin(), second.end());
        return first;
    };
    const Case cases[] = {
        {"a paste",
         FloodRule(),
         lines(12),
         {0ms, 25ms, 50ms, 75ms, 100ms, 125ms, 150ms, 175ms, 200ms, 225ms, 1000ms, 2000ms}},
        {"a new burst only after a rest",
         FloodRule(),
         plus(lines(10), lines(6, 5s)),
         {0ms, 25ms, 50ms, 75ms, 100ms, 125ms, 150ms, 175ms, 200ms, 225ms, 5000ms, 5025ms, 5050ms, 5075ms, 5100ms,
          6000ms}},
        {"lines that belong together", FloodRule(), lines(3), {0ms, 250ms, 500ms}, 250ms},
        {"a server that counts nothing", FloodRule::Uncounted(), lines(4, 0ms, "WHOIS a"), {0ms, 25ms, 50ms, 75ms}},
        {"leaving units of the burst free", FloodRule(), lines(5), {0ms, 25ms, 50ms, 1000ms, 2000ms}, 25ms, 7},
        {"joins take two units",
         FloodRule(),
         lines(7, 0ms, "JOIN #a,#b"),
         {0ms, 25ms, 50ms, 75ms, 100ms, 2000ms, 4000ms}},
        {"what follows a line to many waits a second for each target after the first",
         FloodRule(),
         {{0ms, "PRIVMSG a,b,c :x"}, {0ms, "PRIVMSG #x :a"}, {0ms, "MODE #x"}, {0ms, "PRIVMSG #x :a"}},
         {0ms, 2000ms, 2025ms, 3025ms}},
    };
    for (const Case& test : cases) {
        FloodRule rule = test.Rule;
        std::vector<Time> sentAt;
        for (const auto& [ready, line] : test.Ready) {
            const FloodRule::Cost cost = FloodRule::CostOf(QString(line));
            sentAt.push_back(rule.NextAt(std::max(ready, sentAt.empty() ? 0ms : sentAt.back()), cost, test.Kept));
            rule.Sent(sentAt.back(), cost, test.PauseAfter);
        }
        EXPECT_EQ(sentAt, test.SentAt) << test.Name;
    }
}

TEST(SendQueue, TheServerGoesFirstThenTheUserAndWhatIsDroppedIsTold)
{
    Time now = 0ms;
    SendQueue queue([&now] { return now; });
    QStringList sent;
    QStringList told;
    QObject::connect(&queue, &SendQueue::LineDue, [&sent](const QString& line) { sent.append(line); });
    for (int piece = 0; piece < 14; ++piece) {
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

    // Ten at once, then one a second; the answer waits while the user's lines wait.
    EXPECT_EQ(sent.size(), 14);
    EXPECT_EQ(sent.last(2), QStringList({"PONG :irc.x", "PRIVMSG #x :12"}));
    EXPECT_EQ(told.sliced(11), QStringList({"shown 11", "shown 12", "dropped 13"}));

    // A new connection starts with a new burst.
    queue.Append({"NICK me"});
    queue.SendDue();
    EXPECT_EQ(sent.size(), 15);
}

namespace {

/// A queue on the test's clock, stepped as the pause timer would, that notes when each line is queued and when it
/// goes. A line's text begins with what it stands for: "typed", "friend", "crowd", "polite", "lobby" or "question".
struct QueueRun {
    QueueRun(FloodRule rule = FloodRule())
        : Queue([this] { return Now; }, rule)
    {
        QObject::connect(&Queue, &SendQueue::LineDue, [this](const QString& line) { Sent.push_back({Now, line}); });
    }

    void Add(const QString& text, SendQueue::Lane lane = SendQueue::Lane::Ordinary, const QString& peer = {},
             bool perishable = false)
    {
        Queued[text] = Now;
        const auto tell = [this, text](bool wentOut) {
            if (!wentOut)
                Dropped.append(text);
        };
        Queue.Append({text, lane, FloodRule::kLinePause, tell, peer, perishable});
    }
    /// `peer` asks, as the CTCP handler counts it, and its answer waits: a CTCP answer is of no use once it is late.
    void Ask(const QString& kind, const QString& peer, bool ctcp = false)
    {
        Queue.Asked(peer);
        Add(kind + ' ' + peer + " at " + QString::number(Now.count()), SendQueue::Lane::Answer, peer, ctcp);
    }
    void Until(Time end)
    {
        for (; Now < end; Now += 25ms)
            Queue.SendDue();
    }
    /// How long after it was queued the line that begins with `start` went out.
    std::optional<Time> Delay(const QString& start) const
    {
        const auto found = std::ranges::find_if(Sent, [&](const auto& line) { return line.second.startsWith(start); });
        return found == Sent.end() ? std::nullopt : std::optional(found->first - Queued.at(found->second));
    }
    std::vector<std::pair<Time, QString>> SentOf(const QString& kind) const
    {
        std::vector<std::pair<Time, QString>> of;
        std::ranges::copy_if(Sent, std::back_inserter(of),
                             [&](const auto& line) { return line.second.startsWith(kind); });
        return of;
    }
    qsizetype QueuedOf(const QString& kind) const
    {
        return std::ranges::count_if(Queued, [&](const auto& line) { return line.first.startsWith(kind); });
    }

    Time Now = 0ms;
    SendQueue Queue;
    std::map<QString, Time> Queued;
    std::vector<std::pair<Time, QString>> Sent;
    QStringList Dropped;
};

QString Numbered(const QString& name, int number)
{
    return name + QString::number(number) + "@host" + QString::number(number);
}

} // namespace

TEST(SendQueue, NothingGoesWhileTheServerHoldsAfterAnError)
{
    QueueRun run;
    run.Add("PRIVMSG nobody :a");
    run.Until(100ms);
    run.Queue.ServerHolds(FloodRule::kErrorHold);
    run.Add("PRIVMSG #x :typed");
    run.Until(3s);
    EXPECT_EQ(run.Delay("PRIVMSG #x :typed"), 2s);

    QueueRun uncounted(FloodRule::Uncounted());
    uncounted.Queue.ServerHolds(FloodRule::kErrorHold);
    uncounted.Add("PRIVMSG #x :typed");
    uncounted.Until(1s);
    EXPECT_EQ(uncounted.Delay("PRIVMSG #x :typed"), 0ms);
}

TEST(SendQueue, AutomaticLinesUseTheWholeRuleButACrowdOnlyASmallShare)
{
    struct Case {
        const char* Name;
        Time Length;
        /// What happens at the start of each second.
        std::function<void(QueueRun&, int second)> Second;
        /// Every line of our own, and every answer owed to a copy, has gone by then.
        std::optional<Time> LobbyDone = {};
    };
    const auto friendAndUser = [](QueueRun& run, int second) {
        if (second == 10 || second == 30 || second == 100 || second == 170)
            run.Ask("friend", "friend@home");
        if (second == 20 || second == 150)
            run.Add("typed at " + QString::number(second));
    };
    // Our questions go one at a time; one to a copy that has asked nothing.
    const auto question = [](QueueRun& run, int second) {
        if (second == 15)
            run.Add("question to a copy", SendQueue::Lane::Question, "copy@lobby");
    };
    const Case cases[] = {
        {"idle: a hundred copies probe us as we ask each of them", 200s,
         [&](QueueRun& run, int second) {
             for (int copy = 0; second == 0 && copy < 100; ++copy) {
                 run.Ask("lobby answer", Numbered("copy", copy));
                 run.Add("lobby question " + QString::number(copy), SendQueue::Lane::Question, Numbered("copy", copy));
             }
             friendAndUser(run, second);
         },
         // Two hundred lines at one a second, and the friend, the typed lines and the question between them.
         205s},
        {"flood: a dozen peers each ask once a second, one of them under a new nick each time", 60s,
         [&](QueueRun& run, int second) {
             for (int clone = 0; clone < 11; ++clone)
                 run.Ask("crowd", Numbered("clone", clone));
             const QString renamed = QString("nick%1!u@flood").arg(second);
             if (second > 0)
                 run.Queue.Renamed(QString("nick%1!u@flood").arg(second - 1), renamed);
             run.Ask("crowd", renamed);
             friendAndUser(run, second);
             question(run, second);
         }},
        {"a crowd of polite senders: a new one every second, each asking once", 60s,
         [&](QueueRun& run, int second) {
             run.Ask("polite", Numbered("polite", second));
             friendAndUser(run, second);
             question(run, second);
         }},
        // Lines of one second reach us in any order: each new sender is newer than the friend.
        {"a crowd of polite senders, each asking just after the friend", 60s,
         [&](QueueRun& run, int second) {
             friendAndUser(run, second);
             run.Ask("polite", Numbered("polite", second));
             question(run, second);
         }},
    };
    for (const Case& test : cases) {
        QueueRun run;
        run.Queue.Befriend("friend@home");
        for (int second = 0; Time(second * 1000) < test.Length; ++second) {
            test.Second(run, second);
            run.Until(Time((second + 1) * 1000));
        }
        run.Until(test.Length + 15s);
        // The user's lines go at once, a friend's answer and our question to a copy within three seconds, every
        // answer to one who asks rarely at some time, and an answer to the crowd while it is still of use.
        const std::pair<QString, testing::Matcher<std::optional<Time>>> expected[] = {
            {"typed", testing::Optional(testing::Le(100ms))},
            {"friend", testing::Optional(testing::Le(3s))},
            {"question", testing::Optional(testing::Le(3s))},
            {"polite", testing::Ne(std::nullopt)},
            {"lobby", testing::Ne(std::nullopt)},
            {"crowd",
             testing::AnyOf(testing::Eq(std::nullopt), testing::Optional(testing::Le(SendQueue::kAnswerLife)))},
        };
        for (const auto& [text, queued] : run.Queued) {
            for (const auto& [kind, delay] : expected) {
                if (text.startsWith(kind)) {
                    EXPECT_THAT(run.Delay(text), delay) << test.Name << ": " << text;
                }
            }
        }
        // At most one line in two seconds to the crowd together.
        EXPECT_LE(std::ssize(run.SentOf("crowd")), test.Length / 2s) << test.Name;
        if (test.LobbyDone) {
            EXPECT_LE(run.SentOf("lobby").back().first, *test.LobbyDone) << test.Name;
        }
    }
}

TEST(SendQueue, TheCrowdsShareIsDerivedFromTheRule)
{
    struct Case {
        const char* Name;
        FloodRule Rule;
        qsizetype MostAnswered;
        qsizetype LeastAnswered;
    };
    // A dozen peers each ask once a second for a minute: one line in three of the rule, and a few before they crowd.
    const Case cases[] = {
        {"one line a second", FloodRule(), 60 / 3 + 4, 60 / 3 - 4},
        {"two lines a second", FloodRule(5, 500ms), 120 / 3 + 4, 120 / 3 - 4},
        {"a server that counts nothing", FloodRule::Uncounted(), 12 * 60, 12 * 60},
    };
    for (const Case& test : cases) {
        QueueRun run(test.Rule);
        for (int second = 0; second < 60; ++second) {
            for (int peer = 0; peer < 12; ++peer)
                run.Ask("crowd", Numbered("peer", peer));
            run.Until(Time((second + 1) * 1000));
        }
        EXPECT_LE(std::ssize(run.Sent), test.MostAnswered) << test.Name;
        EXPECT_GE(std::ssize(run.Sent), test.LeastAnswered) << test.Name;
        // They take turns.
        std::map<QString, int> answered;
        for (const auto& [at, line] : run.Sent)
            ++answered[line.section(u' ', 1, 1)];
        const auto [fewest, most] = std::ranges::minmax(answered | std::views::values);
        EXPECT_LE(most - fewest, 2) << test.Name;
        // Each peer keeps a few waiting, and those that had no turn in time are dropped.
        EXPECT_GE(std::ssize(run.Sent) + run.Dropped.size(), 12 * 60 - 12 * SendQueue::kMostWaitingPerPeer)
            << test.Name;
    }
}

TEST(SendQueue, TheUsersLinesGoFirstAndAGoodbyeDropsWhatWaits)
{
    // New peers ask all the time, each once: their answers may go whenever the user's lines let them.
    QueueRun run;
    for (Time second = 0ms; second < 15s; second += 1s) {
        for (int peer = 0; peer < 12; ++peer)
            run.Ask("polite", Numbered("peer", second.count() + peer));
        if (second == 5s) {
            for (int line = 0; line < 6; ++line)
                run.Add("PRIVMSG #x :typed " + QString::number(line));
        }
        run.Until(second + 1s);
    }
    EXPECT_THAT(run.Delay("PRIVMSG #x :typed 0"), testing::Optional(testing::Le(100ms)));
    EXPECT_THAT(run.Delay("PRIVMSG #x :typed 5"), testing::Optional(testing::Le(200ms)));
    QString order;
    for (const auto& [at, line] : run.Sent)
        order += at < 5s ? "" : line.startsWith("PRIVMSG") ? "t" : "a";
    EXPECT_TRUE(order.startsWith("tttttta")) << order;

    // The goodbye goes before the user's waiting messages, after the server's lines and the commands.
    run.Add("PRIVMSG #x :pasted 0");
    run.Add("PRIVMSG #x :pasted 1");
    run.Queue.Append({"PART #x"});
    for (int peer = 0; peer < 12; ++peer)
        run.Ask("crowd", Numbered("peer", peer));
    run.Add("PONG :irc.x", SendQueue::Lane::Server);
    const auto sentBefore = run.Sent.size();
    run.Queue.AppendLast({"QUIT "});
    run.Until(25s);
    std::vector<QString> after;
    for (const auto& line : run.Sent | std::views::drop(sentBefore))
        after.push_back(line.second);
    EXPECT_THAT(after, ElementsAre("PONG :irc.x", "PART #x", "QUIT "));
    EXPECT_THAT(run.Dropped, testing::IsSupersetOf({"PRIVMSG #x :pasted 0", "PRIVMSG #x :pasted 1"}));
}

TEST(SendQueue, TheUsersLinesAndAFriendGoFirstAndNoLineGoesBeforeTheServerTakesIt)
{
    struct Case {
        const char* Name;
        /// What happens at the start of each 100 ms.
        std::function<void(QueueRun&, int tenth)> Tenth;
        /// The lines that start so, and how long after it was queued each may go at most; none for "dropped or not
        /// later than".
        std::vector<std::pair<QString, Time>> Within;
    };
    const auto typedTenLines = [](QueueRun& run, int tenth) {
        if (tenth >= 50 && tenth < 90 && tenth % 4 == 2)
            run.Add("PRIVMSG #x :typed " + QString::number(tenth));
    };
    const auto friendPings = [](QueueRun& run, int tenth) {
        if (tenth % 100 == 30)
            run.Ask("friend", "friend@home", true);
    };
    const Case cases[] = {
        {"idle",
         [](QueueRun& run, int tenth) {
             if (tenth == 10)
                 run.Add("PRIVMSG #x :typed");
         },
         {{"PRIVMSG #x :typed", 100ms}}},
        {"typing while a lobby of a hundred is asked",
         [&](QueueRun& run, int tenth) {
             for (int copy = 0; tenth == 0 && copy < 100; ++copy)
                 run.Add("PRIVMSG copy" + QString::number(copy) + " :question", SendQueue::Lane::Question);
             typedTenLines(run, tenth);
         },
         // Ten lines 0.4 s apart: the last within 6 s of the first.
         {{"PRIVMSG #x :typed 86", 2'400ms}, {"PRIVMSG #x :typed", 2'400ms}}},
        {"pasting at the server's pace, a friend between",
         [&](QueueRun& run, int tenth) {
             for (int line = 0; tenth == 5 && line < 40; ++line)
                 run.Add("PRIVMSG #x :pasted " + QString::number(line));
             friendPings(run, tenth);
         },
         {{"PRIVMSG #x :pasted 9", 300ms}, {"PRIVMSG #x :pasted 39", 40s}, {"friend", 3s}}},
        {"a probe of many, then a typed line",
         [&](QueueRun& run, int tenth) {
             for (int nick = 0; tenth == 10 && nick < 40; ++nick)
                 run.Add("PRIVMSG joiner" + QString::number(nick) + " :\1VERSION\1", SendQueue::Lane::Question);
             if (tenth == 11)
                 run.Add("PRIVMSG #x :typed");
         },
         {{"PRIVMSG #x :typed", 100ms}}},
        {"thirty strangers asking three times a minute, and a friend",
         [&](QueueRun& run, int tenth) {
             // Three requests in two seconds, more than the one line a second that the server takes.
             if (tenth % 20 == 0) {
                 for (int stranger = tenth / 20 % 10; stranger < 30; stranger += 10)
                     run.Ask("stranger", Numbered("stranger", stranger), true);
             }
             friendPings(run, tenth);
             typedTenLines(run, tenth);
         },
         {{"friend", 3s}, {"PRIVMSG #x :typed", 2'400ms}, {"stranger", Time{-1}}}},
    };
    for (const Case& test : cases) {
        QueueRun run;
        run.Queue.Befriend("friend@home");
        for (int tenth = 0; tenth < 1200; ++tenth) {
            test.Tenth(run, tenth);
            run.Until(Time((tenth + 1) * 100));
        }
        run.Until(150s);
        for (const auto& [text, queued] : run.Queued) {
            for (const auto& [start, most] : test.Within) {
                if (!text.startsWith(start))
                    continue;
                if (most < 0ms) {
                    EXPECT_THAT(run.Delay(text), testing::AnyOf(testing::Eq(std::nullopt),
                                                                testing::Optional(testing::Le(SendQueue::kAnswerLife))))
                        << test.Name << ": " << text;
                } else {
                    EXPECT_THAT(run.Delay(text), testing::Optional(testing::Le(most))) << test.Name << ": " << text;
                }
                break;
            }
        }
        // Replayed against the rule, no line went before the server would read it.
        FloodRule server;
        for (const auto& [at, line] : run.Sent) {
            const FloodRule::Cost cost = FloodRule::CostOf(line);
            EXPECT_LE(server.NextAt(at, cost), at) << test.Name << ": " << line;
            server.Sent(at, cost);
        }
    }
}

TEST(SendQueue, ALineThatTheServerWouldLetHoldBackTheUsersWaitsWhileHeWrites)
{
    struct Case {
        const char* Name;
        /// When the user changes his line, in tenths of a second.
        std::vector<int> Keys;
        /// Whether the last of them sends it.
        bool Sends;
        /// When the channel's mode query goes, at the earliest and at the latest.
        Time QueryFrom;
        Time QueryUntil;
    };
    const auto keys = [](int from, int until) {
        std::vector<int> tenths(until - from + 1);
        std::iota(tenths.begin(), tenths.end(), from);
        return tenths;
    };
    const Case cases[] = {
        {"he writes and sends", keys(2, 30), true, 3'000ms, 3'100ms},
        {"he writes on for longer than a pause to think", keys(2, 150), true, 15'000ms, 15'100ms},
        {"he leaves a line half-written", keys(2, 20), false, 12'000ms, 12'100ms},
    };
    for (const Case& test : cases) {
        QueueRun run;
        for (int tenth = 0; tenth < 200; ++tenth) {
            if (tenth == 5) {
                run.Add("MODE #x", SendQueue::Lane::Question);
                run.Add("PRIVMSG joiner :\1VERSION\1", SendQueue::Lane::Question);
            }
            if (std::ranges::count(test.Keys, tenth) > 0) {
                const bool last = tenth == test.Keys.back() && test.Sends;
                run.Queue.SetComposing(!last);
                if (last)
                    run.Add("PRIVMSG #x :typed");
            }
            run.Until(Time((tenth + 1) * 100));
        }
        // A line without a pause after it goes at once; the user's line goes first, and the query after it.
        EXPECT_THAT(run.Delay("PRIVMSG joiner"), testing::Optional(testing::Le(100ms))) << test.Name;
        const auto query =
            std::ranges::find(run.Sent, QString("MODE #x"), [](const auto& line) { return line.second; });
        ASSERT_NE(query, run.Sent.end()) << test.Name;
        EXPECT_GE(query->first, test.QueryFrom) << test.Name;
        EXPECT_LE(query->first, test.QueryUntil) << test.Name;
        if (test.Sends) {
            EXPECT_THAT(run.Delay("PRIVMSG #x :typed"), testing::Optional(testing::Le(25ms))) << test.Name;
            EXPECT_EQ(std::prev(query)->second, "PRIVMSG #x :typed") << test.Name;
        }
    }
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
