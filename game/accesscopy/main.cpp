// AccessCopy <Access file> <empty catalogue>: fills the catalogue from the Access file. Prints why it failed.

#include "game/accesscopy/AccessFile.h"
#include "game/foundation/catalogue/Database.h"

#include <QCoreApplication>
#include <QTextStream>

namespace game {
namespace {

// Quotes a name for SQL, doubling the quotes inside it: a"b becomes "a""b".
QString Identifier(QString name)
{
    return '"' + name.replace('"', "\"\"") + '"';
}

// Every value arrives as text; NUMERIC makes SQLite store "12" as the number 12, while a text
// column keeps it as written.
QString Definition(const AccessColumn& column)
{
    return Identifier(column.Name) + (column.IsText ? " TEXT COLLATE NOCASE" : " NUMERIC");
}

// Tables and columns that our schema lacks come along, for patches and the SQL console.
Result MakeRoomFor(Database& database, const AccessTable& table)
{
    for (const AccessColumn& column : table.Columns) {
        // Asked anew for each column, because the pass before may have created the table. For an
        // unknown table with columns A and B, the first pass finds nothing and creates it with A;
        // the second finds A and adds B.
        const QStringList present = database.DbLookupColumn("SELECT name FROM pragma_table_info(?)", {table.Name});
        if (present.contains(column.Name, Qt::CaseInsensitive))
            continue;
        const QString sql = present.isEmpty() ? "CREATE TABLE %1 (%2)" : "ALTER TABLE %1 ADD COLUMN %2";
        if (Result added = database.Execute(sql.arg(Identifier(table.Name), Definition(column))); !added)
            return added;
    }
    // Rows that the catalogue already had give way to those of the Access file.
    return database.Execute("DELETE FROM " + Identifier(table.Name));
}

Result CopyTable(Database& database, const AccessTable& table)
{
    QStringList names;
    for (const AccessColumn& column : table.Columns)
        names.append(Identifier(column.Name));
    // One placeholder for each column, in the order in which every row holds its values.
    const QString insert = QString("INSERT INTO %1 (%2) VALUES (%3)")
                               .arg(Identifier(table.Name), names.join(','), QStringList(names.size(), "?").join(','));

    Result result = MakeRoomFor(database, table);
    for (qsizetype row = 0; result && row < table.Rows.size(); ++row)
        result = database.Execute(insert, table.Rows[row]);
    return result;
}

Result CopyCatalogue(const QString& source, const QString& target)
{
    Database database;
    if (Result opened = database.OpenFile(target); !opened)
        return opened;
    // The tables come in any order, and the caller throws the file away when anything goes wrong.
    database.Query("PRAGMA foreign_keys = OFF");
    database.Query("PRAGMA journal_mode = MEMORY");

    return database.Transaction([&]() -> Result {
        bool hasCards = false;
        const Result copied = ReadAccessFile(source, [&](const AccessTable& table) {
            hasCards |= table.Name.compare("tblCards", Qt::CaseInsensitive) == 0;
            return CopyTable(database, table);
        });
        // A failed copy keeps its own message; the lack of cards is reported only when everything
        // else went well.
        return copied && !hasCards ? Failure("the Access file holds no cards table") : copied;
    });
}

} // namespace
} // namespace game

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // The program's own name counts as the first of the three.
    const Result result = arguments.size() == 3 ? game::CopyCatalogue(arguments[1], arguments[2])
                                                : Failure("AccessCopy <Access file> <empty catalogue>");
    if (!result)
        QTextStream(stdout) << result.Error() << Qt::endl;
    return result ? 0 : 1;
}
