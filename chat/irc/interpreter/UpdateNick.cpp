/*
 * Keeps participant lists, private conversations and our own nick in step with users who leave or
 * change nick. UpdateNick chooses the path by command, and Quit applies Leave to every channel.
 * Only the text is held back for an ignored sender; the lists change all the same, or they would
 * go on holding nicks that are gone.
 */
#include "chat/irc/interpreter/UpdateNick.h"

#include "chat/irc/IrcSession.h"
#include "chat/irc/protocol/Formatting.h"
#include "chat/irc/protocol/ParsedLine.h"

#include <algorithm>

namespace chat {

namespace {

void Show(Conversation& window, const ParsedLine& line, const QString& text, TextType type)
{
    if (!line.SenderIgnored)
        window.AddText(text, type);
}

void Leave(ChannelConversation& channel, const ParsedLine& line, const QString& place)
{
    // Quit calls this for every channel, so this test picks out those that the sender was in.
    if (!channel.ChatParticipants.Find(line.SourceNick))
        return;
    Show(channel, line, "* " + CloseDirections(line.SourceNick) + " Has left " + place, TextType::Part);
    channel.ChatParticipants.Remove(line.SourceNick);
}

void Quit(Conversations& windows, const ParsedLine& line)
{
    for (ChannelConversation* channel : windows.Channels())
        Leave(*channel, line, "IRC(" + CloseDirections(channel->Name()) + u')');
    // The private conversation gets a note but is not closed here.
    if (Conversation* talk = windows.FindPrivate(line.SourceNick))
        Show(*talk, line, "*** " + CloseDirections(line.SourceNick) + " Has Disconnected", TextType::Normal);
}

void ChangeNick(IrcSession& session, const ParsedLine& line)
{
    const QString& nick = line.SourceNick;
    const QString& newNick = line.Target;
    if (session.IsOwnNick(nick))
        session.Settings.PlayerName = newNick;
    for (ChannelConversation* channel : session.Windows.Channels()) {
        if (!channel->ChatParticipants.Find(nick))
            continue;
        Show(*channel, line, "* " + CloseDirections(nick) + " is now known as " + CloseDirections(newNick),
             TextType::Nick);
        channel->ChatParticipants.Rename(nick, newNick);
        // This list holds nicks too, so a newcomer's entry must follow the rename or it would no
        // longer match the participant.
        QStringList& newcomers = channel->JoinedSinceProbe;
        if (const auto newcomer =
                std::ranges::find_if(newcomers, [&nick](const QString& other) { return SameName(other, nick); });
            newcomer != newcomers.end())
            *newcomer = newNick;
    }
    if (Conversation* talk = session.Windows.FindPrivate(nick))
        talk->Rename(newNick);
}

} // namespace

void UpdateNick(IrcSession& session, const ParsedLine& line)
{
    if (line.Command == u"QUIT") {
        Quit(session.Windows, line);
    } else if (line.Command == u"NICK" && !line.Target.isEmpty()) {
        // Runs while the lists and the private conversation still go by the old nick.
        session.PeerRenamed(line.SourceNick, line.Target, line.SourceHost);
        ChangeNick(session, line);
    } else if (ChannelConversation* channel = session.Windows.FindChannel(line.ChannelName)) {
        // Any other command ends up here, and nothing is removed unless the line names a channel
        // we have.
        Leave(*channel, line, channel->Name());
    }
    // Comes last, once the sender has been removed or renamed in the lists; after a NICK it still
    // gets the old nick.
    session.ForgetAskedIfGone(line.SourceNick, line.SourceHost);
}

} // namespace chat
