#pragma once

#include "chat/foundation/TextType.h"
#include "chat/irc/interpreter/NickServ.h"
#include "chat/irc/protocol/ParsedLine.h"

namespace chat {

class ChannelConversation;
class Conversation;
class Ctcp;

/// Decides where and how messages, notices and all other replies are shown.
class MessageRouter {
public:
    MessageRouter(IrcSession& session, Ctcp& ctcp, NickServ& nickServ);

    /// A line of no joined channel. It goes to `window` unless it is a private message.
    void RouteUnjoined(const ParsedLine& line, Conversation& window);
    void RouteJoined(const ParsedLine& line, ChannelConversation& channel);
    /// The server's reply about a channel, such as its modes, a ban, when it was made or who set its topic.
    static void ShowAboutChannel(const ParsedLine& line, Conversation& window, TextType type = TextType::Normal);

private:
    void ShowUnjoinedMessage(const ParsedLine& line, Conversation& window);
    QString SenderOf(const ParsedLine& line) const;

    IrcSession& m_session;
    Ctcp& m_ctcp;
    NickServ& m_nickServ;
};

} // namespace chat
