#pragma once

#include "chat/foundation/OrderedMap.h"

class ProgramFolder;

// The list files of the program folder. A line that cannot be read is skipped, and a list that cannot be written
// stays valid in memory.

namespace chat {

/// Nickname to the Unix time at which the ignore ends. A time that is not positive never comes.
using IgnoreMap = OrderedMap<qint64>;
constexpr qint64 kIgnoreForever = -1;

/// Command word to its definition.
using ShortcutMap = OrderedMap<QString>;

/// The items are the channels to join.
using AutoJoinMap = OrderedMap<QString>;
inline const QString kDefaultChannelKey = QStringLiteral("!");

IgnoreMap LoadIgnoreList(const ProgramFolder& folder);
/// The same from the text of a file, and the lines of one.
IgnoreMap ParseIgnoreList(const QString& text);
QStringList IgnoreListLines(const IgnoreMap& list);
void WriteIgnoreList(const ProgramFolder& folder, const IgnoreMap& list);

/// The shipped defaults are taken into the user's list once; the user's own definitions win.
ShortcutMap LoadCommandShortcuts(const ProgramFolder& folder);
void WriteCommandShortcuts(const ProgramFolder& folder, const ShortcutMap& shortcuts);
ShortcutMap ParseCommandShortcuts(const QString& text);
QStringList CommandShortcutLines(const ShortcutMap& shortcuts);

/// The default channel, then the saved ones.
AutoJoinMap LoadAutoJoins(const ProgramFolder& folder, const QString& defaultChannel);
/// The channels as the user listed them, then the default one unless it is among them.
AutoJoinMap MakeAutoJoins(const QStringList& channels, const QString& defaultChannel);
void SaveAutoJoins(const ProgramFolder& folder, const AutoJoinMap& channels);

/// The IRC servers on offer. They are of one network, since the nickname password goes to whichever answers.
QStringList LoadIrcServers(const ProgramFolder& folder);

/// The lines of a list of channels or servers, empty ones left out.
QStringList ParseNames(const QString& text);

} // namespace chat
