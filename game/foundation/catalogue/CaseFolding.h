#pragma once

#include <QString>
#include <QVariantList>

struct sqlite3;

namespace game {

// SQLite's NOCASE and LIKE fold ASCII only, and titles hold "Æ" and "é". Adds CASELESS, which ignores case beyond
// ASCII (a lookup asks CaselessEquals below), READING, the order in which titles are listed ("ORDER BY CardTitle
// COLLATE READING"), and replaces LIKE. The collations go into queries only: the file's indexes keep SQLite's own
// NOCASE order, which every other program shares, and a collation in the schema would keep them from reading it.
bool InstallCaseFolding(sqlite3* connection);
// For a file whose indexes keep the order that earlier copies of the program wrote them in, and that cannot be put in
// SQLite's: replaces NOCASE on the connection by that order, so that its indexes find every row.
bool InstallEarlierNoCase(sqlite3* connection);

// A condition, and the values for its "?", that holds where `column` equals `value` as CASELESS compares them, and
// that the column's NOCASE index answers ("WHERE " + Sql): a comparison by CASELESS cannot use the index and reads
// every row. The index is read only where the texts lie that NOCASE tells from the value by another form of one of its
// letters ("éa" from "Éa", "ſa" from "sa").
struct TextCondition {
    QString Sql;
    QVariantList Values;
};
TextCondition CaselessEquals(const QString& column, const QString& value);

} // namespace game
