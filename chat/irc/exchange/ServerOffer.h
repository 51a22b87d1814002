#pragma once

#include "chat/irc/conversations/ChannelConversation.h"
#include "chat/irc/protocol/ServerListing.h"

#include <QPointer>

#include <optional>

namespace chat {

struct IrcSession;

/// The user's pending offer of a game server to one participant, to play on or to administer.
class ServerOffer {
public:
    enum class Kind { Invite, Admin };
    static constexpr int kLifeInTicks = 60;

    explicit ServerOffer(IrcSession& session);

    /// Replaces any pending offer.
    void Make(Kind kind, const clsServer& server, ChannelConversation& channel, const QString& nick);
    bool IsPending() const { return !m_currentInviteChannel.isNull(); }

    /// Only the participant to whom the offer was made can answer it.
    bool Accept(const QString& nick);
    void Reject(const QString& nick);
    /// The offered server, once, for the participant who has accepted it.
    std::optional<ListEntry> Take(const QString& nick);

    void Tick();
    void End();

private:
    bool IsMadeTo(const QString& nick) const;

    IrcSession& m_session;
    QPointer<ChannelConversation> m_currentInviteChannel;
    /// The record, not the nick: the offer follows a change of nick, and never passes to the nick's next owner.
    Participant m_participant;
    ListEntry m_offeredServer;
    bool m_accepted = false;
    int m_ticksLeft = 0;
};

/// A server as a list names it, without its passwords.
ListEntry PublicEntry(const clsServer& server, const modGlobals& globals);

} // namespace chat
