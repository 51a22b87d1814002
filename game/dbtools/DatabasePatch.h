#pragma once

#include <QString>

namespace game {

class Startup;

/// The program's own patch, below the program folder.
inline const QString kAutomaticPatchFile = "db/patch.tavrune";

enum class VersionCheck { Off, On };

/// Runs a patch file against the catalogue; a statement that fails is reported and the rest still run. With the
/// check on, a patch that the catalogue has recorded runs only its NOCHECK statements, and a new one is recorded.
void ApplyDatabasePatch(Startup& startup, const QString& path, VersionCheck check);

} // namespace game
