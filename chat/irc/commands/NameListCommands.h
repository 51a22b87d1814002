#pragma once

#include <QString>

namespace chat {

class ChannelConversation;
class Ctcp;
struct IrcSession;

/// How much of a participant's address a ban names; the values of the setting `BanMask`.
enum class BanStyle { Domain, UserAtDomain, NickAtDomain, Exact };

QString BanMaskFor(const QString& nick, const QString& userAtHost, BanStyle style);

/// What the user can do to a participant of a channel. Status changes when the server reports it back.
class NameListCommands {
public:
    NameListCommands(IrcSession& session, Ctcp& ctcp);

    void RequestCtcp(const QString& nick, const QString& keyword);
    void Whois(const QString& nick);
    void Kick(const ChannelConversation& channel, const QString& nick);
    void ToggleOperator(const ChannelConversation& channel, const QString& nick);
    void ToggleVoice(const ChannelConversation& channel, const QString& nick);
    void ToggleBan(ChannelConversation& channel, const QString& nick);
    void BanAndKick(ChannelConversation& channel, const QString& nick);
    void Ignore(const QString& nick);
    void IgnoreFor(const QString& nick, int seconds);

private:
    void SendMode(const ChannelConversation& channel, bool adding, QChar letter, const QString& argument);
    void IgnoreUntil(const QString& nick, qint64 expiry);

    IrcSession& m_session;
    Ctcp& m_ctcp;
};

} // namespace chat
