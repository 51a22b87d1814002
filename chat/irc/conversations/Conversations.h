#pragma once

#include "chat/foundation/modGlobals.h"
#include "chat/irc/conversations/ChannelConversation.h"

#include <QObject>

#include <optional>

namespace chat {

/// The open conversations, in the order of opening. Names are looked up whatever their letter case.
class Conversations : public QObject {
    Q_OBJECT

public:
    explicit Conversations(modGlobals& globals);

    ChannelConversation* FindChannel(const QString& channel) const;
    Conversation* FindPrivate(const QString& nick) const;
    QList<ChannelConversation*> Channels() const;

    /// Each of these opens the conversation when it is not open.
    ChannelConversation& Channel(const QString& channel);
    Conversation& Private(const QString& nick);
    Conversation& ServerMessages();
    Conversation& ChannelList();

    void Close(Conversation& conversation);

    JoinState StateOf(const QString& channel) const;
    void SetState(const QString& channel, JoinState state);

signals:
    void Opened(chat::Conversation* conversation);
    void Closing(chat::Conversation* conversation);

private:
    Conversation* Find(Conversation::Role role, const std::optional<QString>& name = {}) const;
    Conversation& Open(Conversation::Role role, const QString& name);

    modGlobals& m_globals;
    QList<Conversation*> m_open;
};

} // namespace chat
