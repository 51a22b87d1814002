#pragma once

#include "chat/foundation/CommandShortcuts.h"
#include "chat/irc/conversations/Conversation.h"

#include <QStringList>

#include <functional>

namespace chat {

struct IrcSession;

/// Sends what the user types into a window, plain text or a slash command, and echoes what was sent.
class ChatInput {
public:
    explicit ChatInput(IrcSession& session);

    void Submit(Conversation& window, QString text, const AskVariable& ask);

private:
    void Say(Conversation& window, const QString& text);
    void Join(Conversation& window, const QString& arguments);
    void JoinShort(Conversation& window, const QString& arguments);
    void Me(Conversation& window, const QString& arguments);
    void Msg(Conversation& window, const QString& arguments);
    void Notice(Conversation& window, const QString& arguments);
    void Privmsg(Conversation& window, const QString& arguments);
    void SendTyped(const QString& command, const QString& arguments);
    void RunOther(const Conversation& window, const QString& command, const QString& arguments, const AskVariable& ask);

    struct Outgoing {
        QString Command;
        QString Target;
        QString Text;
        QString Ctcp = {};
    };
    /// The line that shows a piece as said.
    using Echo = std::function<QString(const QString& piece)>;

    /// Into the window's channel or conversation. Yields false when nothing could be sent.
    bool SendTo(Conversation& window, const QString& text, const QString& ctcp, const Echo& echo, TextType type);
    bool Send(Conversation& shownIn, const Outgoing& message, const Echo& echo, TextType type);

    IrcSession& m_session;
};

} // namespace chat
