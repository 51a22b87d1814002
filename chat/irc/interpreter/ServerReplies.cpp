/*
 * Looks up a server line's command, runs the method for it and tells the caller whether the line
 * was taken. Registration rests on two shared fields: until 001 sets m_welcomed, a nick we try
 * goes straight into the settings, and m_nickTries counts through the alternates. The welcome then
 * stores the nick that the server names, and the end or lack of a MOTD marks the automatic joins
 * as pending. Reset must clear both fields before another registration, or its refused nicks would
 * be treated as those of a welcomed session.
 */
#include "chat/irc/interpreter/ServerReplies.h"

#include "chat/irc/IrcSession.h"

#include <QHash>

#include <algorithm>

namespace chat {

ServerReplies::ServerReplies(IrcSession& session)
    : m_session(session)
{
}

bool ServerReplies::Handle(const ParsedLine& line)
{
    using Handler = void (ServerReplies::*)(const ParsedLine&);
    static const QHash<QString, Handler> kHandlers = {
        {"PING", &ServerReplies::Ping},
        {"ERROR", &ServerReplies::Error},
        {"INVITE", &ServerReplies::Invite},
        {"001", &ServerReplies::Welcome},
        {"005", &ServerReplies::Features},
        {"271", &ServerReplies::IgnoreListEntry},
        {"272", &ServerReplies::IgnoreListEnd},
        {"321", &ServerReplies::ChannelListBound},
        {"322", &ServerReplies::ChannelListEntry},
        {"323", &ServerReplies::ChannelListBound},
        {"376", &ServerReplies::EndOfMotd},
        {"422", &ServerReplies::NoMotd},
        {"432", &ServerReplies::ErroneousNick},
        {"433", &ServerReplies::NickInUse},
    };
    if (line.LeadCommand == u"NOTICE AUTH") {
        Show("*** " + line.Line);
        return true;
    }
    // An unknown command yields a null pointer, which makes the result false.
    const Handler handler = kHandlers.value(line.Command);
    if (handler)
        (this->*handler)(line);
    return handler != nullptr;
}

void ServerReplies::Reset()
{
    m_welcomed = false;
    m_nickTries = 0;
}

void ServerReplies::Ping(const ParsedLine& line)
{
    // The token goes back as it came. One with a space or a leading colon needs the colon before
    // it, or the server would read only part of it: "a b" gives "PONG :a b", while "abc" gives
    // "PONG abc".
    const QString token = line.Trailing.isEmpty() ? m_session.Globals.CurrentServer : line.Trailing;
    const bool isOneWord = !token.contains(u' ') && !token.startsWith(u':');
    m_session.Connection.SendFirst((isOneWord ? "PONG " : "PONG :") + token);
}

void ServerReplies::Error(const ParsedLine& line)
{
    // Keeps the text from the first parenthesis on: "Closing Link: me (Ping timeout)" shows as
    // "*** ERROR (Ping timeout)".
    const qsizetype reason = line.Line.indexOf(u'(');
    Show("*** ERROR " + (reason < 0 ? line.Trailing : line.Line.sliced(reason)));
}

void ServerReplies::Welcome(const ParsedLine& line)
{
    m_welcomed = true;
    m_nickTries = 0;
    m_session.Connection.SetServerName(line.ServerPrefix);
    // The server may have shortened the nick that we asked for.
    if (!line.Target.isEmpty())
        m_session.Settings.PlayerName = line.Target;
    // From "Hi me!user@host now" the first cut leaves "host now" and the second "host". Without an
    // @ the host becomes empty.
    m_session.Globals.OwnHost = line.Trailing.section(u'@', 1, 1).section(u' ', 0, 0);
    m_session.Windows.ServerMessages().AddText(line.Trailing, TextType::Notify);
}

void ServerReplies::Features(const ParsedLine& line)
{
    m_session.Modes.Learn(line.Parameters);
    Show(line.Trailing);
}

void ServerReplies::EndOfMotd(const ParsedLine&)
{
    m_session.AutoJoinPending = true;
}

void ServerReplies::NoMotd(const ParsedLine& line)
{
    Show(line.Trailing);
    EndOfMotd(line);
}

void ServerReplies::ErroneousNick(const ParsedLine& line)
{
    // Before the welcome we have no accepted nick, so another must be found as if this one were
    // taken. Afterwards the old nick still holds and the message is enough.
    if (m_welcomed)
        Show(line.Trailing);
    else
        NickInUse(line);
}

void ServerReplies::NickInUse(const ParsedLine& line)
{
    const QStringList alternates = {m_session.Settings.Alternate1, m_session.Settings.Alternate2};
    // The first refusal tries Alternate1, the second Alternate2, and from the third on the index
    // is past the end and yields an empty string, so the user is asked. An empty alternate also
    // leads to the prompt but still uses up its turn.
    if (const QString alternate = alternates.value(m_nickTries++); !alternate.isEmpty()) {
        TryNick(alternate);
        return;
    }
    m_session.Prompts.Ask({Prompt::Kind::Text, line.Trailing, line.Trailing + "\nPlease enter a new Nick:",
                           [this](const QString& nick) { TryNick(nick.trimmed()); }});
}

void ServerReplies::TryNick(const QString& nick)
{
    if (nick.isEmpty())
        return;
    m_session.SendData("NICK " + nick);
    // Once welcomed we keep our nick until the server reports the change.
    if (!m_welcomed)
        m_session.Settings.PlayerName = nick;
}

void ServerReplies::Invite(const ParsedLine& line)
{
    const QString channel = line.Trailing;
    if (!IsChannelName(channel))
        return;
    // The channel's name is captured by value, as the answer may come after the line is gone.
    const auto join = [this, channel](const QString&) {
        // Only a channel not yet joined becomes Requested, and only if the JOIN was accepted for
        // sending; otherwise a joined one would lose its state.
        if (m_session.SendData("JOIN " + channel) && m_session.Windows.StateOf(channel) == JoinState::NotJoined)
            m_session.Windows.SetState(channel, JoinState::Requested);
    };
    m_session.Prompts.Ask({Prompt::Kind::YesNo, "You have been Invited!",
                           "You are being invited to channel " + channel + ", would you like to join that channel?",
                           join});
}

void ServerReplies::IgnoreListEntry(const ParsedLine& line)
{
    // Some servers name the list's owner once more before the mask.
    const qsizetype first = m_session.IsOwnNick(line.Parameters.value(1)) ? 2 : 1;
    // Both {me, mask} and {me, me, mask} leave just the mask.
    Show("<Ignore List> " + line.Parameters.mid(first).join(u' '));
}

void ServerReplies::IgnoreListEnd(const ParsedLine& line)
{
    Show("<Ignore List> " + line.Trailing);
}

void ServerReplies::ChannelListBound(const ParsedLine&)
{
    // Serves both the start (321) and the end (323) of the list; the entries between them emit
    // nothing here.
    emit m_session.Windows.ChannelList().AttentionWanted();
}

void ServerReplies::ChannelListEntry(const ParsedLine& line)
{
    const QStringList& fields = line.Parameters;
    // Name, user count and topic are parted by tabs. A missing field becomes empty, so the number
    // of tabs stays the same.
    m_session.Windows.ChannelList().AddText(fields.value(1) + u'\t' + fields.value(2) + "\t:" + fields.value(3));
}

void ServerReplies::Show(const QString& text)
{
    m_session.Windows.ServerMessages().AddText(text);
}

} // namespace chat
