/*
 * Cuts a received line into source, command and parameters, and builds the text of outgoing ones.
 * The cut works on a single view that shrinks from the front: tags, source, command, then
 * parameters, each step relying on the one before having removed its word and the blanks after it.
 */
#include "chat/irc/protocol/IrcMessage.h"

#include <algorithm>

namespace chat {

namespace {

/// Removes the next word, and the blanks after it, from `rest`.
QStringView TakeWord(QStringView& rest)
{
    const qsizetype blank = rest.indexOf(u' ');
    const QStringView word = blank < 0 ? rest : rest.first(blank);
    // Without a blank the word is all of `rest`, which then becomes empty.
    rest = rest.sliced(word.size());
    while (rest.startsWith(u' '))
        rest = rest.sliced(1);
    return word;
}

} // namespace

QStringView WithoutTags(QStringView line)
{
    if (line.startsWith(u'@'))
        TakeWord(line);
    return line;
}

IrcMessage SplitIrcLine(QStringView line)
{
    line = WithoutTags(line);
    IrcMessage message;
    if (line.startsWith(u':'))
        message.Source = TakeWord(line).sliced(1).toString();
    message.Command = TakeWord(line).toString().toUpper();
    // A parameter for each blank before the text, and the text.
    if (!line.isEmpty()) {
        // Sizes the list alone. For "#a :b c" no blank precedes the text, so room is made for two
        // parameters.
        const qsizetype text = line.startsWith(u':') ? 0 : line.indexOf(u" :");
        message.Parameters.reserve(std::count(line.begin(), text < 0 ? line.end() : line.begin() + text, u' ') + 2);
    }
    // A colon inside a word, as in "a:b", does not begin the text.
    while (!line.isEmpty() && !line.startsWith(u':'))
        message.Parameters.append(TakeWord(line).toString());
    // A lone ":" still counts as a text, and adds an empty parameter.
    message.HasTrailing = !line.isEmpty();
    if (message.HasTrailing)
        message.Parameters.append(line.sliced(1).toString());
    return message;
}

bool IsChannelName(QStringView name)
{
    return (name.startsWith(u'#') || name.startsWith(u'&')) && !name.contains(u' ');
}

bool SameName(QStringView first, QStringView second)
{
    return first.compare(second, Qt::CaseInsensitive) == 0;
}

QString PrivmsgLine(const QString& target, const QString& text)
{
    return "PRIVMSG " + target + " :" + text;
}

QString NoticeLine(const QString& target, const QString& text)
{
    return "NOTICE " + target + " :" + text;
}

QString CtcpText(const QString& text)
{
    return kCtcpDelimiter + text + kCtcpDelimiter;
}

} // namespace chat
