#include "chat/irc/ReplyLimit.h"

#include <iterator>

namespace chat {

ReplyLimit::ReplyLimit(int most, int spanTicks)
    : m_most(most)
    , m_span(spanTicks)
{
}

bool ReplyLimit::Allow()
{
    while (!m_allowed.empty() && m_now - m_allowed.front() >= m_span)
        m_allowed.pop_front();
    if (std::ssize(m_allowed) >= m_most)
        return false;
    m_allowed.push_back(m_now);
    return true;
}

} // namespace chat
