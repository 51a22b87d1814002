/*
 * Keeps the ticks of each sender's counted answers and allows another while fewer than Most are
 * younger than SpanTicks.
 */
#include "chat/irc/ReplyLimit.h"

#include <iterator>

namespace chat {

ReplyLimit::ReplyLimit(Budget perSender)
    : m_perSender(perSender)
{
}

bool ReplyLimit::Allow(const QString& sender)
{
    Spent& spent = m_senders[sender.toLower()];
    // A refusal is not counted, so asking on does not lengthen the wait.
    if (!spent.HasRoom(m_now, m_perSender))
        return false;
    spent.Add(m_now);
    return true;
}

void ReplyLimit::Tick()
{
    ++m_now;
    // Those who have asked once must not cost memory for ever.
    for (auto sender = m_senders.begin(); sender != m_senders.end();) {
        sender->HasRoom(m_now, m_perSender);
        sender = sender->IsEmpty() ? m_senders.erase(sender) : std::next(sender);
    }
}

bool ReplyLimit::Spent::HasRoom(long long now, Budget budget)
{
    // With a span of 5, an answer at tick 10 counts through tick 14.
    while (!m_moments.empty() && now - m_moments.front() >= budget.SpanTicks)
        m_moments.pop_front();
    return std::ssize(m_moments) < budget.Most;
}

} // namespace chat
