#pragma once

#include <QHash>
#include <QObject>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <deque>
#include <functional>
#include <optional>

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

    /// What automatic lines, answers to peers and our questions to them, may take all together: a short burst, then
    /// one line in three, so that whoever sends us requests leaves most of the rate to the user.
    FloodRule AutomaticShare() const { return FloodRule(std::max(1, m_burst / 2), 3 * m_lineCost); }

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

/// Spaces out the lines for the server, by the flood rule, in lanes: the server's own questions are answered first.
/// Automatic lines, answers to peers and our questions to them, share a small budget; while the user's lines wait they
/// take at most every other line, so neither waits long behind the other. Peers take turns, the one that has asked
/// least lately first, so a friend is answered however many others ask; an answer that cannot go soon is dropped.
class SendQueue : public QObject {
    Q_OBJECT

public:
    enum class Lane { Server, Answer, Question, Ordinary };
    using Clock = std::function<FloodRule::Time()>;
    /// Told whether the line went out, or was dropped with the connection.
    using Outcome = std::function<void(bool sent)>;

    static constexpr std::chrono::milliseconds kBatchPause{250};
    /// An answer later than this is no use to a peer who waits for it, and would only take the turn of another.
    static constexpr std::chrono::seconds kAnswerLife{10};
    /// A peer's own answers waiting at once: enough for a long list of game servers.
    static constexpr int kMostWaitingPerPeer = 3;
    /// How far back what a peer has asked counts against its turn.
    static constexpr std::chrono::seconds kDemandSpan{60};

    struct Line {
        QString Text;
        Lane Priority = Lane::Ordinary;
        FloodRule::Time PauseAfter = FloodRule::kLinePause;
        Outcome Done = {};
        /// For an automatic line, the peer whose turn it takes, by user@host where known.
        QString Peer = {};
    };

    explicit SendQueue(Clock clock = {}, FloodRule rule = FloodRule());

    void SetRule(FloodRule rule);

    void Append(Line line);
    /// Sends `line` as soon as the server's lines and the commands that wait have gone, as a goodbye does: the waiting
    /// messages and automatic lines are dropped, and told so.
    void AppendLast(Line line);
    /// Drops every waiting line, telling each, and starts a fresh count for the next connection.
    void Clear();
    /// Sends what the rule lets go now, and waits for the rest.
    void SendDue();
    bool IsEmpty() const;

signals:
    void LineDue(const QString& line);

private:
    struct Automatic {
        Line Waiting;
        FloodRule::Time Since;
    };

    /// The next line that may go now, if any.
    std::optional<Line> TakeNext(FloodRule::Time now);
    /// The automatic line whose turn it is.
    std::deque<Automatic>::iterator NextAutomatic(FloodRule::Time now);
    void DropLateAnswers(FloodRule::Time now);
    int Demand(const QString& peer, FloodRule::Time now);
    /// Tells each line that it is dropped.
    static void Drop(const std::deque<Line>& lines);
    void DropAutomatic();

    Clock m_clock;
    FloodRule m_rule;
    FloodRule m_automaticShare;
    /// The server's lane and the ordinary one; automatic lines wait apart.
    std::deque<Line> m_server;
    std::deque<Line> m_ordinary;
    std::deque<Automatic> m_automatic;
    /// When each peer was last handed automatic lines, answered or not, within the demand span.
    QHash<QString, std::deque<FloodRule::Time>> m_asked;
    bool m_lastWasAutomatic = false;
    bool m_lastAutomaticWasAnswer = false;
    QTimer m_pause;
};

} // namespace chat
