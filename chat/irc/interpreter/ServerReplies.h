#pragma once

#include "chat/irc/protocol/ParsedLine.h"

namespace chat {

struct IrcSession;

/// The lines that keep the connection alive and registered, and those that belong to no conversation.
class ServerReplies {
public:
    explicit ServerReplies(IrcSession& session);

    /// False when the line is none of these.
    bool Handle(const ParsedLine& line);
    void Reset();

private:
    void Ping(const ParsedLine& line);
    void Error(const ParsedLine& line);
    void Welcome(const ParsedLine& line);
    void Features(const ParsedLine& line);
    void EndOfMotd(const ParsedLine& line);
    void NoMotd(const ParsedLine& line);
    void ErroneousNick(const ParsedLine& line);
    void NickInUse(const ParsedLine& line);
    void Invite(const ParsedLine& line);
    void IgnoreListEntry(const ParsedLine& line);
    void IgnoreListEnd(const ParsedLine& line);
    void ChannelListBound(const ParsedLine& line);
    void ChannelListEntry(const ParsedLine& line);

    void TryNick(const QString& nick);
    void Show(const QString& text);

    IrcSession& m_session;
    bool m_welcomed = false;
    int m_nickTries = 0;
};

} // namespace chat
