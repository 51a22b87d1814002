/*
 * Keeps the open conversations and owns them. The Find methods and Channels only look, while
 * Channel, Private, ServerMessages and ChannelList open what they don't find. Join states live
 * apart, in the globals, so closing a window does not change them.
 */
#include "chat/irc/conversations/Conversations.h"

#include "chat/irc/protocol/IrcMessage.h"

#include <optional>

namespace chat {

using Role = Conversation::Role;

Conversations::Conversations(modGlobals& globals)
    : m_globals(globals)
{
}

ChannelConversation* Conversations::FindChannel(const QString& channel) const
{
    return qobject_cast<ChannelConversation*>(Find(Role::Channel, channel));
}

Conversation* Conversations::FindPrivate(const QString& nick) const
{
    return Find(Role::Private, nick);
}

QList<ChannelConversation*> Conversations::Channels() const
{
    QList<ChannelConversation*> channels;
    for (Conversation* conversation : m_open) {
        if (auto* channel = qobject_cast<ChannelConversation*>(conversation))
            channels.append(channel);
    }
    return channels;
}

ChannelConversation& Conversations::Channel(const QString& channel)
{
    ChannelConversation* open = FindChannel(channel);
    // The cast holds because Open creates a ChannelConversation for this role.
    return open ? *open : static_cast<ChannelConversation&>(Open(Role::Channel, channel));
}

Conversation& Conversations::Private(const QString& nick)
{
    Conversation* open = FindPrivate(nick);
    return open ? *open : Open(Role::Private, nick);
}

Conversation& Conversations::ServerMessages()
{
    // Found by role alone, so the window is reused even if the current server has changed since it
    // was opened.
    Conversation* open = Find(Role::Status);
    return open ? *open : Open(Role::Status, m_globals.CurrentServer);
}

Conversation& Conversations::ChannelList()
{
    Conversation* open = Find(Role::ChannelList);
    return open ? *open : Open(Role::ChannelList, "Channel List");
}

void Conversations::Close(Conversation& conversation)
{
    // A second call for the same conversation ends here, so Closing is emitted once.
    if (!m_open.removeOne(&conversation))
        return;
    emit Closing(&conversation);
    // Deletion waits for the event loop, so slots of Closing and callers further up can still use
    // the object.
    conversation.deleteLater();
}

JoinState Conversations::StateOf(const QString& channel) const
{
    // Keys are upper case here and in SetState, so the spelling of the name does not matter. A
    // channel never entered counts as not joined.
    return m_globals.JoinedChannels.value(channel.toUpper(), JoinState::NotJoined);
}

void Conversations::SetState(const QString& channel, JoinState state)
{
    m_globals.JoinedChannels.insert(channel.toUpper(), state);
}

Conversation* Conversations::Find(Role role, const std::optional<QString>& name) const
{
    for (Conversation* conversation : m_open) {
        // Without a name, the first conversation of the role matches.
        if (conversation->Kind() == role && (!name || SameName(conversation->Name(), *name)))
            return conversation;
    }
    return nullptr;
}

Conversation& Conversations::Open(Role role, const QString& name)
{
    Conversation* conversation =
        role == Role::Channel ? new ChannelConversation(m_globals, name) : new Conversation(m_globals, role, name);
    conversation->setParent(this);
    // It must be in the list before Opened is emitted, or a slot that looks it up would open a
    // second one.
    m_open.append(conversation);
    emit Opened(conversation);
    return *conversation;
}

} // namespace chat
