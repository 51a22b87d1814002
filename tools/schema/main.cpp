// make_database <database> <script.sql>: makes a new SQLite file by running a script.

#include "platform/Files.h"

#include <QTextStream>

#include <sqlite3.h>

#include <memory>

namespace {

Result MakeDatabase(const char* path, const char* scriptPath)
{
    // Read before the database is emptied, so an unreadable script leaves an existing file
    // untouched.
    const Expected<QByteArray> script = ReadFile(scriptPath);
    if (!script)
        return Failure(script.Error());
    // An empty file is an empty database.
    if (Result emptied = WriteFile(path, {}); !emptied)
        return emptied;

    sqlite3* handle = nullptr;
    const int opened = sqlite3_open(path, &handle);
    // SQLite usually hands back a handle even when opening fails, so it is owned before the check
    // and stays open for sqlite3_errmsg.
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection(handle, sqlite3_close);
    // A failing statement stops execution before COMMIT, and closing the connection rolls
    // everything back. The newline keeps a trailing "--" comment from swallowing COMMIT. Scripts
    // can't contain their own BEGIN, as SQLite transactions don't nest.
    const QByteArray statements = "BEGIN;\n" + *script + "\nCOMMIT;";
    if (opened != SQLITE_OK || sqlite3_exec(handle, statements.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        return Failure(QString("%1: %2").arg(scriptPath, sqlite3_errmsg(handle)));
    return {};
}

} // namespace

int main(int argc, char** argv)
{
    const Result result = argc == 3 ? MakeDatabase(argv[1], argv[2]) : Failure("make_database <database> <script.sql>");
    if (!result)
        QTextStream(stderr) << result.Error() << Qt::endl;
    return result ? 0 : 1;
}
