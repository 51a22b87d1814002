/*
 * Builds the user's messages, channel probes and peer keys that the connection's send queue works
 * with. A peer's key is in lower case: nick!user@host while a joined channel lists the nick,
 * otherwise user@host, or the bare nick when no host is known. Joins, departures and renames move
 * what was counted from one key to the other, so these calls depend on whether the member lists
 * have changed yet.
 */
#include "chat/irc/IrcSession.h"

#include "chat/irc/protocol/MessageSplitter.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace chat {

void IrcSession::ProbeChannel(ChannelConversation& channel, Probe probe)
{
    // Emptied on both paths: a probe of everyone reaches the newcomers too, so the next newcomers'
    // probe must not ask them again.
    QStringList newcomers = std::exchange(channel.JoinedSinceProbe, {});
    channel.TicksSinceProbe = 0;
    if (probe == Probe::Everyone) {
        // Forgets only this channel's members, so that their answers count as new; nicks known
        // from other channels stay.
        AskedForServers.removeIf([&channel](const QString& nick) { return channel.ChatParticipants.Lists(nick); });
        Connection.Send({"PRIVMSG " + channel.Name() + u' ' + CtcpText("VERSION"), SendQueue::Lane::Question});
        return;
    }
    // Asking the channel would make every member answer again; each nick has a line of its own, as a line to many
    // costs as much as as many lines on one server and holds back what follows it on another.
    newcomers.removeIf([this, &channel](const QString& nick) {
        return IsOwnNick(nick) || !channel.ChatParticipants.Lists(nick) || AskedForServers.contains(nick.toUpper());
    });
    for (const QString& nick : newcomers)
        Connection.Send({"PRIVMSG " + nick + u' ' + CtcpText("VERSION"), SendQueue::Lane::Question});
}

bool IrcSession::SharesChannelWith(const QString& nick) const
{
    const QList<ChannelConversation*> channels = Windows.Channels();
    return std::ranges::any_of(channels, [this, &nick](const ChannelConversation* channel) {
        // A channel that is not in the Joined state does not count, even if its list still names
        // the nick.
        return Windows.StateOf(channel->Name()) == JoinState::Joined && channel->ChatParticipants.Lists(nick);
    });
}

void IrcSession::ForgetAskedIfGone(const QString& nick, const QString& userHost)
{
    // Takes effect only once the nick is off the member lists; while a joined channel still lists
    // it, nothing is forgotten or moved.
    if (SharesChannelWith(nick))
        return;
    AskedForServers.remove(nick.toUpper());
    if (!userHost.isEmpty())
        Connection.PeerRenamed((nick + u'!' + userHost).toLower(), userHost.toLower());
}

void IrcSession::PeerJoined(const QString& nick, const QString& userHost)
{
    if (!userHost.isEmpty())
        Connection.PeerRenamed(userHost.toLower(), (nick + u'!' + userHost).toLower());
}

void IrcSession::ForgetAskedWhoLeft()
{
    AskedForServers.removeIf([this](const QString& nick) { return !SharesChannelWith(nick); });
}

bool IrcSession::SendMessage(const QString& command, const QString& target, const QString& text, const QString& ctcp,
                             const PieceHandler& sent, const PieceHandler& dropped)
{
    if (!Connection.IsConnected())
        return false;
    const QString head = command + u' ' + target + " :" + (ctcp.isEmpty() ? QString() : kCtcpDelimiter + ctcp + u' ');
    const QString tail = ctcp.isEmpty() ? QString() : QString(kCtcpDelimiter);
    // Shared, since the handlers run when the queue sends or drops a line, which may be after this
    // call has returned.
    const auto pieces = std::make_shared<const QList<TextPiece>>(SplitText(text, RoomForOwnText(head, tail)));
    const auto toldDropped = std::make_shared<bool>(false);
    if (!IsChannelName(target))
        Befriend(target);
    for (qsizetype index = 0; index < pieces->size(); ++index) {
        const QString piece = pieces->at(index).Whole();
        const auto done = [=](bool wentOut) {
            if (wentOut) {
                if (sent)
                    sent(piece);
                return;
            }
            // The queue drops lines in order, so the first dropped piece reports itself and all
            // later ones: if piece 1 of 3 went out, piece 2 reports 2 and 3, and piece 3 finds the
            // flag set.
            if (!dropped || std::exchange(*toldDropped, true))
                return;
            QString rest = piece;
            for (const TextPiece& later : pieces->sliced(index + 1))
                rest += later.Text;
            dropped(rest);
        };
        Connection.Send({head + piece + tail, SendQueue::Lane::Ordinary, FloodRule::kLinePause, done});
    }
    return true;
}

QString IrcSession::PeerOf(const QString& nick) const
{
    // For the sender of the request being handled, the host just shown by the server goes before
    // any member record.
    QString userHost = SameName(nick, Asking.Nick) ? Asking.UserHost : QString();
    for (const ChannelConversation* channel : Windows.Channels()) {
        if (!userHost.isEmpty())
            break;
        if (const Participant record = channel->ChatParticipants.Find(nick))
            userHost = record->Email;
    }
    if (userHost.isEmpty())
        return nick.toLower();
    return (SharesChannelWith(nick) ? nick + u'!' + userHost : userHost).toLower();
}

void IrcSession::PeerRenamed(const QString& nick, const QString& newNick, const QString& userHost)
{
    // Must run while the lists still hold the old nick. Outside our channels the key is user@host
    // alone, which a new nick does not change.
    if (!userHost.isEmpty() && SharesChannelWith(nick))
        Connection.PeerRenamed((nick + u'!' + userHost).toLower(), (newNick + u'!' + userHost).toLower());
}

QString IrcSession::OwnSource() const
{
    // A server that shows a longer host than usual would leave almost no room, and the others see what it relays.
    const bool believed = !OwnUserHost.isEmpty() && Utf8Size(OwnUserHost) <= kLongestUserHost;
    // Each x is one byte in UTF-8, so the filler takes exactly the longest length allowed, and
    // text is split too short rather than cut off.
    return Settings.PlayerName + u'!' + (believed ? OwnUserHost : QString(kLongestUserHost, u'x'));
}

qsizetype IrcSession::RoomForOwnText(QStringView head, QStringView tail) const
{
    return RoomForText(OwnSource(), head, tail);
}

} // namespace chat
