#pragma once

#include <QHash>
#include <QString>

#include <deque>

namespace chat {

/// Lets a few automatic answers go to each sender in a span of seconds, and more to all senders together, and drops
/// the rest: a peer who floods us with requests can neither make us flood the server, which would throw us off, nor
/// take the answers owed to others. Time is counted by the chat timer's ticks.
class ReplyLimit {
public:
    struct Budget {
        int Most = 0;
        int SpanTicks = 0;
    };

    ReplyLimit(Budget perSender, Budget overall);

    /// One more answer to `sender` may go out now, and is counted.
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
    Budget m_overall;
    long long m_now = 0;
    /// By the sender's nick in upper case.
    QHash<QString, Spent> m_senders;
    Spent m_all;
};

} // namespace chat
