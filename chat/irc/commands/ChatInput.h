#pragma once

#include "chat/foundation/CommandShortcuts.h"

#include <QStringList>

namespace chat {

class Conversation;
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
    void RunOther(const Conversation& window, const QString& command, const QString& arguments, const AskVariable& ask);

    /// The pieces in which the text went out.
    QStringList SendTo(const Conversation& window, const QString& text, const QString& ctcp = {});

    IrcSession& m_session;
};

} // namespace chat
