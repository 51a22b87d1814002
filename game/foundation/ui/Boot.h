#pragma once

#include "game/foundation/startup/CommandLine.h"

#include <QStringList>

#include <optional>

struct Message;

namespace game {

class Startup;

/// For what goes wrong before the table opens. Without a screen it only writes to the terminal.
void TellAndWait(const Message& message);

/// Brings a new copy to the point where the table can open, asking for the language and the catalogue when it must.
/// From then on every error report is shown in a box. Nothing when the program must end; the user has been told why.
std::optional<CommandLine> Boot(Startup& startup, const QStringList& arguments);

} // namespace game
