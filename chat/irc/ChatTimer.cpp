#include "chat/irc/ChatTimer.h"

#include "chat/irc/IrcSession.h"
#include "chat/irc/exchange/Advertisement.h"

#include <QDateTime>

#include <chrono>

namespace chat {

namespace {

constexpr std::chrono::seconds kTick{1};
constexpr int kTicksBetweenJoins = 9;

} // namespace

ChatTimer::ChatTimer(IrcSession& session)
    : m_session(session)
{
    connect(&m_timer, &QTimer::timeout, this, &ChatTimer::Tick);
    m_timer.start(kTick);
}

void ChatTimer::Tick()
{
    ExpireIgnores();
    if (m_session.AutoJoinPending)
        AutoJoin();
    for (ChannelConversation* channel : m_session.Windows.Channels())
        TickAdvertisement(m_session, *channel);
    emit Ticked();
}

void ChatTimer::StopAutoJoin()
{
    m_session.AutoJoinPending = false;
    m_autoJoinPosition = 0;
    m_ticksUntilJoin = 0;
}

void ChatTimer::ExpireIgnores()
{
    const IgnoreMap ignores = m_session.Globals.IgnoreList;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    for (const auto& [nick, expiry] : ignores) {
        if (expiry > 0 && expiry < now) {
            m_session.SendData("SILENCE -" + nick);
            m_session.Globals.IgnoreList.Remove(nick);
        }
    }
}

void ChatTimer::AutoJoin()
{
    if (--m_ticksUntilJoin > 0)
        return;
    m_ticksUntilJoin = kTicksBetweenJoins;

    const QStringList channels = m_session.Globals.AutoJoinChannels.Items();
    const QString channel = channels.value(m_autoJoinPosition++);
    if (!channel.isEmpty() && m_session.Windows.StateOf(channel) == JoinState::NotJoined) {
        m_session.Windows.SetState(channel, JoinState::Requested);
        m_session.SendData("JOIN " + channel);
    }
    if (m_autoJoinPosition >= channels.size())
        StopAutoJoin();
}

} // namespace chat
