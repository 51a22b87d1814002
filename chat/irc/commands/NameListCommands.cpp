/*
 * Carries out what the user picks for a nick in a channel's name list. Most actions become one
 * line to the server. The operator and voice toggles read the participant's present status and ask
 * for the opposite, without changing it here. Bans are also entered in the channel's own list at
 * once, and ignoring is purely local: it updates the shared list and saves it.
 */
#include "chat/irc/commands/NameListCommands.h"

#include "chat/irc/IrcSession.h"
#include "chat/irc/interpreter/Ctcp.h"

#include <QDateTime>

namespace chat {

QString BanMaskFor(const QString& nick, const QString& userAtHost, BanStyle style)
{
    const QString user = userAtHost.section(u'@', 0, 0);
    const QString host = userAtHost.section(u'@', 1);
    // Of someone who has been silent since we joined, only the nick is known.
    if (host.isEmpty())
        return nick + "!*@*";

    // A host without a dot has no domain to widen to: "*" would ban everybody.
    const qsizetype dot = host.indexOf(u'.');
    const QString domain = dot < 0 ? host : u'*' + host.sliced(dot);
    switch (style) {
    case BanStyle::Domain:
        return "*!*@" + domain;
    case BanStyle::UserAtDomain:
        return "*!" + user + u'@' + domain;
    case BanStyle::NickAtDomain:
        return nick + u'!' + user + u'@' + domain;
    case BanStyle::Exact:
        break;
    }
    // A setting outside the enum's values matches no case and also ends here, as the exact mask.
    return nick + u'!' + userAtHost;
}

NameListCommands::NameListCommands(IrcSession& session, Ctcp& ctcp)
    : m_session(session)
    , m_ctcp(ctcp)
{
}

void NameListCommands::RequestCtcp(const QString& nick, const QString& keyword)
{
    // The flag is raised before the request leaves, so it is already set when a reply comes.
    if (keyword == u"VERSION")
        m_ctcp.VersionRequested = true;
    const QString now = QString::number(QDateTime::currentSecsSinceEpoch());
    // A CTCP PING carries the time of sending, which the other side echoes, so the round trip can
    // be worked out from the reply.
    m_session.SendCtcpRequest(nick, keyword == u"PING" ? keyword + u' ' + now : keyword);
}

void NameListCommands::Whois(const QString& nick)
{
    m_session.SendData("WHOIS " + nick);
}

void NameListCommands::Kick(const ChannelConversation& channel, const QString& nick)
{
    m_session.SendData("KICK " + channel.Name() + u' ' + nick);
}

void NameListCommands::ToggleOperator(const ChannelConversation& channel, const QString& nick)
{
    // A nick without a record in the channel has no status to reverse, so nothing is sent.
    if (const Participant record = channel.ChatParticipants.Find(nick))
        SendMode(channel, !record->Oped, u'o', nick);
}

void NameListCommands::ToggleVoice(const ChannelConversation& channel, const QString& nick)
{
    if (const Participant record = channel.ChatParticipants.Find(nick))
        SendMode(channel, !record->Voiced, u'v', nick);
}

void NameListCommands::ToggleBan(ChannelConversation& channel, const QString& nick)
{
    const Participant record = channel.ChatParticipants.Find(nick);
    if (!record)
        return;
    const QString mask = BanMaskFor(nick, record->Email, static_cast<BanStyle>(m_session.Settings.BanMask));
    // The ban counts as present only if its mask is the same text. One set under another style is
    // not found, and a second is added beside it.
    const bool wasBanned = channel.BanList.removeIf([&mask](const Ban& ban) { return ban.Mask == mask; }) > 0;
    if (!wasBanned)
        channel.BanList.append({mask});
    SendMode(channel, !wasBanned, u'b', mask);
}

void NameListCommands::BanAndKick(ChannelConversation& channel, const QString& nick)
{
    ToggleBan(channel, nick);
    Kick(channel, nick);
}

void NameListCommands::Ignore(const QString& nick)
{
    IgnoreUntil(nick, kIgnoreForever);
}

void NameListCommands::IgnoreFor(const QString& nick, int seconds)
{
    // The list holds the moment of expiry in Unix seconds, not a duration.
    IgnoreUntil(nick, QDateTime::currentSecsSinceEpoch() + seconds);
}

void NameListCommands::SendMode(const ChannelConversation& channel, bool adding, QChar letter, const QString& argument)
{
    m_session.SendData("MODE " + channel.Name() + u' ' + ModeText({{adding, letter, argument}}));
}

void NameListCommands::IgnoreUntil(const QString& nick, qint64 expiry)
{
    m_session.Globals.IgnoreList.Set(nick, expiry);
    WriteIgnoreList(m_session.Globals.Folder, m_session.Globals.IgnoreList);
}

} // namespace chat
