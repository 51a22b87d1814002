#pragma once

#include "chat/foundation/SavedLists.h"

#include <functional>

namespace chat {

/// Asks the user for the value of a "$?". A cancelled question gives the empty text.
using AskVariable = std::function<QString(const QString& prompt)>;

/// The IRC lines for a typed command, each ended by CR LF; a command that is no shortcut comes back as typed.
/// A part that names a shortcut already being expanded would nest without end, so it sends nothing.
QString ExpandCommandShortcut(const ShortcutMap& shortcuts, const QString& command, const QString& arguments,
                              const QString& channel, const AskVariable& ask);

} // namespace chat
