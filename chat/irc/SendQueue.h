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

    /// What answers to peers who ask often may take all together: a short burst, then one line in three, so that a
    /// crowd of them leaves most of the rate to the user, to those who ask rarely and to our questions.
    FloodRule CrowdShare() const { return FloodRule(std::max(1, m_burst / 2), 3 * m_lineCost); }

    /// The earliest moment, not before `now`, at which the next line may go and leave `kept` lines of the burst free.
    Time NextAt(Time now, int kept = 0) const;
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
/// Automatic lines, answers to peers and our questions to them, may use the whole rule while none of the user's lines
/// waits, yet leave a line of the burst free, so that a line that the user types goes at once; while the user's lines
/// wait, automatic lines take at most every other line. A peer that asks more than now and then crowds: answers to
/// the crowd together take only a small share, the peer that has asked least first, and those that cannot go soon are
/// dropped. Those who ask rarely are answered at once, the newest first, so that whoever has just asked is answered
/// however many asked before; one answered lately, as a friend who pings now and then, before newcomers, so that a
/// stream of newcomers that fills the rate overtakes no friend.
class SendQueue : public QObject {
    Q_OBJECT

public:
    enum class Lane { Server, Answer, Question, Ordinary };
    using Clock = std::function<FloodRule::Time()>;
    /// Told whether the line went out, or was dropped with the connection.
    using Outcome = std::function<void(bool sent)>;

    static constexpr std::chrono::milliseconds kBatchPause{250};
    /// Lines of the burst that automatic lines leave to the user.
    static constexpr int kKeptForUser = 1;
    /// How far back what a peer has asked counts.
    static constexpr std::chrono::seconds kDemandSpan{60};
    /// A peer that has asked no more often than this within the span asks rarely: a friend's few pings, or a copy's
    /// probe and its question for our servers.
    static constexpr int kRareAsks = 3;
    /// An answer to a crowding peer later than this is no use to it, and would only take the turn of another.
    static constexpr std::chrono::seconds kAnswerLife{10};
    /// A peer's own answers waiting at once: enough for a long list of game servers.
    static constexpr int kMostWaitingPerPeer = 3;

    struct Line {
        QString Text;
        Lane Priority = Lane::Ordinary;
        FloodRule::Time PauseAfter = FloodRule::kLinePause;
        Outcome Done = {};
        /// For an automatic line, the peer whose turn it takes, as `IrcSession::PeerOf` names it.
        QString Peer = {};
    };

    explicit SendQueue(Clock clock = {}, FloodRule rule = FloodRule());

    void SetRule(FloodRule rule);

    void Append(Line line);
    /// Sends `line` as soon as the server's lines and the commands that wait have gone, as a goodbye does: the waiting
    /// messages and automatic lines are dropped, and told so.
    void AppendLast(Line line);
    /// `peer` has asked for something that we answer; its answers wait by how often it asks.
    void Asked(const QString& peer);
    /// `peer` is known by another name from now on, and keeps what it has asked.
    void Renamed(const QString& peer, const QString& newName);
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
    /// What a peer has asked, and been answered, within the demand span.
    struct Demand {
        std::deque<FloodRule::Time> Asked;
        std::deque<FloodRule::Time> Answered;
    };
    using Waiting = std::deque<Automatic>::iterator;

    /// The next line that may go now, if any.
    std::optional<Line> TakeNext(FloodRule::Time now);
    /// The automatic line whose turn it is, if one may go now.
    Waiting NextAutomatic(FloodRule::Time now);
    /// When the rule lets the next waiting line go.
    FloodRule::Time NextDue(FloodRule::Time now);
    bool Crowds(const QString& peer, FloodRule::Time now);
    /// What `peer` has asked within the span.
    int DemandOf(const QString& peer, FloodRule::Time now);
    /// Its answers that went within the span, as of the last time that old ones were forgotten.
    qsizetype AnsweredOf(const QString& peer) const;
    void DropLateAnswers(FloodRule::Time now);
    /// Tells each line that it is dropped.
    static void Drop(const std::deque<Line>& lines);
    void DropAutomatic();

    Clock m_clock;
    FloodRule m_rule;
    FloodRule m_crowdShare;
    /// The server's lane and the ordinary one; automatic lines wait apart.
    std::deque<Line> m_server;
    std::deque<Line> m_ordinary;
    std::deque<Automatic> m_automatic;
    QHash<QString, Demand> m_demand;
    bool m_lastWasAutomatic = false;
    bool m_lastAutomaticWasAnswer = false;
    QTimer m_pause;
};

} // namespace chat
