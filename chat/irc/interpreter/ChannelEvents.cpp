/*
 * Applies the lines of a channel to its member list, modes, bans and topic, and writes what
 * happened to its window. Two tables map commands to handlers: one for the time between our JOIN
 * and the end of the name list, one for afterwards. EndOfNames switches from the first to the
 * second by setting the join state, and LeaveChannel ends the second. Handlers change the state
 * for ignored senders too; Show merely keeps their lines out of the window.
 */
#include "chat/irc/interpreter/ChannelEvents.h"

#include "chat/irc/IrcSession.h"
#include "chat/irc/protocol/Formatting.h"

#include <QHash>

#include <optional>

namespace chat {

namespace {

void Show(Conversation& window, const ParsedLine& line, const QString& text, TextType type)
{
    if (!line.SenderIgnored)
        window.AddText("*** " + text, type);
}

/// The received line with each of its parts held to its own direction: a nick or channel that opens one may not turn
/// the rest of the line. The trailing text is one part.
QString Quoted(const QString& line)
{
    // Without a trailing text the index is -1, and the whole line counts as head.
    const qsizetype trailing = line.indexOf(u" :");
    const QString head = line.first(trailing < 0 ? line.size() : trailing);
    QString quoted;
    qsizetype start = 0;
    // Runs one step past the last character so that the final part is flushed as well. For "ab!cd"
    // the part "ab" is added with its "!" at index 2, and "cd" at index 5 with no separator after
    // it.
    for (qsizetype at = 0; at <= head.size(); ++at) {
        if (at < head.size() && head[at] != u' ' && head[at] != u'!' && head[at] != u'@')
            continue;
        quoted += CloseDirections(head.sliced(start, at - start)) + head.sliced(at, at < head.size() ? 1 : 0);
        start = at + 1;
    }
    if (trailing >= 0)
        quoted += CloseDirections(line.sliced(trailing));
    return u'(' + quoted + u')';
}

void ShowPart(Conversation& window, const ParsedLine& line)
{
    Show(window, line,
         CloseDirections(line.SourceNick) + " has left " + CloseDirections(line.ChannelName) + Quoted(line.Line),
         TextType::Part);
}

// Looks the status prefix up in the member list, so call it before a change to that list or to the
// sender's status.
QString NameOfSender(const ParsedLine& line, const ChannelConversation& channel)
{
    return channel.ChatParticipants.StatusPrefix(line.SourceNick) + CloseDirections(line.Sender());
}

// Letters other than o and v that belong to members or lists, such as a ban, change nothing here;
// the ban list is filled by BanEntry.
void ApplyChange(const ModeChange& change, const ModeRules& rules, ChannelConversation& channel)
{
    if (change.Letter == u'o')
        channel.ChatParticipants.SetStatus(change.Argument, &clsUserInformation::Oped, change.Adding);
    else if (change.Letter == u'v')
        channel.ChatParticipants.SetStatus(change.Argument, &clsUserInformation::Voiced, change.Adding);
    else if (!rules.IsMemberOrList(change.Letter))
        channel.ApplyMode(change);
}

} // namespace

ChannelEvents::ChannelEvents(IrcSession& session)
    : m_session(session)
{
}

// A command missing from the table yields a null handler and is dropped. That includes a MODE,
// which loses little, as EndOfNames asks for the modes in force once the names are complete.
void ChannelEvents::HandleJoining(const ParsedLine& line, ChannelConversation& channel)
{
    static const QHash<QString, Handler> kHandlers = {
        {"JOIN", &ChannelEvents::Join},
        {"332", &ChannelEvents::Topic},
        {"353", &ChannelEvents::Names},
        {"366", &ChannelEvents::EndOfNames},
    };
    if (const Handler handler = kHandlers.value(line.Command))
        (this->*handler)(line, channel);
}

bool ChannelEvents::HandleJoined(const ParsedLine& line, ChannelConversation& channel)
{
    static const QHash<QString, Handler> kHandlers = {
        {"JOIN", &ChannelEvents::Join},    {"PART", &ChannelEvents::Part},     {"KICK", &ChannelEvents::Kick},
        {"TOPIC", &ChannelEvents::Topic},  {"MODE", &ChannelEvents::Mode},     {"324", &ChannelEvents::ModesInForce},
        {"367", &ChannelEvents::BanEntry}, {"368", &ChannelEvents::EndOfBans},
    };
    const Handler handler = kHandlers.value(line.Command);
    if (handler)
        (this->*handler)(line, channel);
    return handler != nullptr;
}

void ChannelEvents::PartWithoutWindow(const ParsedLine& line)
{
    // With no window for the channel, the status window shows the line. The join state changes
    // just for our own nick, since another member's departure says nothing about us.
    ShowPart(m_session.Windows.ServerMessages(), line);
    if (!m_session.IsOwnNick(line.SourceNick))
        return;
    m_session.Windows.SetState(line.ChannelName, JoinState::NotJoined);
    m_session.ForgetAskedWhoLeft();
}

void ChannelEvents::Join(const ParsedLine& line, ChannelConversation& channel)
{
    if (line.SourceNick.isEmpty())
        return;
    if (m_session.IsOwnNick(line.SourceNick)) {
        // The own nick comes with the name list.
        channel.ChatParticipants.ExpectNames();
        return;
    }
    channel.ChatParticipants.Join(line.SourceNick);
    m_session.PeerJoined(line.SourceNick, line.SourceHost);
    // Someone who leaves and rejoins before the next probe is listed once, whatever the case of
    // the nick.
    if (m_session.Settings.QueryServers && !channel.JoinedSinceProbe.contains(line.SourceNick, Qt::CaseInsensitive))
        channel.JoinedSinceProbe.append(line.SourceNick);
    Show(channel, line,
         CloseDirections(line.SourceNick) + " has joined " + CloseDirections(channel.Name()) + " ("
             + CloseDirections(line.SourceHost) + u')',
         TextType::Join);
}

void ChannelEvents::Part(const ParsedLine& line, ChannelConversation& channel)
{
    ShowPart(channel, line);
    if (m_session.IsOwnNick(line.SourceNick))
        LeaveChannel(channel);
    channel.ChatParticipants.Remove(line.SourceNick);
    m_session.ForgetAskedIfGone(line.SourceNick, line.SourceHost);
}

// Once the state is NotJoined, the interpreter no longer passes the channel's lines to
// HandleJoined. The modes are cleared because no further changes to them will be followed.
void ChannelEvents::LeaveChannel(ChannelConversation& channel)
{
    m_session.Windows.SetState(channel.Name(), JoinState::NotJoined);
    channel.ClearModes();
    m_session.ForgetAskedWhoLeft();
}

void ChannelEvents::Kick(const ParsedLine& line, ChannelConversation& channel)
{
    // Shown before the removal, as the kicker's prefix comes from the member list and the kicker
    // may be the target.
    Show(channel, line,
         NameOfSender(line, channel) + " Kicked " + CloseDirections(line.Target) + u' '
             + CloseDirections(channel.Name()) + Quoted(line.Line),
         TextType::Kick);
    channel.ChatParticipants.Remove(line.Target);
    // Out of the channel, as after a PART: closing the window or typing there must not speak to it.
    if (m_session.IsOwnNick(line.Target))
        LeaveChannel(channel);
    m_session.ForgetAskedIfGone(line.Target);
}

// Serves both 332, the topic sent on joining, and a later TOPIC. An empty trailing text sets an
// empty topic.
void ChannelEvents::Topic(const ParsedLine& line, ChannelConversation& channel)
{
    channel.SetTopic(line.Trailing);
}

void ChannelEvents::Names(const ParsedLine& line, ChannelConversation& channel)
{
    // A long list arrives in several 353 lines, which add up until EndOfNames. Servers may end one
    // with a blank, which would otherwise give an empty nick.
    channel.ChatParticipants.AddNames(line.Trailing.split(u' ', Qt::SkipEmptyParts));
}

void ChannelEvents::EndOfNames(const ParsedLine&, ChannelConversation& channel)
{
    channel.ChatParticipants.EndNames();
    // The 324 that answers the request below is found in the table of HandleJoined, which takes
    // over with this state.
    m_session.Windows.SetState(channel.Name(), JoinState::Joined);
    // Asked for us, not by the user: it waits while the user's lines wait, and is dropped with a goodbye.
    m_session.Connection.Send({"MODE " + channel.Name(), SendQueue::Lane::Question});
    if (m_session.Settings.QueryServers)
        m_session.ProbeChannel(channel);
}

void ChannelEvents::Mode(const ParsedLine& line, ChannelConversation& channel)
{
    // Built before the loop: a sender who takes away their own operator status is still shown with
    // the prefix held when the line was sent.
    const QString sets = NameOfSender(line, channel) + " Sets ";
    QList<ModeChange> onChannel;
    for (const ModeChange& change : m_session.Modes.Pair(line.ModeText)) {
        ApplyChange(change, m_session.Modes, channel);
        // Changes with an argument get a line each, the others share one at the end. "+nto ann"
        // shows "ann mode +o" first, then the channel with n and t.
        if (change.Argument.isEmpty())
            onChannel.append(change);
        else
            Show(channel, line,
                 sets + CloseDirections(change.Argument) + " mode " + ModeText({{change.Adding, change.Letter}}),
                 TextType::Mode);
    }
    if (!onChannel.isEmpty())
        Show(channel, line, sets + CloseDirections(channel.Name()) + " mode " + ModeText(onChannel), TextType::Mode);
}

void ChannelEvents::ModesInForce(const ParsedLine& line, ChannelConversation& channel)
{
    // The reply lists all modes in force, so one that has since been lifted would linger if the
    // old set were kept.
    channel.ClearModes();
    for (const ModeChange& change : m_session.Modes.Pair(line.ModeText))
        ApplyChange(change, m_session.Modes, channel);
    Show(channel, line, "Channel " + CloseDirections(channel.Name()) + " Modes are " + line.ModeText, TextType::Normal);
}

void ChannelEvents::BanEntry(const ParsedLine& line, ChannelConversation& channel)
{
    // The words are the ban mask, who set it and when. Splitting an empty text still gives one
    // empty word, so first() is valid. A mask already in the list is skipped, so asking for the
    // bans again adds no duplicates.
    const QStringList words = line.ModeText.split(u' ');
    if (words.first().isEmpty() || channel.HasBan(words.first()))
        return;
    // Stays false when the time is missing or not a number, and the ban is then stored without a
    // date instead of with the zero that toLongLong returns.
    bool dated = false;
    const qint64 time = words.value(2).toLongLong(&dated);
    channel.BanList.append({words.first(), words.value(1), dated ? std::optional(time) : std::nullopt});
}

void ChannelEvents::EndOfBans(const ParsedLine& line, ChannelConversation& channel)
{
    channel.AddText(u'<' + line.Sender() + "> " + line.Trailing);
    // Sent after the entries, which the server lists before 368, so a listener finds them in
    // BanList.
    emit channel.BanListEnded();
}

} // namespace chat
