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

} // namespace

FloodRule::FloodRule(int burst, Time lineCost)
    : m_burst(burst)
    , m_lineCost(lineCost)
{
}

FloodRule::Time FloodRule::NextAt(Time now) const
{
    return std::max({now, m_earliest, m_countedUntil - (m_burst - 1) * m_lineCost});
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
    , m_automaticShare(rule.AutomaticShare())
{
    m_pause.setSingleShot(true);
    connect(&m_pause, &QTimer::timeout, this, &SendQueue::SendDue);
}

void SendQueue::SetRule(FloodRule rule)
{
    m_rule = rule;
    m_automaticShare = rule.AutomaticShare();
}

void SendQueue::Append(Line line)
{
    const FloodRule::Time now = m_clock();
    if (line.Priority == Lane::Server) {
        m_server.push_back(std::move(line));
    } else if (line.Priority == Lane::Ordinary) {
        m_ordinary.push_back(std::move(line));
    } else {
        m_asked[line.Peer].push_back(now);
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
    // Even a line that may go at once waits a moment, so that lines queued together leave together; none waits for
    // the share of automatic lines that held the queue so far.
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

void SendQueue::Clear()
{
    m_pause.stop();
    m_rule.Restart();
    m_automaticShare.Restart();
    m_asked.clear();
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
    FloodRule::Time next = m_rule.NextAt(now);
    // Automatic lines alone wait for their share as well.
    if (m_server.empty() && m_ordinary.empty())
        next = std::max(next, m_automaticShare.NextAt(now));
    m_pause.start(next - now);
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
    const bool automaticMayGo = !m_automatic.empty() && m_automaticShare.NextAt(now) <= now;
    if (automaticMayGo && (m_ordinary.empty() || !m_lastWasAutomatic)) {
        const auto next = NextAutomatic(now);
        Line line = std::move(next->Waiting);
        m_automatic.erase(next);
        m_automaticShare.Sent(now, FloodRule::Time{0});
        m_lastWasAutomatic = true;
        return line;
    }
    if (m_ordinary.empty())
        return std::nullopt;
    m_lastWasAutomatic = false;
    return take(m_ordinary);
}

std::deque<SendQueue::Automatic>::iterator SendQueue::NextAutomatic(FloodRule::Time now)
{
    // Answers and our questions take turns, so that questions to a whole lobby hold back no friend's answer. Then the
    // first waiting line of the peer that has asked least; among equals, the one that has waited longest.
    const auto isAnswer = [](const Automatic& automatic) { return automatic.Waiting.Priority == Lane::Answer; };
    const bool both = std::ranges::any_of(m_automatic, isAnswer) && !std::ranges::all_of(m_automatic, isAnswer);
    const Lane lane =
        both ? (m_lastAutomaticWasAnswer ? Lane::Question : Lane::Answer) : m_automatic.front().Waiting.Priority;
    auto best = m_automatic.end();
    int fewest = 0;
    for (auto other = m_automatic.begin(); other != m_automatic.end(); ++other) {
        if (other->Waiting.Priority != lane)
            continue;
        if (const int demand = Demand(other->Waiting.Peer, now); best == m_automatic.end() || demand < fewest) {
            best = other;
            fewest = demand;
        }
    }
    m_lastAutomaticWasAnswer = lane == Lane::Answer;
    return best;
}

void SendQueue::DropLateAnswers(FloodRule::Time now)
{
    for (auto automatic = m_automatic.begin(); automatic != m_automatic.end();) {
        if (automatic->Waiting.Priority != Lane::Answer || now - automatic->Since <= kAnswerLife) {
            ++automatic;
            continue;
        }
        const Outcome done = std::move(automatic->Waiting.Done);
        automatic = m_automatic.erase(automatic);
        if (done)
            done(false);
    }
    // Those who asked once must not cost memory for ever.
    for (auto peer = m_asked.begin(); peer != m_asked.end();)
        peer = Demand(peer.key(), now) == 0 ? m_asked.erase(peer) : std::next(peer);
}

int SendQueue::Demand(const QString& peer, FloodRule::Time now)
{
    auto found = m_asked.find(peer);
    if (found == m_asked.end())
        return 0;
    while (!found->empty() && now - found->front() >= kDemandSpan)
        found->pop_front();
    return static_cast<int>(found->size());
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
