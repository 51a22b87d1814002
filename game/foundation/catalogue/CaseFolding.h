#pragma once

struct sqlite3;

namespace game {

// Replaces NOCASE and LIKE on a connection: SQLite's own fold ASCII only, and titles hold "Æ" and "é".
bool InstallCaseFolding(sqlite3* connection);

} // namespace game
