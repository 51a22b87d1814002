/*
 * Holds what is known of a channel, with ApplyMode folding in one mode change at a time.
 */
#include "chat/irc/conversations/ChannelConversation.h"

#include <algorithm>

namespace chat {

ChannelConversation::ChannelConversation(modGlobals& globals, const QString& channel)
    : Conversation(globals, Role::Channel, channel)
{
}

void ChannelConversation::SetTopic(const QString& topic)
{
    m_topic = topic;
    if (!Topics.contains(topic))
        Topics.append(topic);
    // Admit logs the topic and yields the text to show, while `m_topic` keeps the form that is
    // edited and sent.
    emit TopicChanged(Admit(topic));
}

bool ChannelConversation::HasBan(const QString& mask) const
{
    return std::ranges::find(BanList, mask, &Ban::Mask) != BanList.end();
}

void ChannelConversation::ApplyMode(const ModeChange& change)
{
    if (!change.Adding)
        Modes.remove(change.Letter);
    else if (!Modes.contains(change.Letter))
        Modes.append(change.Letter);

    // Removing the limit brings no argument, and an empty string converts to 0, so this also
    // resets it.
    if (change.Letter == u'l')
        Limit = change.Argument.toInt();
    else if (change.Letter == u'k')
        Key = change.Adding ? change.Argument : QString();
}

void ChannelConversation::ClearModes()
{
    Modes.clear();
    Limit = 0;
    Key.clear();
}

} // namespace chat
