/*
 * Turns the program folder's line-based files into lists in memory and back. Loading passes a
 * file's text through a parser into an ordered map or a string list; saving makes lines of a map
 * and hands them to WriteLines. The ignore and shortcut parsers take only lines that end in a line
 * break, while ParseNames also accepts an unfinished last line. A file that cannot be read counts
 * as empty text.
 */
#include "chat/foundation/SavedLists.h"

#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/TextFields.h"

#include <QFile>
#include <QStringBuilder>

namespace chat {
namespace {

constexpr auto kIgnoreFile = "Ignore.lst";
constexpr auto kShortcutFile = "commandsc.lst";
constexpr auto kDefaultShortcutFile = "dfltsccmds.lst";
constexpr auto kAutoJoinFile = "db/AutoJoins.lst";
constexpr auto kIrcServerFile = "db/IrcServers.lst";

/// A last line without its line break may be cut short, and is left out.
QList<QStringView> CompleteLines(QStringView text)
{
    // For "a 1\nb 2" the last break is at 3, so the first four characters stay and "b 2" is
    // dropped. Without any break, -1 + 1 keeps nothing. The result holds views, so the caller's
    // text must outlive it.
    return SplitLineViews(text.first(text.lastIndexOf(u'\n') + 1));
}

QString ReadOrCreateList(const QString& path)
{
    // A missing file is created empty. Should that fail, the read below still falls back to empty
    // text.
    if (!QFile::exists(path))
        (void)WriteLines(path, {});
    return ReadTextFile(path).ValueOr({});
}

Result WriteShortcuts(const ProgramFolder& folder, const ShortcutMap& shortcuts)
{
    return WriteLines(folder.File(kShortcutFile), CommandShortcutLines(shortcuts));
}

} // namespace

IgnoreMap LoadIgnoreList(const ProgramFolder& folder)
{
    return ParseIgnoreList(ReadOrCreateList(folder.File(kIgnoreFile)));
}

IgnoreMap ParseIgnoreList(const QString& text)
{
    IgnoreMap list;
    for (const QStringView line : CompleteLines(text)) {
        // In "bob -1" the nickname is "bob" and the expiry -1. When the second field is no 64-bit
        // whole number, isNumber stays false and the line is skipped.
        const LeadingFields<2> fields(line, u' ');
        bool isNumber = false;
        const qint64 expiry = fields.Value(1).toLongLong(&isNumber);
        if (isNumber)
            list.Add(fields[0].toString(), expiry);
    }
    return list;
}

QStringList IgnoreListLines(const IgnoreMap& list)
{
    QStringList lines;
    lines.reserve(list.Count());
    // The single space is the separator at which ParseIgnoreList splits, so both must change
    // together.
    for (const auto& [nick, expiry] : list)
        lines << nick % u' ' % QString::number(expiry);
    return lines;
}

void WriteIgnoreList(const ProgramFolder& folder, const IgnoreMap& list)
{
    (void)WriteLines(folder.File(kIgnoreFile), IgnoreListLines(list));
}

ShortcutMap LoadCommandShortcuts(const ProgramFolder& folder)
{
    ShortcutMap shortcuts = ParseCommandShortcuts(ReadOrCreateList(folder.File(kShortcutFile)));

    // The user's own entries are already in the map when the defaults are added; their precedence
    // rests on this order.
    const QString defaults = folder.File(kDefaultShortcutFile);
    if (QFile::exists(defaults)) {
        for (const auto& [name, definition] : ParseCommandShortcuts(ReadTextFile(defaults).ValueOr({})))
            shortcuts.Add(name, definition);
        // The defaults file goes only after the merged list has been written. If writing fails it
        // stays, and the next start merges it again.
        if (WriteShortcuts(folder, shortcuts))
            QFile::remove(defaults);
    }
    return shortcuts;
}

ShortcutMap ParseCommandShortcuts(const QString& text)
{
    ShortcutMap shortcuts;
    for (const QStringView line : CompleteLines(text)) {
        // A line without a tab has fewer than two fields and is dropped. Splitting at a tab lets
        // the command word contain spaces.
        if (const LeadingFields<2> fields(line, u'\t'); fields.Count() == 2)
            shortcuts.Add(fields[0].toString(), fields[1].toString());
    }
    return shortcuts;
}

QStringList CommandShortcutLines(const ShortcutMap& shortcuts)
{
    QStringList lines;
    lines.reserve(shortcuts.Count());
    for (const auto& [name, definition] : shortcuts)
        lines << name % u'\t' % definition;
    return lines;
}

void WriteCommandShortcuts(const ProgramFolder& folder, const ShortcutMap& shortcuts)
{
    (void)WriteShortcuts(folder, shortcuts);
}

AutoJoinMap LoadAutoJoins(const ProgramFolder& folder, const QString& defaultChannel)
{
    AutoJoinMap channels;
    channels.Add(kDefaultChannelKey, defaultChannel);
    for (const QString& channel : ParseNames(ReadTextFile(folder.File(kAutoJoinFile)).ValueOr({}))) {
        // The default channel is already in the map under its own key, so a saved copy would list
        // it twice.
        if (channel != defaultChannel)
            channels.Add(channel, channel);
    }
    return channels;
}

AutoJoinMap MakeAutoJoins(const QStringList& channels, const QString& defaultChannel)
{
    AutoJoinMap joins;
    // The key is the name as listed and the item its upper-case form: "#abc" is kept as "#abc"
    // with "#ABC".
    for (const QString& channel : channels)
        joins.Add(channel, channel.toUpper());
    if (!joins.Contains(defaultChannel))
        joins.Add(kDefaultChannelKey, defaultChannel);
    return joins;
}

void SaveAutoJoins(const ProgramFolder& folder, const AutoJoinMap& channels)
{
    QStringList lines = channels.Items();
    // Empty items would only make blank lines. The default channel is saved with the rest, and
    // LoadAutoJoins skips a line equal to it.
    lines.removeAll(QString());
    (void)WriteLines(folder.File(kAutoJoinFile), lines);
}

QStringList LoadIrcServers(const ProgramFolder& folder)
{
    return ParseNames(ReadTextFile(folder.File(kIrcServerFile)).ValueOr({}));
}

QStringList ParseNames(const QString& text)
{
    const QList<QStringView> lines = SplitLineViews(text);
    QStringList names;
    names.reserve(lines.size());
    for (const QStringView line : lines) {
        if (!line.isEmpty())
            names << line.toString();
    }
    return names;
}

} // namespace chat
