#pragma once

#include <QHash>
#include <QObject>
#include <QSet>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <deque>
#include <functional>
#include <optional>

namespace chat {

/// What a server charges for one line.
struct LineCost {
    int Units = 1;
    /// How long the server reads nothing more after the line.
    std::chrono::milliseconds Hold{0};
    bool operator==(const LineCost&) const = default;
};

/// How fast lines may go without a server holding them back. Servers charge each line by its command and targets and,
/// once a client is some seconds ahead, read nothing more from it for a while; a line that they hold is late for the
/// user and for everyone who waits behind it. Two charges cover the stock servers: units in a bucket of ten that
/// empties at one unit a second, and a pause in which the server reads nothing after a line that it charges with one.
class FloodRule {
public:
    using Time = std::chrono::milliseconds;

    using Cost = LineCost;

    static constexpr Time kLinePause{25};
    static constexpr Time kUnit{1000};
    /// The units that the strictest stock server lets through at once.
    static constexpr int kBurst = 10;
    /// What a server adds to its pause for each error that it answers with.
    static constexpr Time kErrorHold{2000};

    /// A server that counts nothing needs only the pause before each line.
    static FloodRule Uncounted() { return FloodRule(1, Time{0}); }

    explicit FloodRule(int burst = kBurst, Time unit = kUnit);

    /// What the stock servers charge for `line`, the most that either does.
    static Cost CostOf(QStringView line);

    /// What answers to peers who ask often may take all together: a short burst, then one line in three, so that a
    /// crowd of them leaves most of the rate to the user, to those who ask rarely and to our questions.
    FloodRule CrowdShare() const { return FloodRule(std::max(2, m_burst / 5), 3 * m_unit); }

    /// The earliest moment, not before `now`, at which a line of `cost` may go and leave `kept` units of the burst.
    Time NextAt(Time now, Cost cost = {}, int kept = 0) const;
    /// A line of `cost` has gone out at `now`; the next waits at least `pauseAfter`.
    void Sent(Time now, Cost cost = {}, Time pauseAfter = kLinePause);
    /// The server reads nothing more from us for `hold` after `now`.
    void Held(Time now, Time hold);
    /// How long the server reads nothing after a line of `cost`: a server that counts nothing holds nothing back.
    Time HoldOf(Cost cost) const { return m_unit > Time{0} ? cost.Hold : Time{0}; }
    int Burst() const { return m_burst; }
    /// For a new connection, which the server counts from nothing.
    void Restart();

private:
    int m_burst;
    Time m_unit;
    /// Until when the server still counts the units sent.
    Time m_countedUntil{};
    Time m_earliest{};
};

/// Spaces out the lines for the server, by the flood rule, in lanes: the server's own questions are answered first,
/// then the user's lines, and automatic lines, answers to peers and our questions to them, only while none of the
/// user's lines waits and with most of the burst left free, so that what the user types goes at once. An automatic
/// line after which the server reads nothing for a while waits while the user writes a line, and goes between his
/// lines. A friend, one the user has written to, is answered before anyone else, taking turns even with the user's
/// lines. A peer that asks more than now and then crowds: answers to the crowd together take only a small share, the
/// peer that has asked least first, and those that cannot go soon are dropped. Those who ask rarely are answered at
/// once, in their order, one answered lately before newcomers. An answer that is late tells the asker something
/// untrue, such as a lag that is not there: it goes soon or not at all.
class SendQueue : public QObject {
    Q_OBJECT

public:
    enum class Lane { Server, Answer, Question, Ordinary };
    using Clock = std::function<FloodRule::Time()>;
    /// Told whether the line went out, or was dropped with the connection.
    using Outcome = std::function<void(bool sent)>;

    static constexpr std::chrono::milliseconds kBatchPause{250};
    /// Units of the burst that automatic lines may take: enough for the answers to a few who ask at once, and the rest
    /// lets ten lines typed 0.4 s apart all go within six seconds.
    static constexpr int kAutomaticUnits = 4;
    /// How far back what a peer has asked counts.
    static constexpr std::chrono::seconds kDemandSpan{60};
    /// A peer that has asked no more often than this within the span asks rarely: a friend's few pings, or a copy's
    /// probe and its question for our servers.
    static constexpr int kRareAsks = 3;
    /// An answer later than this is no use to the asker, and would only take the turn of another.
    static constexpr std::chrono::seconds kAnswerLife{10};
    /// A peer's own answers waiting at once: enough for a long list of game servers.
    static constexpr int kMostWaitingPerPeer = 3;
    /// Longer than a pause to think in the middle of a line; after it, the user is taken to be away from what he left
    /// in the input line, which then holds back no automatic line.
    static constexpr std::chrono::seconds kThinkingPause{10};

    struct Line {
        QString Text;
        Lane Priority = Lane::Ordinary;
        FloodRule::Time PauseAfter = FloodRule::kLinePause;
        Outcome Done = {};
        /// For an automatic line, the peer whose turn it takes, as `IrcSession::PeerOf` names it.
        QString Peer = {};
        /// An answer that is dropped once it is later than the answer life; otherwise only a crowd's answers are.
        bool Perishable = false;
        /// What the server charges for it where that is not what its command costs, as before registration.
        std::optional<FloodRule::Cost> Charged = {};
    };

    explicit SendQueue(Clock clock = {}, FloodRule rule = FloodRule());

    void SetRule(FloodRule rule);

    void Append(Line line);
    /// Sends `line` as soon as the server's lines and the commands that wait have gone, as a goodbye does: the waiting
    /// messages and automatic lines are dropped, and told so.
    void AppendLast(Line line);
    /// `peer` has asked for something that we answer; its answers wait by how often it asks.
    void Asked(const QString& peer);
    /// The user has written to `peer`, who is answered first from now on.
    void Befriend(const QString& peer);
    /// The user is writing a line, as of now, or has sent or cleared it.
    void SetComposing(bool composing);
    /// `peer` is known by another name from now on, and keeps what it has asked.
    void Renamed(const QString& peer, const QString& newName);
    /// The server has paused for `hold`, as after an error reply: a line sent meanwhile would only wait there.
    void ServerHolds(FloodRule::Time hold);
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
    /// The automatic line whose turn it is, if one may go now and its cost leaves the user's share of the burst.
    Waiting NextAutomatic(FloodRule::Time now);
    /// The first answer to a friend that may go, if any.
    Waiting FriendsAnswer(FloodRule::Time now);
    /// `line` would hold back the line that the user is writing.
    bool WaitsForUser(const Line& line, FloodRule::Time now) const;
    /// `next`, if its cost leaves the user's share of the burst now.
    Waiting MayGo(Waiting next, FloodRule::Time now);
    /// The units of the burst that automatic lines leave to the user.
    int KeptForUser() const { return std::max(0, m_rule.Burst() - kAutomaticUnits); }
    /// When the rule lets the next waiting line go.
    FloodRule::Time NextDue(FloodRule::Time now);
    /// Sends what waits once it is due, and no sooner than after a moment.
    void Wake(FloodRule::Time now);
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
    QSet<QString> m_friends;
    bool m_lastAutomaticWasAnswer = false;
    bool m_friendWent = false;
    /// When the user last changed the line that he is writing, if he is writing one.
    std::optional<FloodRule::Time> m_composing;
    QTimer m_pause;
};

} // namespace chat
