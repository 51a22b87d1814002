#pragma once

#include "chat/foundation/SavedLists.h"

#include <functional>

namespace chat {

/// Asks the user for the value of a "$?". A cancelled question gives the empty text.
using AskVariable = std::function<QString(const QString& prompt)>;

/// The IRC lines for a typed command, each ended by CR LF; a command that is no shortcut comes back as typed.
/// Within its own expansion a shortcut's name is an ordinary command, so every expansion ends.
QString ExpandCommandShortcut(const ShortcutMap& shortcuts, const QString& command, const QString& arguments,
                              const QString& channel, const AskVariable& ask);

} // namespace chat
