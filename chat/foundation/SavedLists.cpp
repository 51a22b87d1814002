#include "chat/foundation/SavedLists.h"

#include "platform/Files.h"
#include "platform/Paths.h"

#include <QFile>

namespace chat {
namespace {

constexpr auto kIgnoreFile = "Ignore.lst";
constexpr auto kShortcutFile = "commandsc.lst";
constexpr auto kDefaultShortcutFile = "dfltsccmds.lst";
constexpr auto kAutoJoinFile = "db/AutoJoins.lst";
constexpr auto kIrcServerFile = "db/IrcServers.lst";

/// A last line without its line break may be cut short, and is left out.
QStringList ReadCompleteLines(const QString& path)
{
    const QString text = ReadTextFile(path).ValueOr({});
    return SplitLines(text.left(text.lastIndexOf(u'\n') + 1));
}

QStringList ReadOrCreateList(const QString& path)
{
    if (!QFile::exists(path))
        (void)WriteLines(path, {});
    return ReadCompleteLines(path);
}

QStringList ReadNames(const QString& path)
{
    QStringList names = ReadLines(path).ValueOr({});
    names.removeAll(QString());
    return names;
}

void AddShortcuts(ShortcutMap& shortcuts, const QStringList& lines)
{
    for (const QString& line : lines) {
        if (const QStringList fields = line.split(u'\t'); fields.size() >= 2)
            shortcuts.Add(fields[0], fields[1]);
    }
}

Result WriteShortcuts(const ProgramFolder& folder, const ShortcutMap& shortcuts)
{
    QStringList lines;
    for (const auto& [name, definition] : shortcuts)
        lines << name + u'\t' + definition;
    return WriteLines(folder.File(kShortcutFile), lines);
}

} // namespace

IgnoreMap LoadIgnoreList(const ProgramFolder& folder)
{
    IgnoreMap list;
    for (const QString& line : ReadOrCreateList(folder.File(kIgnoreFile))) {
        const QStringList fields = line.split(u' ');
        bool isNumber = false;
        const qint64 expiry = fields.value(1).toLongLong(&isNumber);
        if (isNumber)
            list.Add(fields[0], expiry);
    }
    return list;
}

void WriteIgnoreList(const ProgramFolder& folder, const IgnoreMap& list)
{
    QStringList lines;
    for (const auto& [nick, expiry] : list)
        lines << nick + u' ' + QString::number(expiry);
    (void)WriteLines(folder.File(kIgnoreFile), lines);
}

ShortcutMap LoadCommandShortcuts(const ProgramFolder& folder)
{
    ShortcutMap shortcuts;
    AddShortcuts(shortcuts, ReadOrCreateList(folder.File(kShortcutFile)));

    const QString defaults = folder.File(kDefaultShortcutFile);
    if (QFile::exists(defaults)) {
        AddShortcuts(shortcuts, ReadCompleteLines(defaults));
        if (WriteShortcuts(folder, shortcuts))
            QFile::remove(defaults);
    }
    return shortcuts;
}

void WriteCommandShortcuts(const ProgramFolder& folder, const ShortcutMap& shortcuts)
{
    (void)WriteShortcuts(folder, shortcuts);
}

AutoJoinMap LoadAutoJoins(const ProgramFolder& folder, const QString& defaultChannel)
{
    AutoJoinMap channels;
    channels.Add(kDefaultChannelKey, defaultChannel);
    for (const QString& channel : ReadNames(folder.File(kAutoJoinFile))) {
        if (channel != defaultChannel)
            channels.Add(channel, channel);
    }
    return channels;
}

AutoJoinMap MakeAutoJoins(const QStringList& channels, const QString& defaultChannel)
{
    AutoJoinMap joins;
    for (const QString& channel : channels)
        joins.Add(channel, channel.toUpper());
    if (!joins.Contains(defaultChannel))
        joins.Add(kDefaultChannelKey, defaultChannel);
    return joins;
}

void SaveAutoJoins(const ProgramFolder& folder, const AutoJoinMap& channels)
{
    QStringList lines = channels.Items();
    lines.removeAll(QString());
    (void)WriteLines(folder.File(kAutoJoinFile), lines);
}

QStringList LoadIrcServers(const ProgramFolder& folder)
{
    return ReadNames(folder.File(kIrcServerFile));
}

} // namespace chat
