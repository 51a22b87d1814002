/*
 * Keeps a single offer of a game server from the CTCP reply that announces it until it is handed
 * over, declined, replaced or out of time. Make stores the entry, Accept merely sets a flag, and
 * Take gives the entry out once that flag is set. End wipes the whole state, including the marks
 * on the participant's record, so whatever is still needed must be read before it.
 */
#include "chat/irc/exchange/ServerOffer.h"

#include "chat/foundation/clsServer.h"
#include "chat/irc/IrcSession.h"
#include "chat/irc/exchange/Advertisement.h"
#include "chat/irc/protocol/Formatting.h"

#include <optional>

namespace chat {

ListEntry PublicEntry(const clsServer& server, const modGlobals& globals)
{
    return {AdvertisedHost(server, globals), server.Port, server.RPCount, server.RSCount - 1};
}

ServerOffer::ServerOffer(IrcSession& session)
    : m_session(session)
{
}

void ServerOffer::Make(Kind kind, const clsServer& server, ChannelConversation& channel, const QString& nick)
{
    const bool isAdmin = kind == Kind::Admin;
    ListEntry entry = PublicEntry(server, m_session.Globals);
    entry.Password = server.Password;
    // An invitation carries an empty admin password, so the entry that Take returns cannot
    // disclose it.
    entry.AdminPassword = isAdmin ? server.AdminPassword : QString();
    if (!FitsListField(entry.Host + entry.Password + entry.AdminPassword)) {
        channel.AddText("*** A server whose address or password holds \":\" or a blank cannot be offered",
                        TextType::Info2);
        return;
    }
    const Participant participant = channel.ChatParticipants.Find(nick);
    // Nothing has been changed up to here: an unknown nick or a reply that cannot be sent leaves
    // an earlier offer standing.
    if (!participant || !m_session.SendCtcpReply(nick, isAdmin ? "SERVER ADMIN" : "SERVER INVITE"))
        return;

    // Must precede the assignments: it clears the marks of the previous participant, who may be
    // the same one, and resets the fields set below.
    End();
    m_currentInviteChannel = &channel;
    m_participant = participant;
    m_offeredServer = entry;
    m_ticksLeft = kLifeInTicks;
    participant->ServerAdmin = isAdmin;
    participant->ServerInvite = !isAdmin && !m_session.IsOwnNick(nick);
}

bool ServerOffer::Accept(const QString& nick)
{
    if (!IsMadeTo(nick))
        return false;
    m_accepted = true;
    return true;
}

void ServerOffer::Reject(const QString& nick)
{
    if (!IsMadeTo(nick))
        return;
    m_currentInviteChannel->AddText("*** " + CloseDirections(nick) + " Has Declined your request", TextType::Info2);
    End();
}

std::optional<ListEntry> ServerOffer::Take(const QString& nick)
{
    if (!m_accepted || !IsMadeTo(nick))
        return {};
    ListEntry entry = m_offeredServer;
    End();
    return entry;
}

void ServerOffer::Tick()
{
    // Zero means that no countdown runs, so an idle tick does not go below it. An offer made with
    // 60 ticks ends on the 60th.
    if (m_ticksLeft > 0 && --m_ticksLeft == 0)
        End();
}

void ServerOffer::End()
{
    if (m_participant)
        m_participant->ServerInvite = m_participant->ServerAdmin = false;
    m_currentInviteChannel.clear();
    m_participant.reset();
    m_offeredServer = {};
    m_accepted = false;
    m_ticksLeft = 0;
}

bool ServerOffer::IsMadeTo(const QString& nick) const
{
    // The pending test comes first because the window may have been destroyed, which nulls the
    // pointer. While an offer is pending m_participant is set, so a nick that is not found does
    // not match.
    return IsPending() && m_currentInviteChannel->ChatParticipants.Find(nick) == m_participant;
}

} // namespace chat
