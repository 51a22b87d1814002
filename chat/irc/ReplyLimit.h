#pragma once

#include <deque>

namespace chat {

/// Lets a few automatic answers go out in a span of seconds and drops the rest, so that a peer who floods us with
/// requests cannot make us flood the server, which would throw us off. Time is counted by the chat timer's ticks.
class ReplyLimit {
public:
    ReplyLimit(int most, int spanTicks);

    /// One more answer may go out now, and is counted.
    bool Allow();
    void Tick() { ++m_now; }

private:
    int m_most;
    int m_span;
    long long m_now = 0;
    /// When the answers still counted went out.
    std::deque<long long> m_allowed;
};

} // namespace chat
