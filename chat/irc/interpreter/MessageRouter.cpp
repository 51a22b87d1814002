#include "chat/irc/interpreter/MessageRouter.h"

#include "chat/irc/IrcSession.h"
#include "chat/irc/interpreter/Ctcp.h"
#include "chat/irc/protocol/Formatting.h"

namespace chat {

namespace {

const QStringList kServices = {"NickServ", "ChanServ", "MemoServ", "DIVivi"};

bool IsCtcp(const ParsedLine& line)
{
    return !line.SourceNick.isEmpty() && line.Trailing.contains(kCtcpDelimiter);
}

TextType TypeOfSpeaker(const QString& statusPrefix)
{
    if (statusPrefix.isEmpty())
        return TextType::Normal;
    return statusPrefix == u'@' ? TextType::Operator : TextType::Voice;
}

} // namespace

MessageRouter::MessageRouter(IrcSession& session, Ctcp& ctcp, NickServ& nickServ)
    : m_session(session)
    , m_ctcp(ctcp)
    , m_nickServ(nickServ)
{
}

void MessageRouter::RouteUnjoined(const ParsedLine& line, Conversation& window)
{
    if (!line.IsMessage())
        window.AddText(line.Trailing);
    else if (IsCtcp(line))
        m_ctcp.CTCPProcess(line, qobject_cast<ChannelConversation*>(&window));
    else if (!line.SourceNick.isEmpty() && m_session.IsOwnNick(line.Target))
        ShowUnjoinedMessage(line, m_session.Windows.Private(line.SourceNick));
    else
        ShowUnjoinedMessage(line, window);
}

void MessageRouter::RouteJoined(const ParsedLine& line, ChannelConversation& channel)
{
    const QString prefix = channel.ChatParticipants.StatusPrefix(line.SourceNick);
    if (line.Command == u"NOTICE") {
        channel.AddText(u'>' + prefix + SenderOf(line) + "-->" + CloseDirections(channel.Name()) + ": " + line.Trailing,
                        line.SourceNick.isEmpty() ? TextType::ServerNotice : TextType::ChannelNotice);
    } else if (line.Command != u"PRIVMSG") {
        channel.AddText(line.Line, TextType::Info2);
    } else if (IsCtcp(line)) {
        m_ctcp.CTCPProcess(line, &channel);
    } else {
        channel.AddText(u'<' + prefix + SenderOf(line) + "> " + line.Trailing, TypeOfSpeaker(prefix));
    }
}

void MessageRouter::ShowUnjoinedMessage(const ParsedLine& line, Conversation& window)
{
    const bool isService = kServices.contains(line.SourceNick, Qt::CaseInsensitive);
    const auto* channel = qobject_cast<ChannelConversation*>(&window);
    const QString prefix = channel && !isService ? channel->ChatParticipants.StatusPrefix(line.SourceNick) : QString();
    window.AddText(u'<' + prefix + SenderOf(line) + "> " + m_session.Masked(line.SourceNick, line.Trailing),
                   isService ? TextType::Service : TextType::Normal);
    if (SameName(line.SourceNick, u"NickServ"))
        m_nickServ.Hear(line.Trailing);
}

QString MessageRouter::SenderOf(const ParsedLine& line) const
{
    return CloseDirections(line.SourceNick.isEmpty() ? m_session.Globals.CurrentServer : line.SourceNick);
}

} // namespace chat
