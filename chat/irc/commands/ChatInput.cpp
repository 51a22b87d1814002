/*
 * Takes a typed line from Submit to the server. Plain text goes through Say, a built-in slash
 * command to its handler, and any other command to RunOther. What is said or done in a
 * conversation ends up in Send, which hands the session two callbacks that write the outcome into
 * a window. NOTICE, PRIVMSG and raw commands go out without an echo from here.
 */
#include "chat/irc/commands/ChatInput.h"

#include "chat/irc/IrcSession.h"

#include <QHash>
#include <QPointer>

namespace chat {

ChatInput::ChatInput(IrcSession& session)
    : m_session(session)
{
}

void ChatInput::Submit(Conversation& window, QString text, const AskVariable& ask)
{
    using Handler = void (ChatInput::*)(Conversation&, const QString&);
    // Built once, on the first call. The keys are upper case because Submit upper-cases the
    // command before looking it up.
    static const QHash<QString, Handler> kCommands = {
        {"JOIN", &ChatInput::Join}, {"J", &ChatInput::JoinShort},   {"ME", &ChatInput::Me},
        {"MSG", &ChatInput::Msg},   {"NOTICE", &ChatInput::Notice}, {"PRIVMSG", &ChatInput::Privmsg},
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
    // "/msg Bob hi there" gives the command "MSG" and the arguments "Bob hi there". The text
    // starts with a slash here, so there is a character to cut off; a lone "/" leaves an empty
    // command.
    const QString command = text.section(u' ', 0, 0).sliced(1).toUpper();
    const QString arguments = text.section(u' ', 1);
    // A command that is not in the table yields a null member pointer, which leads to RunOther.
    if (const Handler handler = kCommands.value(command))
        (this->*handler)(window, arguments);
    else
        RunOther(window, command, arguments, ask);
}

void ChatInput::Say(Conversation& window, const QString& text)
{
    // In a channel the session says which name is shown for the user; elsewhere it is the player
    // name from the settings.
    const auto* channel = qobject_cast<ChannelConversation*>(&window);
    const QString name = channel ? m_session.OwnNameIn(*channel) : m_session.Settings.PlayerName;
    SendTo(
        window, text, {}, [name](const QString& shown) { return u'<' + name + "> " + shown; }, TextType::Your);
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
    // "/j test" joins "#test". An empty name gets no "#", so that Join still sees it as missing
    // and complains.
    Join(window, channel.isEmpty() || channel.startsWith(u'#') ? channel : u'#' + channel);
}

void ChatInput::Me(Conversation& window, const QString& arguments)
{
    const QString nick = m_session.Settings.PlayerName;
    // The nick is captured by value, since Send keeps the echo in a callback that may run after
    // this method has returned.
    const auto echo = [nick](const QString& shown) { return "* " + nick + u' ' + shown; };
    // The action is shown also where it could not be sent.
    if (!SendTo(window, arguments, "ACTION", echo, TextType::Normal))
        window.AddText(echo(m_session.Masked(window.Name(), arguments)));
}

void ChatInput::Msg(Conversation& window, const QString& arguments)
{
    const QString target = arguments.section(u' ', 0, 0);
    const QString message = arguments.section(u' ', 1);
    if (target.isEmpty() || message.isEmpty()) {
        window.AddText("***MSG Not Enough Paramaters", TextType::Info2);
        return;
    }
    // Submit only turns away a closed connection. Without this check, a message that can't go out
    // yet would still open a private window below.
    if (!m_session.Connection.IsConnected())
        return;
    ChannelConversation* channel = m_session.Windows.FindChannel(target);
    // Private opens a window for the target if there is none, even when the echo goes elsewhere.
    Conversation& targetWindow = channel ? *channel : m_session.Windows.Private(target);
    // Typed outside a channel, the echo stays in that window, as "=->Bob<-= hi". Typed in a
    // channel, it goes to the target's window, as "<nick> hi".
    if (window.Kind() != Conversation::Role::Channel) {
        const auto echo = [target](const QString& shown) { return "=->" + target + "<-= " + shown; };
        Send(window, {"PRIVMSG", target, message}, echo, TextType::Normal);
        return;
    }
    const QString nick = m_session.Settings.PlayerName;
    Send(
        targetWindow, {"PRIVMSG", target, message}, [nick](const QString& shown) { return u'<' + nick + "> " + shown; },
        TextType::Normal);
}

void ChatInput::Notice(Conversation&, const QString& arguments)
{
    SendTyped("NOTICE", arguments);
}

void ChatInput::Privmsg(Conversation&, const QString& arguments)
{
    SendTyped("PRIVMSG", arguments);
}

/// Read as a server reads it: the target, then the text, with or without the colon in front. Without both, the line
/// goes as typed, and the server says what is missing.
void ChatInput::SendTyped(const QString& command, const QString& arguments)
{
    const QString target = arguments.section(u' ', 0, 0);
    QString text = arguments.section(u' ', 1);
    // Only one colon is the separator: "/notice Bob ::)" sends ":)".
    if (text.startsWith(u':'))
        text.remove(0, 1);
    if (target.isEmpty() || text.isEmpty())
        m_session.SendData(command + u' ' + arguments);
    else
        m_session.SendMessage(command, target, text);
}

// Reached only after the built-in commands, so a shortcut named like one of them is not run from
// here. What is no shortcut either goes to the server as typed, with the command in upper case.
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
    // One shortcut can expand to several lines; blank ones are left out.
    m_session.Connection.SendLines(lines.split("\r\n", Qt::SkipEmptyParts));
}

bool ChatInput::SendTo(Conversation& window, const QString& text, const QString& ctcp, const Echo& echo, TextType type)
{
    const auto* channel = qobject_cast<const ChannelConversation*>(&window);
    // A channel without listed participants takes no message. Me relies on the false to show its
    // action anyway.
    if (channel && channel->ChatParticipants.rowCount() == 0)
        return false;
    return Send(window, {"PRIVMSG", window.Name(), text, ctcp}, echo, type);
}

bool ChatInput::Send(Conversation& shownIn, const Outgoing& message, const Echo& echo, TextType type)
{
    // The window shows what went out, when it went; it may be closed by then.
    const QPointer<Conversation> window = &shownIn;
    // The callbacks can outlive `message`, often a temporary of the caller, so the target is
    // copied. They also hold `this`, so this object must still exist when they run.
    const QString peer = message.Target;
    const auto sent = [this, window, peer, echo, type](const QString& piece) {
        if (window)
            window->AddText(echo(m_session.Masked(peer, piece)), type);
    };
    // Gets the text that did not go out, so the user can see what was lost.
    const auto dropped = [this, window, peer](const QString& rest) {
        if (window)
            window->AddText("*** Not sent, the connection ended: " + m_session.Masked(peer, rest), TextType::Info2);
    };
    return m_session.SendMessage(message.Command, message.Target, message.Text, message.Ctcp, sent, dropped);
}

} // namespace chat
