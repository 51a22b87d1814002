#include "chat/irc/SendQueue.h"

#include <algorithm>
#include <iterator>
#include <ranges>
#include <utility>

namespace chat {

namespace {

FloodRule::Time SteadyNow()
{
    return std::chrono::duration_cast<FloodRule::Time>(std::chrono::steady_clock::now().time_since_epoch());
}

/// Forgets what is older than the demand span.
void Expire(std::deque<FloodRule::Time>& moments, FloodRule::Time now)
{
    while (!moments.empty() && now - moments.front() >= SendQueue::kDemandSpan)
        moments.pop_front();
}

FloodRule::Cost CostOf(const SendQueue::Line& line)
{
    return line.Charged.value_or(FloodRule::CostOf(line.Text));
}

} // namespace

FloodRule::FloodRule(int burst, Time unit)
    : m_burst(burst)
    , m_unit(unit)
{
}

FloodRule::Cost FloodRule::CostOf(QStringView line)
{
    using namespace std::chrono_literals;
    constexpr qsizetype kManyChannels = 5;
    const qsizetype blank = line.indexOf(u' ');
    const QStringView command = blank < 0 ? line : line.first(blank);
    const auto is = [&command](std::initializer_list<const char*> names) {
        return std::ranges::any_of(names, [&command](const char* name) {
            return command.compare(QLatin1StringView(name), Qt::CaseInsensitive) == 0;
        });
    };
    // One server counts a line once whatever it names, the other pauses a second for each target after the first:
    // so a line to many costs as much as as many lines, and saves nothing.
    const QStringView rest = line.sliced(command.size()).trimmed();
    const QStringView targets = rest.first(rest.indexOf(u' ') < 0 ? rest.size() : rest.indexOf(u' '));
    if (is({"PRIVMSG", "NOTICE"}))
        return {1, Time(targets.count(u',') * 1s)};
    if (is({"PING", "PONG", "QUIT", "ISON", "USER", "PASS", "AWAY"}))
        return {1, 0s};
    // A join of many channels was seen to hold the next line for up to a second and a half.
    if (is({"JOIN"}))
        return {2, targets.count(u',') >= kManyChannels ? 2s : 0s};
    if (is({"PART"}))
        return {5, 0s};
    if (is({"WHOIS", "TOPIC"}))
        return {2, 1s};
    if (is({"WHOWAS"}))
        return {2, 0s};
    // Asking who is in a channel costs less than a search of the whole network.
    if (is({"WHO"}))
        return {1, targets.startsWith(u'#') || targets.startsWith(u'&') ? 1s : 4s};
    if (is({"LIST"}))
        return {5, 2s};
    if (is({"NICK"}))
        return {4, 2s};
    if (is({"INVITE"}))
        return {4, 3s};
    if (is({"KICK"}))
        return {1, 2s};
    if (is({"MOTD"}))
        return {1, 3s};
    // MODE, NAMES, USERHOST and whatever else the user may type.
    return {1, 1s};
}

FloodRule::Time FloodRule::NextAt(Time now, Cost cost, int kept) const
{
    return std::max({now, m_earliest, m_countedUntil + cost.Units * m_unit - (m_burst - kept) * m_unit});
}

void FloodRule::Sent(Time now, Cost cost, Time pauseAfter)
{
    m_countedUntil = std::max(m_countedUntil, now) + cost.Units * m_unit;
    m_earliest = now + std::max(pauseAfter, HoldOf(cost));
}

void FloodRule::Held(Time now, Time hold)
{
    m_earliest = std::max(m_earliest, now + HoldOf({0, hold}));
}

void FloodRule::Restart()
{
    m_countedUntil = m_earliest = Time{0};
}

SendQueue::SendQueue(Clock clock, FloodRule rule)
    : m_clock(clock ? std::move(clock) : SteadyNow)
    , m_rule(rule)
    , m_crowdShare(rule.CrowdShare())
{
    m_pause.setSingleShot(true);
    connect(&m_pause, &QTimer::timeout, this, &SendQueue::SendDue);
}

void SendQueue::SetRule(FloodRule rule)
{
    m_rule = rule;
    m_crowdShare = rule.CrowdShare();
}

void SendQueue::Append(Line line)
{
    const FloodRule::Time now = m_clock();
    if (line.Priority == Lane::Server) {
        m_server.push_back(std::move(line));
    } else if (line.Priority == Lane::Ordinary) {
        m_ordinary.push_back(std::move(line));
    } else {
        const auto waiting = std::ranges::count_if(m_automatic, [&line](const Automatic& automatic) {
            return automatic.Waiting.Priority == Lane::Answer && automatic.Waiting.Peer == line.Peer;
        });
        if (line.Priority == Lane::Answer && waiting >= kMostWaitingPerPeer) {
            if (line.Done)
                line.Done(false);
            return;
        }
        m_automatic.push_back({std::move(line), now});
    }
    Wake(now);
}

void SendQueue::AppendLast(Line line)
{
    // Commands, such as the goodbyes to the channels, still go; messages are said not to have been sent.
    const auto messages =
        std::stable_partition(m_ordinary.begin(), m_ordinary.end(), [](const Line& waiting) { return !waiting.Done; });
    std::deque<Line> dropped(std::make_move_iterator(messages), std::make_move_iterator(m_ordinary.end()));
    m_ordinary.erase(messages, m_ordinary.end());
    Drop(dropped);
    DropAutomatic();
    line.Priority = Lane::Ordinary;
    Append(std::move(line));
}

void SendQueue::Asked(const QString& peer)
{
    const FloodRule::Time now = m_clock();
    Demand& demand = m_demand[peer];
    Expire(demand.Asked, now);
    demand.Asked.push_back(now);
    // Many peers could each take a few answers at the whole rate before they crowd: once a peer crowds, what it had
    // counts in the crowd's share.
    if (std::ssize(demand.Asked) != kRareAsks + 1)
        return;
    Expire(demand.Answered, now);
    for ([[maybe_unused]] const FloodRule::Time answered : demand.Answered)
        m_crowdShare.Sent(now, {}, FloodRule::Time{0});
}

void SendQueue::Befriend(const QString& peer)
{
    m_friends.insert(peer);
}

void SendQueue::SetComposing(bool composing)
{
    const bool wasComposing = m_composing.has_value();
    const FloodRule::Time now = m_clock();
    m_composing = composing ? std::optional(now) : std::nullopt;
    // Not at once: the line that he sends is queued just after, and goes first.
    if (wasComposing && !composing && !IsEmpty())
        Wake(now);
}

void SendQueue::Renamed(const QString& peer, const QString& newName)
{
    const auto found = m_demand.find(peer);
    if (peer == newName || found == m_demand.end())
        return;
    const Demand before = std::move(*found);
    m_demand.erase(found);
    Demand& joined = m_demand[newName];
    const auto join = [](std::deque<FloodRule::Time>& into, const std::deque<FloodRule::Time>& from) {
        into.insert(into.end(), from.begin(), from.end());
        std::ranges::sort(into);
    };
    join(joined.Asked, before.Asked);
    join(joined.Answered, before.Answered);
    if (m_friends.remove(peer))
        m_friends.insert(newName);
    for (Automatic& automatic : m_automatic) {
        if (automatic.Waiting.Peer == peer)
            automatic.Waiting.Peer = newName;
    }
}

void SendQueue::ServerHolds(FloodRule::Time hold)
{
    m_rule.Held(m_clock(), hold);
}

void SendQueue::Clear()
{
    m_pause.stop();
    m_rule.Restart();
    m_crowdShare.Restart();
    m_demand.clear();
    Drop(std::exchange(m_server, {}));
    Drop(std::exchange(m_ordinary, {}));
    DropAutomatic();
}

void SendQueue::SendDue()
{
    for (FloodRule::Time now = m_clock();; now = m_clock()) {
        std::optional<Line> line = TakeNext(now);
        if (!line)
            break;
        m_rule.Sent(now, CostOf(*line), line->PauseAfter);
        emit LineDue(line->Text);
        if (line->Done)
            line->Done(true);
    }
    if (IsEmpty() || m_pause.isActive())
        return;
    // Not sooner than a line's pause: a line that costs more units than the next due may wait a while for them.
    const FloodRule::Time now = m_clock();
    m_pause.start(std::max(FloodRule::kLinePause, NextDue(now) - now));
}

bool SendQueue::IsEmpty() const
{
    return m_server.empty() && m_ordinary.empty() && m_automatic.empty();
}

std::optional<SendQueue::Line> SendQueue::TakeNext(FloodRule::Time now)
{
    const auto take = [this, now](std::deque<Line>& lane) -> std::optional<Line> {
        if (m_rule.NextAt(now, CostOf(lane.front())) > now)
            return std::nullopt;
        Line line = std::move(lane.front());
        lane.pop_front();
        return line;
    };
    // Automatic lines wait while the user's lines wait.
    if (!m_server.empty())
        return take(m_server);
    DropLateAnswers(now);
    // What a friend asks is part of what the user is doing: its answers take turns with the user's lines.
    const Waiting friends = FriendsAnswer(now);
    if (!m_ordinary.empty() && (friends == m_automatic.end() || std::exchange(m_friendWent, false)))
        return take(m_ordinary);
    const Waiting next = m_ordinary.empty() ? NextAutomatic(now) : friends;
    if (!m_ordinary.empty() && m_rule.NextAt(now, CostOf(next->Waiting)) > now)
        return std::nullopt;
    if (next == m_automatic.end())
        return std::nullopt;
    m_friendWent = next == friends;
    Line line = std::move(next->Waiting);
    m_automatic.erase(next);
    if (line.Priority == Lane::Answer) {
        if (Crowds(line.Peer, now))
            m_crowdShare.Sent(now, {}, FloodRule::Time{0});
        m_demand[line.Peer].Answered.push_back(now);
    }
    return line;
}

SendQueue::Waiting SendQueue::NextAutomatic(FloodRule::Time now)
{
    if (m_automatic.empty() || m_rule.NextAt(now, {}, KeptForUser()) > now)
        return m_automatic.end();
    const bool crowdMayGo = m_crowdShare.NextAt(now) <= now;
    if (const Waiting friends = FriendsAnswer(now); friends != m_automatic.end())
        return MayGo(friends, now);
    Waiting question = m_automatic.end();
    Waiting oldest = m_automatic.end();
    Waiting oldestKnown = m_automatic.end();
    Waiting oldestPerishable = m_automatic.end();
    Waiting crowding = m_automatic.end();
    std::pair<int, qsizetype> fewest;
    for (Waiting other = m_automatic.begin(); other != m_automatic.end(); ++other) {
        if (WaitsForUser(other->Waiting, now))
            continue;
        if (other->Waiting.Priority == Lane::Question) {
            if (question == m_automatic.end())
                question = other;
        } else if (const int demand = DemandOf(other->Waiting.Peer, now); demand <= kRareAsks) {
            if (Waiting& first = AnsweredOf(other->Waiting.Peer) > 0 ? oldestKnown : oldest; first == m_automatic.end())
                first = other;
            if (other->Waiting.Perishable && oldestPerishable == m_automatic.end())
                oldestPerishable = other;
        } else if (const auto rank = std::pair(demand, AnsweredOf(other->Waiting.Peer));
                   crowdMayGo && (crowding == m_automatic.end() || rank < fewest)) {
            crowding = other;
            fewest = rank;
        }
    }
    // Those who ask rarely first, those answered lately before newcomers, in their order: an answer that waits behind
    // newer ones would only grow too late to go. Then the crowd, the one that has asked least, among equals the one
    // answered least and then the one that has waited longest. Answers and our questions take turns, so that questions
    // to a whole lobby hold back no answer.
    // An answer that soon is of no use goes before our questions, which can wait.
    if (oldestPerishable != m_automatic.end())
        return MayGo(oldestPerishable, now);
    const Waiting rare = oldestKnown != m_automatic.end() ? oldestKnown : oldest;
    const Waiting answer = rare != m_automatic.end() ? rare : crowding;
    const bool both = answer != m_automatic.end() && question != m_automatic.end();
    const Waiting next =
        both ? (m_lastAutomaticWasAnswer ? question : answer) : (answer != m_automatic.end() ? answer : question);
    if (next != m_automatic.end())
        m_lastAutomaticWasAnswer = next == answer;
    return MayGo(next, now);
}

SendQueue::Waiting SendQueue::FriendsAnswer(FloodRule::Time now)
{
    return std::ranges::find_if(m_automatic, [this, now](const Automatic& automatic) {
        return automatic.Waiting.Priority == Lane::Answer && m_friends.contains(automatic.Waiting.Peer)
               && !WaitsForUser(automatic.Waiting, now);
    });
}

bool SendQueue::WaitsForUser(const Line& line, FloodRule::Time now) const
{
    return m_composing && now - *m_composing < kThinkingPause && m_rule.HoldOf(CostOf(line)) > FloodRule::Time{0};
}

SendQueue::Waiting SendQueue::MayGo(Waiting next, FloodRule::Time now)
{
    const bool fits = next != m_automatic.end() && m_rule.NextAt(now, CostOf(next->Waiting), KeptForUser()) <= now;
    return fits ? next : m_automatic.end();
}

FloodRule::Time SendQueue::NextDue(FloodRule::Time now)
{
    if (!m_server.empty())
        return m_rule.NextAt(now, CostOf(m_server.front()));
    if (!m_ordinary.empty())
        return m_rule.NextAt(now, CostOf(m_ordinary.front()));
    // The first moment at which one of the automatic lines is let through: one that waits for the user once he has
    // paused for long, a crowd's answer once the crowd's share allows.
    FloodRule::Time letThrough = m_automatic.empty() ? now : FloodRule::Time::max();
    for (const Automatic& automatic : m_automatic) {
        const Line& line = automatic.Waiting;
        if (WaitsForUser(line, now))
            letThrough = std::min(letThrough, *m_composing + kThinkingPause);
        else if (line.Priority == Lane::Answer && Crowds(line.Peer, now))
            letThrough = std::min(letThrough, m_crowdShare.NextAt(now));
        else
            letThrough = now;
    }
    return std::max(m_rule.NextAt(now, {}, KeptForUser()), letThrough);
}

void SendQueue::Wake(FloodRule::Time now)
{
    // Even a line that may go at once waits a moment, so that lines queued together leave together.
    const FloodRule::Time due = std::max(FloodRule::kLinePause, NextDue(now) - now);
    if (!m_pause.isActive() || m_pause.remainingTime() > due.count())
        m_pause.start(due);
}

bool SendQueue::Crowds(const QString& peer, FloodRule::Time now)
{
    return !m_friends.contains(peer) && DemandOf(peer, now) > kRareAsks;
}

int SendQueue::DemandOf(const QString& peer, FloodRule::Time now)
{
    const auto found = m_demand.find(peer);
    if (found == m_demand.end())
        return 0;
    Expire(found->Asked, now);
    return static_cast<int>(found->Asked.size());
}

qsizetype SendQueue::AnsweredOf(const QString& peer) const
{
    const auto found = m_demand.constFind(peer);
    return found == m_demand.cend() ? 0 : std::ssize(found->Answered);
}

void SendQueue::DropLateAnswers(FloodRule::Time now)
{
    for (auto automatic = m_automatic.begin(); automatic != m_automatic.end();) {
        const Line& line = automatic->Waiting;
        if (line.Priority != Lane::Answer || now - automatic->Since <= kAnswerLife
            || !(line.Perishable || Crowds(line.Peer, now))) {
            ++automatic;
            continue;
        }
        const Outcome done = std::move(automatic->Waiting.Done);
        automatic = m_automatic.erase(automatic);
        if (done)
            done(false);
    }
    // Those who asked once must not cost memory for ever.
    for (auto peer = m_demand.begin(); peer != m_demand.end();) {
        Expire(peer->Asked, now);
        Expire(peer->Answered, now);
        peer = peer->Asked.empty() && peer->Answered.empty() ? m_demand.erase(peer) : std::next(peer);
    }
}

void SendQueue::Drop(const std::deque<Line>& lines)
{
    for (const Line& line : lines) {
        if (line.Done)
            line.Done(false);
    }
}

void SendQueue::DropAutomatic()
{
    std::deque<Line> dropped;
    for (Automatic& automatic : std::exchange(m_automatic, {}))
        dropped.push_back(std::move(automatic.Waiting));
    Drop(dropped);
}

} // namespace chat
