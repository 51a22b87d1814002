#pragma once

#include "chat/irc/conversations/Conversation.h"
#include "chat/irc/conversations/Participants.h"
#include "chat/irc/protocol/ModeRules.h"

#include <optional>

namespace chat {

/// One entry of a channel's ban list.
struct Ban {
    QString Mask;
    QString Setter = {};
    /// In Unix seconds.
    std::optional<qint64> Time = {};
};

/// A channel as the server last reported it.
class ChannelConversation : public Conversation {
    Q_OBJECT

public:
    ChannelConversation(modGlobals& globals, const QString& channel);

    Participants ChatParticipants;
    QList<Ban> BanList;
    /// The letters of the modes in force.
    QString Modes;
    int Limit = 0;
    QString Key;
    /// Every topic seen, with its formatting codes.
    QStringList Topics;

    /// Advertise, or ask for the others' game servers, at the next tick.
    bool FirstNotice = false;
    bool AskForServers = false;
    int TicksSinceAdvert = 0;
    /// Who has joined since our last probe, in the order of joining: copies among them have not been asked for their
    /// servers.
    QStringList JoinedSinceProbe;
    int TicksSinceProbe = 0;

    /// With its formatting codes, as it is edited and sent.
    QString Topic() const { return m_topic; }
    void SetTopic(const QString& topic);

    bool HasBan(const QString& mask) const;
    void ApplyMode(const ModeChange& change);
    void ClearModes();

signals:
    void TopicChanged(const QString& text);
    void BanListEnded();

private:
    QString m_topic;
};

} // namespace chat
