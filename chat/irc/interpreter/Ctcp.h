#pragma once

#include "chat/irc/ReplyLimit.h"

#include <QString>

namespace chat {

class ChannelConversation;
class ServerExchange;
struct IrcSession;
struct ParsedLine;

/// Answers CTCP requests, and shows replies and actions.
class Ctcp {
public:
    Ctcp(IrcSession& session, ServerExchange& exchange);

    /// `channel` is the one to which the message was sent, if any.
    void CTCPProcess(const ParsedLine& line, ChannelConversation* channel);
    void Tick();

    /// The user has asked for a version, so the next VERSION reply is shown.
    bool VersionRequested = false;

private:
    void ShowAction(const QString& nick, const QString& text, ChannelConversation* channel);
    void TakeVersion(const QString& nick, const QString& version);

    IrcSession& m_session;
    ServerExchange& m_exchange;
    ReplyLimit m_answers;
    ReplyLimit m_exchangeRequests;
};

} // namespace chat
