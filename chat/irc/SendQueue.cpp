#include "chat/irc/SendQueue.h"

namespace chat {

SendQueue::SendQueue()
{
    m_pause.setSingleShot(true);
    connect(&m_pause, &QTimer::timeout, this, &SendQueue::SendNext);
}

void SendQueue::Append(const QString& line, std::chrono::milliseconds pauseAfter)
{
    m_waiting.push_back({line, pauseAfter});
    Wake();
}

void SendQueue::Prepend(const QString& line)
{
    m_waiting.push_front({line, kLinePause});
    Wake();
}

void SendQueue::Clear()
{
    m_waiting.clear();
    m_pause.stop();
}

void SendQueue::Wake()
{
    if (!m_pause.isActive())
        m_pause.start(kLinePause);
}

void SendQueue::SendNext()
{
    if (m_waiting.empty())
        return;
    const Entry entry = std::move(m_waiting.front());
    m_waiting.pop_front();
    m_pause.start(entry.PauseAfter);
    emit LineDue(entry.Line);
}

} // namespace chat
