#pragma once

struct sqlite3;

namespace game {

// Replaces NOCASE and LIKE on a connection: SQLite's own fold ASCII only, and titles hold "Æ" and "é". Adds READING,
// the order in which titles are listed ("ORDER BY CardTitle COLLATE READING"). It goes into queries only: NOCASE keeps
// the order of the file's indexes, and a collation in the schema would keep other programs from reading the file.
bool InstallCaseFolding(sqlite3* connection);

} // namespace game
