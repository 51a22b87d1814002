#pragma once

#include <QObject>
#include <QTimer>

namespace chat {

struct IrcSession;

/// The client's periodic jobs: ending temporary ignores, joining the autojoin channels, and advertising.
class ChatTimer : public QObject {
    Q_OBJECT

public:
    explicit ChatTimer(IrcSession& session);

    /// One second has passed.
    void Tick();
    /// From now on only `Tick` moves time on.
    void Stop() { m_timer.stop(); }
    /// The next connection starts again with the first channel.
    void StopAutoJoin();

signals:
    void Ticked();

private:
    void ExpireIgnores();
    void AutoJoin();

    IrcSession& m_session;
    QTimer m_timer;
    qsizetype m_autoJoinPosition = 0;
    int m_ticksUntilJoin = 0;
};

} // namespace chat
