#pragma once

struct sqlite3;

namespace game {

// SQLite's NOCASE and LIKE fold ASCII only, and titles hold "Æ" and "é". Adds CASELESS, which ignores case beyond
// ASCII ("WHERE DeckTitle = ? COLLATE CASELESS"), READING, the order in which titles are listed ("ORDER BY CardTitle
// COLLATE READING"), and replaces LIKE. The collations go into queries only: the file's indexes keep SQLite's own
// NOCASE order, which every other program shares, and a collation in the schema would keep them from reading it.
bool InstallCaseFolding(sqlite3* connection);

} // namespace game
