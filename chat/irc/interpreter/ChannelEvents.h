#pragma once

#include "chat/irc/protocol/ParsedLine.h"

namespace chat {

class ChannelConversation;
struct IrcSession;

/// Keeps a channel's members, modes, bans and topic in step with the server.
class ChannelEvents {
public:
    explicit ChannelEvents(IrcSession& session);

    /// While the name list is awaited.
    void HandleJoining(const ParsedLine& line, ChannelConversation& channel);
    /// False when the line changes nothing about the channel.
    bool HandleJoined(const ParsedLine& line, ChannelConversation& channel);
    void PartWithoutWindow(const ParsedLine& line);

private:
    using Handler = void (ChannelEvents::*)(const ParsedLine&, ChannelConversation&);

    void Join(const ParsedLine& line, ChannelConversation& channel);
    void Part(const ParsedLine& line, ChannelConversation& channel);
    void Kick(const ParsedLine& line, ChannelConversation& channel);
    void Topic(const ParsedLine& line, ChannelConversation& channel);
    void Names(const ParsedLine& line, ChannelConversation& channel);
    void EndOfNames(const ParsedLine& line, ChannelConversation& channel);
    void Mode(const ParsedLine& line, ChannelConversation& channel);
    void ModesInForce(const ParsedLine& line, ChannelConversation& channel);
    void BanEntry(const ParsedLine& line, ChannelConversation& channel);
    void EndOfBans(const ParsedLine& line, ChannelConversation& channel);
    /// The own nick has left: by a PART, or by a kick.
    void LeaveChannel(ChannelConversation& channel);

    IrcSession& m_session;
};

} // namespace chat
