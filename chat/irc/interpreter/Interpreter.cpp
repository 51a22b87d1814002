#include "chat/irc/interpreter/Interpreter.h"

#include "chat/irc/IrcSession.h"
#include "chat/irc/interpreter/UpdateNick.h"
#include "chat/irc/protocol/Formatting.h"
#include "chat/irc/protocol/IrcMessage.h"

#include <QDateTime>
#include <QSet>

namespace chat {

namespace {

/// A server sends these before it has decided to admit us.
const QSet<QString> kPreliminaries = {"NOTICE", "PING", "ERROR"};
/// These count even from an ignored sender, or the name list and the modes would go wrong.
const QSet<QString> kStateChanges = {"JOIN", "PART", "QUIT", "NICK", "KICK", "MODE", "TOPIC"};

void RecordSender(const ParsedLine& line, ChannelConversation& channel)
{
    if (line.SourceHost.isEmpty())
        return;
    const Participant sender = channel.ChatParticipants.Record(line.SourceNick);
    sender->Email = line.SourceHost;
    // Only a JOIN or a VERSION reply may say that someone does not run this program: the user name says too little.
    sender->IsOrlisk = line.SenderIsOrlisk || (sender->IsOrlisk && line.Command != u"JOIN");
    sender->Serving = line.SenderServing;
}

} // namespace

Interpreter::Interpreter(IrcSession& session, Ctcp& ctcp)
    : m_session(session)
    , m_nickServ(session)
    , m_replies(session)
    , m_channelEvents(session)
    , m_router(session, ctcp, m_nickServ)
{
    connect(&session.Connection, &IrcConnection::Wrote, this, [this](const QString& line) { m_nickServ.Wrote(line); });
}

void Interpreter::ChatExecute(QByteArrayView inData)
{
    // A status window that the user has closed comes back with the next thing the server says.
    m_session.Windows.ServerMessages();
    // Where a line is shown as it came, its tags are no part of it.
    for (const QString& line : m_framer.Take(inData))
        Execute(ParseLine(WithoutTags(line).toString(), m_session.Globals.CurrentServer));
}

void Interpreter::Reset()
{
    m_framer = {};
    m_silenced.clear();
    m_nickServ.Reset();
    m_replies.Reset();
}

void Interpreter::Execute(ParsedLine line)
{
    // A server may read nothing more from us for a while after each error it answers with; what we sent meanwhile
    // would wait there, and everything typed after it.
    if (line.IsErrorReply())
        m_session.Connection.ServerHolds(FloodRule::kErrorHold);
    NoteFirstReply(line);
    NoteOwnAddress(line);
    line.SenderIgnored = CheckIgnoreList(line.SourceNick);
    if (line.SenderIgnored && !kStateChanges.contains(line.Command))
        return;
    if (m_nickServ.HearWhois(line))
        return;
    if (!line.SenderIgnored && line.LeadCommand.isEmpty()
        && line.Trailing.contains(m_session.Settings.PlayerName, Qt::CaseInsensitive))
        emit Mentioned();

    if (m_replies.Handle(line))
        return;
    if (line.ChannelName.isEmpty())
        ExecuteWithoutChannel(line);
    else if (line.IsErrorReply())
        ExecuteChannelError(line);
    else
        ExecuteInChannel(line);
}

void Interpreter::NoteFirstReply(const ParsedLine& line)
{
    if (m_session.Connection.Connecting() && !kPreliminaries.contains(line.Command))
        m_session.Connection.ServerAnswered(line.ServerPrefix);
}

void Interpreter::NoteOwnAddress(const ParsedLine& line)
{
    QString& own = m_session.OwnUserHost;
    if (line.Command == u"001") {
        // The welcome usually ends with nick!user@host.
        const QString address = line.Trailing.section(u' ', -1);
        if (address.contains(u'!') && address.contains(u'@'))
            own = address.section(u'!', 1);
    } else if (line.Command == u"396" && !own.isEmpty()) {
        // The host that the server now shows for us.
        own = own.section(u'@', 0, 0) + u'@' + line.Parameters.value(1);
    } else if (!line.SourceHost.isEmpty() && m_session.IsOwnNick(line.SourceNick)) {
        own = line.SourceHost;
    }
}

bool Interpreter::CheckIgnoreList(const QString& nick)
{
    IgnoreMap& ignores = m_session.Globals.IgnoreList;
    if (!m_session.Settings.EnableIgnore || nick.isEmpty() || !ignores.Contains(nick))
        return false;
    const qint64 expiry = ignores.Value(nick);
    if (expiry > 0 && expiry <= QDateTime::currentSecsSinceEpoch()) {
        ignores.Remove(nick);
        m_silenced.remove(nick);
        m_session.SendData("SILENCE -" + nick);
        return false;
    }
    // Once for each ignore, not for each line: a server without the command answers every request with an error.
    if (const auto silenced = m_silenced.constFind(nick); silenced == m_silenced.cend() || *silenced != expiry) {
        m_silenced.insert(nick, expiry);
        m_session.SendData("SILENCE +" + nick);
    }
    return true;
}

void Interpreter::ExecuteWithoutChannel(const ParsedLine& line)
{
    if (line.Command == u"QUIT" || line.Command == u"NICK")
        UpdateNick(m_session, line);
    else
        m_router.RouteUnjoined(line, m_session.Windows.ServerMessages());
}

void Interpreter::ExecuteInChannel(const ParsedLine& line)
{
    Conversations& windows = m_session.Windows;
    if (line.Command == u"JOIN" && m_session.IsOwnNick(line.SourceNick))
        windows.SetState(line.ChannelName, JoinState::Requested);
    if (!windows.FindChannel(line.ChannelName)) {
        if (line.Command == u"PART") {
            m_channelEvents.PartWithoutWindow(line);
            return;
        }
        // The user has closed the window, and this was said before our PART reached the server.
        if (windows.StateOf(line.ChannelName) == JoinState::Joined)
            return;
        // About a channel we are not in: nothing to open a window for.
        if (windows.StateOf(line.ChannelName) == JoinState::NotJoined) {
            ExecuteOutsideChannel(line);
            return;
        }
    }

    ChannelConversation& channel = windows.Channel(line.ChannelName);
    RecordSender(line, channel);
    switch (windows.StateOf(line.ChannelName)) {
    case JoinState::NotJoined:
        if (line.Command == u"PART")
            UpdateNick(m_session, line);
        else
            m_router.RouteUnjoined(line, channel);
        break;
    case JoinState::Requested:
        m_channelEvents.HandleJoining(line, channel);
        break;
    case JoinState::Joined:
        if (!m_channelEvents.HandleJoined(line, channel))
            m_router.RouteJoined(line, channel);
        break;
    }
}

void Interpreter::ExecuteOutsideChannel(const ParsedLine& line)
{
    Conversation& status = m_session.Windows.ServerMessages();
    if (line.IsMessage())
        m_router.RouteUnjoined(line, status);
    else if (line.SourceNick.isEmpty())
        // The server's answer to what the user asked about that channel, such as its names.
        MessageRouter::ShowAboutChannel(line, status);
    else
        status.AddText(line.Line, TextType::Info2);
}

void Interpreter::ExecuteChannelError(const ParsedLine& line)
{
    Conversations& windows = m_session.Windows;
    Conversation& status = windows.ServerMessages();
    if (line.Command == u"473")
        status.AddText(CloseDirections(line.ChannelName) + " is invite Only");

    // An error opens no window: one that answers the PART of a closed window would bring that window back.
    ChannelConversation* channel = windows.FindChannel(line.ChannelName);
    if (channel && windows.StateOf(line.ChannelName) == JoinState::Joined) {
        (line.Command == u"403" ? status : *channel).AddText(line.Line, TextType::Info2);
        return;
    }
    windows.SetState(line.ChannelName, JoinState::NotJoined);
    if (channel) {
        channel->AddText(line.Trailing);
    } else {
        status.AddText(CloseDirections(line.ChannelName) + ": " + line.Trailing);
        emit status.AttentionWanted();
    }
}

} // namespace chat
