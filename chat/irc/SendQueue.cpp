#include "chat/irc/SendQueue.h"

#include <algorithm>
#include <ranges>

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
{
    m_pause.setSingleShot(true);
    connect(&m_pause, &QTimer::timeout, this, &SendQueue::SendDue);
}

void SendQueue::Append(Line line)
{
    m_lanes[static_cast<std::size_t>(line.Priority)].push_back(std::move(line));
    // Even a line that may go at once waits a moment, so that lines queued together leave together.
    if (!m_pause.isActive())
        m_pause.start(std::max(FloodRule::kLinePause, m_rule.NextAt(m_clock()) - m_clock()));
}

void SendQueue::Clear()
{
    m_pause.stop();
    m_rule.Restart();
    auto lanes = std::exchange(m_lanes, {});
    for (auto& lane : lanes) {
        for (Line& line : lane) {
            if (line.Done)
                line.Done(false);
        }
    }
}

void SendQueue::SendDue()
{
    while (!IsEmpty() && m_rule.NextAt(m_clock()) <= m_clock()) {
        Line line = TakeNext();
        m_rule.Sent(m_clock(), line.PauseAfter);
        emit LineDue(line.Text);
        if (line.Done)
            line.Done(true);
    }
    if (!IsEmpty() && !m_pause.isActive())
        m_pause.start(m_rule.NextAt(m_clock()) - m_clock());
}

bool SendQueue::IsEmpty() const
{
    return std::ranges::all_of(m_lanes, &std::deque<Line>::empty);
}

SendQueue::Line SendQueue::TakeNext()
{
    auto& lane = *std::ranges::find_if(m_lanes, [](const auto& waiting) { return !waiting.empty(); });
    Line line = std::move(lane.front());
    lane.pop_front();
    return line;
}

} // namespace chat
