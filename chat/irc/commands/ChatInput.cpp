#include "chat/irc/commands/ChatInput.h"

#include "chat/irc/IrcSession.h"

#include <QHash>

namespace chat {

ChatInput::ChatInput(IrcSession& session)
    : m_session(session)
{
}

void ChatInput::Submit(Conversation& window, QString text, const AskVariable& ask)
{
    using Handler = void (ChatInput::*)(Conversation&, const QString&);
    static const QHash<QString, Handler> kCommands = {
        {"JOIN", &ChatInput::Join},
        {"J", &ChatInput::JoinShort},
        {"ME", &ChatInput::Me},
        {"MSG", &ChatInput::Msg},
    };
    if (m_session.Connection.IsClosed()) {
        window.AddText("*** You are Disconnected, Please connect or reconnect ***", TextType::Info2);
        return;
    }
    // Pasted lines go out as one, with their words kept apart.
    text.remove(u'\r').replace(u'\n', u' ');
    if (!text.startsWith(u'/')) {
        Say(window, text);
        return;
    }
    const QString command = text.section(u' ', 0, 0).sliced(1).toUpper();
    const QString arguments = text.section(u' ', 1);
    if (const Handler handler = kCommands.value(command))
        (this->*handler)(window, arguments);
    else
        RunOther(window, command, arguments, ask);
}

void ChatInput::Say(Conversation& window, const QString& text)
{
    const auto* channel = qobject_cast<ChannelConversation*>(&window);
    const QString name = channel ? m_session.OwnNameIn(*channel) : m_session.Settings.PlayerName;
    for (const QString& piece : SendTo(window, text))
        window.AddText(u'<' + name + "> " + m_session.Masked(window.Name(), piece), TextType::Your);
}

void ChatInput::Join(Conversation& window, const QString& arguments)
{
    if (arguments.trimmed().isEmpty())
        window.AddText("***JOIN Not Enough Paramaters", TextType::Info2);
    else
        m_session.SendData("JOIN " + arguments);
}

void ChatInput::JoinShort(Conversation& window, const QString& arguments)
{
    const QString channel = arguments.trimmed();
    Join(window, channel.isEmpty() || channel.startsWith(u'#') ? channel : u'#' + channel);
}

void ChatInput::Me(Conversation& window, const QString& arguments)
{
    for (const QString& piece : SendTo(window, arguments, "ACTION"))
        window.AddText("* " + m_session.Settings.PlayerName + u' ' + m_session.Masked(window.Name(), piece));
}

void ChatInput::Msg(Conversation& window, const QString& arguments)
{
    const QString target = arguments.section(u' ', 0, 0);
    const QString message = arguments.section(u' ', 1);
    if (target.isEmpty() || message.isEmpty()) {
        window.AddText("***MSG Not Enough Paramaters", TextType::Info2);
        return;
    }
    const QStringList pieces = m_session.SendMessage("PRIVMSG", target, message);
    if (pieces.isEmpty())
        return;

    ChannelConversation* channel = m_session.Windows.FindChannel(target);
    Conversation& targetWindow = channel ? *channel : m_session.Windows.Private(target);
    for (const QString& piece : pieces) {
        const QString shown = m_session.Masked(target, piece);
        if (window.Kind() == Conversation::Role::Channel)
            targetWindow.AddText(u'<' + m_session.Settings.PlayerName + "> " + shown);
        else
            window.AddText("=->" + target + "<-= " + shown);
    }
}

void ChatInput::RunOther(const Conversation& window, const QString& command, const QString& arguments,
                         const AskVariable& ask)
{
    const ShortcutMap& shortcuts = m_session.Globals.CommandShortcuts;
    if (!shortcuts.Contains(command)) {
        m_session.SendData(command + u' ' + arguments);
        return;
    }
    const QString channel = window.Kind() == Conversation::Role::Channel ? window.Name() : QString();
    const QString lines = ExpandCommandShortcut(shortcuts, command, arguments, channel, ask);
    m_session.Connection.SendLines(lines.split("\r\n", Qt::SkipEmptyParts));
}

QStringList ChatInput::SendTo(const Conversation& window, const QString& text, const QString& ctcp)
{
    const auto* channel = qobject_cast<const ChannelConversation*>(&window);
    if (channel && channel->ChatParticipants.rowCount() == 0)
        return {};
    return m_session.SendMessage("PRIVMSG", window.Name(), text, ctcp);
}

} // namespace chat
