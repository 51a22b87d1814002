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

} // namespace

FloodRule::FloodRule(int burst, Time lineCost)
    : m_burst(burst)
    , m_lineCost(lineCost)
{
}

FloodRule::Time FloodRule::NextAt(Time now, int kept) const
{
    return std::max({now, m_earliest, m_countedUntil - (m_burst - 1 - kept) * m_lineCost});
}

void FloodRule::Sent(Time now, Time pauseAfter)
{
    m_countedUntil = std::max(m_countedUntil, now) + m_lineCost;
    m_earliest = now + pauseAfter;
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
    // Even a line that may go at once waits a moment, so that lines queued together leave together.
    const FloodRule::Time due = std::max(FloodRule::kLinePause, m_rule.NextAt(now) - now);
    if (!m_pause.isActive() || m_pause.remainingTime() > due.count())
        m_pause.start(due);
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
        m_crowdShare.Sent(now, FloodRule::Time{0});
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
    for (Automatic& automatic : m_automatic) {
        if (automatic.Waiting.Peer == peer)
            automatic.Waiting.Peer = newName;
    }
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
    for (FloodRule::Time now = m_clock(); m_rule.NextAt(now) <= now; now = m_clock()) {
        std::optional<Line> line = TakeNext(now);
        if (!line)
            break;
        m_rule.Sent(now, line->PauseAfter);
        emit LineDue(line->Text);
        if (line->Done)
            line->Done(true);
    }
    if (IsEmpty() || m_pause.isActive())
        return;
    const FloodRule::Time now = m_clock();
    m_pause.start(NextDue(now) - now);
}

bool SendQueue::IsEmpty() const
{
    return m_server.empty() && m_ordinary.empty() && m_automatic.empty();
}

std::optional<SendQueue::Line> SendQueue::TakeNext(FloodRule::Time now)
{
    const auto take = [](auto& lane) {
        Line line = std::move(lane.front());
        lane.pop_front();
        return line;
    };
    if (!m_server.empty())
        return take(m_server);

    DropLateAnswers(now);
    if (m_ordinary.empty() || !m_lastWasAutomatic) {
        if (const Waiting next = NextAutomatic(now); next != m_automatic.end()) {
            Line line = std::move(next->Waiting);
            m_automatic.erase(next);
            if (line.Priority == Lane::Answer) {
                if (Crowds(line.Peer, now))
                    m_crowdShare.Sent(now, FloodRule::Time{0});
                m_demand[line.Peer].Answered.push_back(now);
            }
            m_lastWasAutomatic = true;
            return line;
        }
    }
    if (m_ordinary.empty())
        return std::nullopt;
    m_lastWasAutomatic = false;
    return take(m_ordinary);
}

SendQueue::Waiting SendQueue::NextAutomatic(FloodRule::Time now)
{
    // While the user's lines wait, they take turns with automatic lines and the whole burst is theirs to share.
    if (m_automatic.empty() || m_rule.NextAt(now, m_ordinary.empty() ? kKeptForUser : 0) > now)
        return m_automatic.end();
    const bool crowdMayGo = m_crowdShare.NextAt(now) <= now;
    Waiting question = m_automatic.end();
    Waiting newest = m_automatic.end();
    Waiting newestKnown = m_automatic.end();
    Waiting crowding = m_automatic.end();
    std::pair<int, qsizetype> fewest;
    for (Waiting other = m_automatic.begin(); other != m_automatic.end(); ++other) {
        if (other->Waiting.Priority == Lane::Question) {
            if (question == m_automatic.end())
                question = other;
        } else if (const int demand = DemandOf(other->Waiting.Peer, now); demand <= kRareAsks) {
            (AnsweredOf(other->Waiting.Peer) > 0 ? newestKnown : newest) = other;
        } else if (const auto rank = std::pair(demand, AnsweredOf(other->Waiting.Peer));
                   crowdMayGo && (crowding == m_automatic.end() || rank < fewest)) {
            crowding = other;
            fewest = rank;
        }
    }
    // Those who ask rarely first, those answered lately before newcomers, the one that asked last first, its answers in
    // their order; then the crowd, the one that has asked least, among equals the one answered least and then the one
    // that has waited longest. Answers and our questions take turns, so that questions to a whole lobby hold back no
    // friend's answer.
    if (newestKnown != m_automatic.end())
        newest = newestKnown;
    const auto samePeer = [&newest](const Automatic& other) {
        return other.Waiting.Priority == Lane::Answer && other.Waiting.Peer == newest->Waiting.Peer;
    };
    const Waiting rare = newest != m_automatic.end() ? std::ranges::find_if(m_automatic, samePeer) : newest;
    const Waiting answer = rare != m_automatic.end() ? rare : crowding;
    const bool both = answer != m_automatic.end() && question != m_automatic.end();
    const Waiting next =
        both ? (m_lastAutomaticWasAnswer ? question : answer) : (answer != m_automatic.end() ? answer : question);
    if (next != m_automatic.end())
        m_lastAutomaticWasAnswer = next == answer;
    return next;
}

FloodRule::Time SendQueue::NextDue(FloodRule::Time now)
{
    if (!m_server.empty() || !m_ordinary.empty())
        return m_rule.NextAt(now);
    const FloodRule::Time next = m_rule.NextAt(now, kKeptForUser);
    const bool onlyCrowd = std::ranges::all_of(m_automatic, [&](const Automatic& automatic) {
        return automatic.Waiting.Priority == Lane::Answer && Crowds(automatic.Waiting.Peer, now);
    });
    return onlyCrowd ? std::max(next, m_crowdShare.NextAt(now)) : next;
}

bool SendQueue::Crowds(const QString& peer, FloodRule::Time now)
{
    return DemandOf(peer, now) > kRareAsks;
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
        if (line.Priority != Lane::Answer || now - automatic->Since <= kAnswerLife || !Crowds(line.Peer, now)) {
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
