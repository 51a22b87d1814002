/*
 * Takes a received line apart into the answers that handlers need. ParseLine cuts it, tells a
 * user's source from a server's, and then fills in target, channel, modes and text, by position
 * for the commands in a table and by looking through the words for others. The adjustments for
 * JOIN and for lines without a source come last, as they read what the earlier steps set.
 */
#include "chat/irc/protocol/ParsedLine.h"

#include "chat/irc/protocol/IrcMessage.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace chat {

namespace {

// As an index this makes QStringList::value yield an empty string, so an absent channel or target
// needs no check of its own.
constexpr int kNone = -1;

/// Which parameter plays which part in a command.
struct Shape {
    int Channel = kNone;
    int Target = kNone;
    int FirstMode = kNone;
    /// The text, which a server need not mark with ":" when it is a single word.
    int Text = kNone;
};

// Numeric replies carry their addressee as parameter 0, which pushes the channel back: in "353 bob
// = #a :x y" the channel is parameter 2 and the names are parameter 3.
const QHash<QString, Shape> kShapes = {
    {"PRIVMSG", {.Channel = 0, .Target = 0, .Text = 1}},
    {"NOTICE", {.Channel = 0, .Target = 0, .Text = 1}},
    {"JOIN", {.Channel = 0}},
    {"PART", {.Channel = 0}},
    {"KICK", {.Channel = 0, .Target = 1}},
    {"TOPIC", {.Channel = 0, .Text = 1}},
    {"MODE", {.Channel = 0, .Target = 0, .FirstMode = 1}},
    {"NICK", {.Target = 0, .Text = 0}},
    {"INVITE", {.Target = 0, .Text = 1}},
    {"PING", {.Text = 0}},
    {"324", {.Channel = 1, .Target = 0, .FirstMode = 2}},
    {"332", {.Channel = 1, .Target = 0, .Text = 2}},
    {"353", {.Channel = 2, .Target = 0, .Text = 3}},
    {"367", {.Channel = 1, .Target = 0, .FirstMode = 2}},
};

/// Replies that may name a channel without belonging in its window: features, channel list, WHO.
const QSet<QString> kListings = {"004", "005", "322", "352", "354"};

bool IsNumeric(const QString& command)
{
    return command.size() == 3 && command[0].isDigit();
}

/// A source without user or host is a server's when it is the server's name or a host name; otherwise it is a nick,
/// as a service's often is.
bool IsServer(const IrcMessage& message, QStringView serverName)
{
    const QString& source = message.Source;
    if (source.contains(u'!') || source.contains(u'@'))
        return false;
    return IsNumeric(message.Command) || source.contains(u'.') || SameName(source, serverName);
}

void ReadSource(ParsedLine& parsed, const IrcMessage& message, QStringView serverName)
{
    if (IsServer(message, serverName)) {
        parsed.ServerPrefix = message.Source;
        return;
    }
    // nick!user@host, and from some servers nick@host.
    qsizetype mark = message.Source.indexOf(u'!');
    if (mark < 0)
        mark = message.Source.indexOf(u'@');
    // With no mark the position is -1, for which left returns the whole string: a bare nick stays
    // whole and its host empty.
    parsed.SourceNick = message.Source.left(mark);
    parsed.SourceHost = mark < 0 ? QString() : message.Source.sliced(mark + 1);
    parsed.SenderIsOrlisk = parsed.SourceHost.contains(u"Orlisk", Qt::CaseInsensitive);
    parsed.SenderServing = parsed.SourceNick.endsWith(u"_SVP", Qt::CaseInsensitive);
}

void ReadByShape(ParsedLine& parsed, const Shape& shape)
{
    const QStringList& parameters = parsed.Parameters;
    // A private message has a nick in the channel's place, so ChannelName stays empty and Target
    // holds the nick.
    if (IsChannelName(parameters.value(shape.Channel)))
        parsed.ChannelName = parameters[shape.Channel];
    parsed.Target = parameters.value(shape.Target);
    // The check is needed here, since mid from -1 would return every parameter.
    if (shape.FirstMode != kNone)
        parsed.ModeText = parameters.mid(shape.FirstMode).join(u' ').trimmed();
    // Falls back on the text after the colon, which ParseLine must therefore have stored already.
    if (shape.Text != kNone)
        parsed.Trailing = parameters.value(shape.Text, parsed.Trailing);
}

void ReadOtherCommand(ParsedLine& parsed, const IrcMessage& message)
{
    const auto words = message.Parameters.cbegin();
    // Leaves the text out of the search, so that a "#a" in it is not taken for the line's channel.
    // For "401 bob #a :No such channel" the target is "bob" and the channel "#a".
    const auto wordsEnd = message.Parameters.cend() - (message.HasTrailing ? 1 : 0);
    if (words != wordsEnd)
        parsed.Target = *words;
    const auto channel = std::find_if(words, wordsEnd, IsChannelName);
    if (channel != wordsEnd && !kListings.contains(message.Command))
        parsed.ChannelName = *channel;
}

} // namespace

bool ParsedLine::IsErrorReply() const
{
    // The numeric test goes first, and keeps an empty command from being indexed.
    return IsNumeric(Command) && (Command[0] == u'4' || Command[0] == u'5');
}

ParsedLine ParseLine(const QString& line, QStringView serverName)
{
    const IrcMessage message = SplitIrcLine(line);
    ParsedLine parsed{.Line = line, .Command = message.Command, .Parameters = message.Parameters};
    ReadSource(parsed, message, serverName);
    if (message.HasTrailing)
        parsed.Trailing = message.Parameters.last();

    if (const auto shape = kShapes.constFind(message.Command); shape != kShapes.cend())
        ReadByShape(parsed, *shape);
    else
        ReadOtherCommand(parsed, message);

    // The parameter of a JOIN is the channel; the member who joins is the source.
    if (parsed.Command == u"JOIN")
        parsed.Target = parsed.SourceNick;
    // "NOTICE AUTH :hello" gives "NOTICE AUTH" and "PING :x" gives "PING". With a source,
    // LeadCommand stays empty.
    if (message.Source.isEmpty())
        parsed.LeadCommand =
            parsed.Command == u"NOTICE" && SameName(parsed.Target, u"AUTH") ? "NOTICE AUTH" : parsed.Command;
    return parsed;
}

} // namespace chat
