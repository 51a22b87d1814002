#pragma once

#include <QObject>
#include <QTimer>

#include <array>
#include <chrono>
#include <deque>
#include <functional>

namespace chat {

/// How fast lines may go without the server taking them for a flood. Servers count about a second for each line
/// received and, once a client is some seconds ahead, hold its lines back until its buffer overflows and they drop
/// it. So a short burst goes out at once, then one line a second.
class FloodRule {
public:
    using Time = std::chrono::milliseconds;

    static constexpr Time kLinePause{25};
    static constexpr Time kLineCost{1000};
    /// Half of what the strictest stock server allows, which leaves room for lines that it counts and we do not.
    static constexpr int kBurst = 5;

    /// A server that counts nothing needs only the pause before each line.
    static FloodRule Uncounted() { return FloodRule(1, Time{0}); }

    explicit FloodRule(int burst = kBurst, Time lineCost = kLineCost);

    /// The earliest moment, not before `now`, at which the next line may go.
    Time NextAt(Time now) const;
    /// A line has gone out at `now`; the next waits at least `pauseAfter`.
    void Sent(Time now, Time pauseAfter = kLinePause);
    /// For a new connection, which the server counts from nothing.
    void Restart();

private:
    int m_burst;
    Time m_lineCost;
    /// Until when the server still counts the lines sent.
    Time m_countedUntil{};
    Time m_earliest{};
};

/// Spaces out the lines for the server, by the flood rule, in lanes: the server's own questions are answered first,
/// then peers' requests, then come our own questions to peers, then everything else. So no answer waits behind a long
/// paste, nor behind our questions to a whole lobby.
class SendQueue : public QObject {
    Q_OBJECT

public:
    enum class Lane { Server, Answer, Question, Ordinary };
    using Clock = std::function<FloodRule::Time()>;
    /// Told whether the line went out, or was dropped with the connection.
    using Outcome = std::function<void(bool sent)>;

    static constexpr std::chrono::milliseconds kBatchPause{250};

    struct Line {
        QString Text;
        Lane Priority = Lane::Ordinary;
        FloodRule::Time PauseAfter = FloodRule::kLinePause;
        Outcome Done = {};
    };

    explicit SendQueue(Clock clock = {}, FloodRule rule = FloodRule());

    void SetRule(FloodRule rule) { m_rule = rule; }

    void Append(Line line);
    /// Drops every waiting line, telling each, and starts a fresh count for the next connection.
    void Clear();
    /// Sends what the rule lets go now, and waits for the rest.
    void SendDue();

signals:
    void LineDue(const QString& line);

private:
    bool IsEmpty() const;
    Line TakeNext();

    Clock m_clock;
    FloodRule m_rule;
    std::array<std::deque<Line>, 4> m_lanes;
    QTimer m_pause;
};

} // namespace chat
