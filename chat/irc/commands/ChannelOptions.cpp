/*
 * Turns an edit of a channel's settings into the IRC lines that bring it about. OptionsOf takes a
 * snapshot of the channel, and OptionCommands compares two such snapshots: a changed topic gives a
 * TOPIC line, then bans and other modes give at most one MODE line each. Nothing here sends a line
 * or alters the channel.
 */
#include "chat/irc/commands/ChannelOptions.h"

#include "chat/irc/conversations/ChannelConversation.h"

#include <algorithm>

namespace chat {

namespace {

/// "Registered": only the network's services set and clear it.
constexpr QChar kServiceMode = u'r';

// Masks are compared as exact text. From a, b to b, c, c this gives +b c, then -b a: the copy of
// `after` loses its duplicates first.
QList<ModeChange> BanChanges(const QStringList& before, QStringList after)
{
    after.removeDuplicates();
    QList<ModeChange> changes;
    for (const QString& mask : after) {
        if (!before.contains(mask))
            changes.append({true, u'b', mask});
    }
    for (const QString& mask : before) {
        if (!after.contains(mask))
            changes.append({false, u'b', mask});
    }
    return changes;
}

QString ArgumentOf(QChar letter, const ChannelOptions& options)
{
    if (letter == u'k')
        return options.Key.trimmed();
    return letter == u'l' ? options.Limit.trimmed() : QString();
}

// Modes still wanted are set again even if in force, which is how a new key or limit goes out with
// an unchanged letter. From "nt" to "nl" with limit 10 this gives +n, +l 10, -t.
QList<ModeChange> ModeChanges(const ChannelOptions& before, const ChannelOptions& after)
{
    QList<ModeChange> changes;
    for (const QChar letter : after.Modes) {
        const ModeChange change{true, letter, ArgumentOf(letter, after)};
        if (letter.isLetter() && letter != kServiceMode && !changes.contains(change))
            changes.append(change);
    }
    for (const QChar letter : before.Modes) {
        // Taking a key away names the old one, so it comes from `before`; the edited key may be
        // blank by now.
        if (letter != kServiceMode && !after.Modes.contains(letter))
            changes.append({false, letter, letter == u'k' ? before.Key : QString()});
    }
    return changes;
}

/// A letter that lacks its argument would take that of a later one: "+kl 10" makes 10 the key.
void DropArgumentThieves(QList<ModeChange>& changes, const ModeRules& rules)
{
    bool argumentFollows = false;
    // Going backwards tells each letter whether an argument comes after it, and a removal leaves
    // the indexes still to visit unchanged.
    for (qsizetype i = changes.size() - 1; i >= 0; --i) {
        if (!changes[i].Argument.isEmpty())
            argumentFollows = true;
        else if (argumentFollows && rules.TakesArgument(changes[i].Letter, changes[i].Adding))
            changes.removeAt(i);
    }
}

} // namespace

ChannelOptions OptionsOf(const ChannelConversation& channel)
{
    ChannelOptions options{.Topic = channel.Topic(), .Modes = channel.Modes, .Key = channel.Key};
    for (const Ban& ban : channel.BanList)
        options.Bans.append(ban.Mask);
    // Without the mode the limit stays blank instead of reading "0".
    if (channel.Modes.contains(u'l'))
        options.Limit = QString::number(channel.Limit);
    return options;
}

QStringList OptionCommands(const QString& channel, const ChannelOptions& before, const ChannelOptions& after,
                           const ModeRules& rules)
{
    QStringList lines;
    if (after.Topic != before.Topic)
        lines.append(TopicLine(channel, after.Topic));
    for (QList<ModeChange> changes : {BanChanges(before.Bans, after.Bans), ModeChanges(before, after)}) {
        DropArgumentThieves(changes, rules);
        if (!changes.isEmpty())
            lines.append("MODE " + channel + u' ' + ModeText(changes));
    }
    return lines;
}

// The colon lets the topic contain spaces; with an empty topic the line ends in it, which clears
// the topic.
QString TopicLine(const QString& channel, const QString& topic)
{
    return "TOPIC " + channel + " :" + topic;
}

} // namespace chat
