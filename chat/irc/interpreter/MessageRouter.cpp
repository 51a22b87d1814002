/*
 * Formats a parsed line and adds it to a conversation, under a text type chosen by its command and
 * sender. Lines of a joined channel enter through RouteJoined, which puts the sender's status
 * prefix before the nick; the rest enter through RouteUnjoined, which may swap the given window
 * for the sender's private one. Both leave CTCP messages to Ctcp and turn numeric replies about a
 * channel into words with ShowAboutChannel. What NickServ says outside a joined channel is shown
 * first and then passed to NickServ::Hear, which may send or ask for a password.
 */
#include "chat/irc/interpreter/MessageRouter.h"

#include "chat/irc/IrcSession.h"
#include "chat/irc/interpreter/Ctcp.h"
#include "chat/irc/protocol/Formatting.h"

namespace chat {

namespace {

const QStringList kServices = {"NickServ", "ChanServ", "MemoServ", "DIVivi"};

// The delimiter counts anywhere in the text, not just at its start; a line without a nick is never
// CTCP.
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

/// A time as the server sends it, in seconds since 1970.
QString TimeText(const QString& seconds)
{
    bool isNumber = false;
    // A failed conversion yields 0, so only the flag keeps text that is no number from showing as
    // a date in 1970.
    const qint64 time = seconds.toLongLong(&isNumber);
    return isNumber ? UnixToDate(time) : CloseDirections(seconds);
}

/// The reply's data after the channel's name, each part in its own direction.
QString AboutChannel(const ParsedLine& line)
{
    // With {me, #chat, +nt} the name is at 1 and {+nt} is left. Should the name not be found, -1 +
    // 1 keeps all the parameters.
    const QStringList data = line.Parameters.mid(line.Parameters.indexOf(line.ChannelName) + 1);
    const auto part = [&data](qsizetype index) { return CloseDirections(data.value(index)); };
    // Leaves out the label along with a missing field, so a 333 without a time ends after the
    // setter's name.
    const auto from = [&data](qsizetype index, const QString& label, const QString& text) {
        return index < data.size() ? label + text : QString();
    };
    if (line.Command == u"324")
        return "Modes are " + part(0) + from(1, " ", CloseDirections(data.mid(1).join(u' ')));
    if (line.Command == u"329")
        return "Created " + TimeText(data.value(0));
    if (line.Command == u"333")
        return "Topic set by " + part(0) + from(1, " on ", TimeText(data.value(1)));
    if (line.Command == u"367")
        return "Ban " + part(0) + from(1, " set by ", part(1)) + from(2, " on ", TimeText(data.value(2)));
    QStringList parts;
    for (const QString& each : data)
        parts.append(CloseDirections(each));
    return parts.join(u' ');
}

bool IsServerReply(const ParsedLine& line)
{
    // The size is tested before the first character is read, since a command may be empty.
    return line.SourceNick.isEmpty() && line.Command.size() == 3 && line.Command[0].isDigit();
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
    // The order matters: CTCP is tested before the private window is looked up, and a message
    // reaches that window only if it has a nick and is addressed to our own. The cast gives Ctcp a
    // null channel when the window is not one.
    if (!line.IsMessage() && !line.ChannelName.isEmpty() && IsServerReply(line))
        ShowAboutChannel(line, window);
    else if (!line.IsMessage())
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
    } else if ((line.Command == u"329" || line.Command == u"333") && IsServerReply(line)) {
        // Times, which read as such.
        ShowAboutChannel(line, channel, TextType::Info2);
    } else if (line.Command != u"PRIVMSG") {
        channel.AddText(line.Line, TextType::Info2);
    } else if (IsCtcp(line)) {
        // Only a PRIVMSG gets this far, so a channel notice that holds the delimiter has already
        // been shown as plain text.
        m_ctcp.CTCPProcess(line, &channel);
    } else {
        channel.AddText(u'<' + prefix + SenderOf(line) + "> " + line.Trailing, TypeOfSpeaker(prefix));
    }
}

void MessageRouter::ShowAboutChannel(const ParsedLine& line, Conversation& window, TextType type)
{
    window.AddText(CloseDirections(line.ChannelName) + ": " + AboutChannel(line), type);
}

void MessageRouter::ShowUnjoinedMessage(const ParsedLine& line, Conversation& window)
{
    const bool isService = kServices.contains(line.SourceNick, Qt::CaseInsensitive);
    const auto* channel = qobject_cast<ChannelConversation*>(&window);
    // A service gets no status prefix, even in a channel's window.
    const QString prefix = channel && !isService ? channel->ChatParticipants.StatusPrefix(line.SourceNick) : QString();
    window.AddText(u'<' + prefix + SenderOf(line) + "> " + m_session.Masked(line.SourceNick, line.Trailing),
                   isService ? TextType::Service : TextType::Normal);
    // Hear looks for phrases in the text, so it gets the line as it came and not as masked for
    // display.
    if (SameName(line.SourceNick, u"NickServ"))
        m_nickServ.Hear(line.Trailing);
}

QString MessageRouter::SenderOf(const ParsedLine& line) const
{
    return CloseDirections(line.SourceNick.isEmpty() ? m_session.Globals.CurrentServer : line.SourceNick);
}

} // namespace chat
