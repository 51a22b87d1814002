#include "game/foundation/catalogue/Database.h"

#include "game/foundation/catalogue/CaseFolding.h"
#include "game/foundation/catalogue/CatalogueFile.h"

#include <QCache>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

#include <sqlite3.h>

namespace game {
namespace {

// Several copies of the program share the file.
constexpr int kBusyTimeoutMs = 5000;
constexpr int kPreparedStatements = 64;

QString Describe(const QSqlError& error)
{
    if (!error.databaseText().isEmpty() && error.databaseText() != "not an error")
        return error.databaseText();
    return error.driverText().isEmpty() ? "The statement is empty" : error.driverText();
}

// The driver would take a string that was never assigned for NULL.
QVariant ForBinding(const QVariant& value)
{
    return value.typeId() == QMetaType::QString && value.toString().isNull() ? QString("") : value;
}

void ReadRows(QSqlQuery& query, QueryResult& result)
{
    const QSqlRecord record = query.record();
    for (int column = 0; column < record.count(); ++column)
        result.Columns.append(record.fieldName(column));
    while (query.next()) {
        QStringList& row = result.Rows.emplace_back(record.count());
        for (int column = 0; column < row.size(); ++column)
            row[column] = query.value(column).toString();
    }
}

} // namespace

// A Qt SQL connection, which has to be registered under a name, with the statements prepared on it.
class Database::Connection {
public:
    Connection() = default;
    Q_DISABLE_COPY_MOVE(Connection)

    ~Connection()
    {
        m_prepared.clear();
        m_database = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
    }

    Result Open(const QString& path)
    {
        m_database.setDatabaseName(path);
        m_database.setConnectOptions(QString("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
        if (!m_database.open())
            return Failure(Describe(m_database.lastError()));
        m_handle = *static_cast<sqlite3* const*>(m_database.driver()->handle().constData());
        return InstallCaseFolding(m_handle) ? Result() : Failure(sqlite3_errmsg(m_handle));
    }

    QueryResult Run(const QString& sql, const QVariantList& values)
    {
        if (sql.trimmed().isEmpty())
            return {Describe({})};
        QSqlQuery* query = m_prepared.object(sql);
        if (!query) {
            auto fresh = std::make_unique<QSqlQuery>(m_database);
            fresh->setForwardOnly(true);
            // Without values the text is the user's or a one-off, and the driver must not look for placeholders.
            if (values.isEmpty())
                return Run(*fresh, [&] { return fresh->exec(sql); });
            if (!fresh->prepare(sql))
                return {Describe(fresh->lastError())};
            query = fresh.release();
            m_prepared.insert(sql, query);
        }
        for (int position = 0; position < values.size(); ++position)
            query->bindValue(position, ForBinding(values[position]));
        return Run(*query, [query] { return query->exec(); });
    }

    bool InTransaction() const { return sqlite3_get_autocommit(m_handle) == 0; }

private:
    QueryResult Run(QSqlQuery& query, const std::function<bool()>& start)
    {
        const int changesBefore = sqlite3_total_changes(m_handle);
        QueryResult result;
        const bool started = start();
        if (started)
            ReadRows(query, result);
        if (!started || query.lastError().isValid())
            result = {Describe(query.lastError())};
        query.finish();
        result.Affected = sqlite3_total_changes(m_handle) - changesBefore;
        result.InsertedId = static_cast<int>(sqlite3_last_insert_rowid(m_handle));
        return result;
    }

    const QString m_name = QUuid::createUuid().toString();
    QSqlDatabase m_database = QSqlDatabase::addDatabase("QSQLITE", m_name);
    sqlite3* m_handle = nullptr;
    QCache<QString, QSqlQuery> m_prepared{kPreparedStatements};
};

Database::Database() = default;
Database::~Database() = default;

Result Database::Open(const QString& catalogueFolder, const QString& programFolder)
{
    const Expected<QString> path = WorkingDatabase(catalogueFolder, programFolder);
    return path ? OpenFile(*path) : Failure(path.Error());
}

Result Database::OpenFile(const QString& path)
{
    Close();
    // SQLite would create a missing file.
    if (!IsSqliteFile(path))
        return Failure(path + ": not a catalogue");

    m_connection = std::make_unique<Connection>();
    Result result = m_connection->Open(path);
    for (const char* sql : {"PRAGMA foreign_keys = ON", "SELECT MAX(CardID) FROM tblCards"}) {
        if (result)
            result = Execute(sql);
    }
    if (!result)
        Close();
    return result;
}

void Database::Close()
{
    m_connection.reset();
    m_levelIsSavepoint.clear();
}

QueryResult Database::Query(const QString& sql, const QVariantList& values)
{
    return m_connection ? m_connection->Run(sql, values) : QueryResult{"The catalogue is not open"};
}

Result Database::Execute(const QString& sql, const QVariantList& values)
{
    const QueryResult result = Query(sql, values);
    return result ? Result() : Failure(result.Error);
}

QString Database::DbLookup(const QString& sql, const QVariantList& values)
{
    return Query(sql, values).Text();
}

QString Database::DbLookupLast(const QString& sql, const QVariantList& values)
{
    const QueryResult result = Query(sql, values);
    return result.Text(result.Rows.size() - 1);
}

QStringList Database::DbLookupColumn(const QString& sql, const QVariantList& values)
{
    QStringList texts;
    for (const QStringList& row : Query(sql, values).Rows)
        texts.append(row.first());
    return texts;
}

std::optional<QVariantMap> Database::DbLookupRow(const QString& sql, const QVariantList& values)
{
    const QueryResult result = Query(sql, values);
    if (result.Rows.isEmpty())
        return std::nullopt;

    QVariantMap row;
    for (qsizetype column = 0; column < result.Columns.size(); ++column) {
        const QString name = result.Columns[column];
        const QString value = result.Text(0, column);
        row.insert(name.isEmpty() ? QString("#%1").arg(column) : name, value.isNull() ? QVariant() : value);
    }
    return row;
}

Result Database::Transaction(const std::function<Result()>& work)
{
    if (Result begun = Begin(); !begun)
        return begun;
    if (Result done = work(); !done) {
        Rollback();
        return done;
    }
    return Commit();
}

Result Database::Begin()
{
    // The write lock is taken at once: a reader that asks for it later fails without waiting.
    const bool nested = m_connection && m_connection->InTransaction();
    Result result = Execute(nested ? "SAVEPOINT nested" : "BEGIN IMMEDIATE");
    if (result)
        m_levelIsSavepoint.append(nested);
    return result;
}

Result Database::Commit()
{
    Result result = Execute(m_levelIsSavepoint.last() ? "RELEASE nested" : "COMMIT");
    if (result)
        m_levelIsSavepoint.removeLast();
    else
        Rollback();
    return result;
}

void Database::Rollback()
{
    // These fail only where SQLite has already rolled back by itself.
    if (m_levelIsSavepoint.takeLast()) {
        Query("ROLLBACK TO nested");
        Query("RELEASE nested");
    } else {
        Query("ROLLBACK");
    }
}

QString SqlQuote(const QString& text)
{
    return '\'' + QString(text).replace('\'', "''") + '\'';
}

QString SqlLikePattern(const QString& text)
{
    return '%' + QString(text).replace(' ', '%') + '%';
}

} // namespace game
