#pragma once

#include <QHash>
#include <QString>

#include <deque>

namespace chat {

/// Lets a few automatic answers go to each sender in a span of seconds and drops the rest, so that one peer's flood
/// of requests costs little; the send queue shares out what all senders may have. Time is counted by the chat
/// timer's ticks.
class ReplyLimit {
public:
    struct Budget {
        int Most = 0;
        int SpanTicks = 0;
    };

    explicit ReplyLimit(Budget perSender);

    /// One more answer to `sender`, a peer as the send queue knows it, may go out now, and is counted.
    bool Allow(const QString& sender);
    void Tick();

private:
    /// When the answers still counted went out.
    class Spent {
    public:
        bool HasRoom(long long now, Budget budget);
        void Add(long long now) { m_moments.push_back(now); }
        bool IsEmpty() const { return m_moments.empty(); }

    private:
        std::deque<long long> m_moments;
    };

    Budget m_perSender;
    long long m_now = 0;
    /// By the sender in lower case.
    QHash<QString, Spent> m_senders;
};

} // namespace chat
