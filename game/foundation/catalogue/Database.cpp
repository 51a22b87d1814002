#include "game/foundation/catalogue/Database.h"

#include "game/foundation/catalogue/CaseFolding.h"
#include "game/foundation/catalogue/CatalogueFile.h"

#include <QCache>
#include <QLocale>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QUuid>

#include <sqlite3.h>

namespace game {
namespace {

QString QuotedIdentifier(const QString& name)
{
    return '"' + QString(name).replace('"', "\"\"") + '"';
}

// SQLite's own NOCASE: ASCII letters without case, every other byte as it is.
bool IsInSqliteNoCaseOrder(const QStringList& values)
{
    const auto folded = [](const QString& text) { return text.toUtf8().toLower(); };
    QByteArray previous;
    for (const QString& value : values) {
        QByteArray current = folded(value);
        if (current < previous)
            return false;
        previous = std::move(current);
    }
    return true;
}

// Several copies of the program share the file.
constexpr int kBusyTimeoutMs = 5000;
constexpr int kPreparedStatements = 64;

const QString kEmptyStatement = "The statement is empty";

// A prepared statement, finalised when it leaves the cache.
class Statement {
public:
    explicit Statement(sqlite3_stmt* handle)
        : m_handle(handle)
    {
    }
    ~Statement() { sqlite3_finalize(m_handle); }
    Q_DISABLE_COPY_MOVE(Statement)

    sqlite3_stmt* Handle() const { return m_handle; }

private:
    sqlite3_stmt* m_handle;
};

// A string that was never assigned is bound as an empty text, and only QVariant() as NULL.
int Bind(sqlite3_stmt* statement, int position, const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        return sqlite3_bind_null(statement, position);
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return sqlite3_bind_int64(statement, position, value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return sqlite3_bind_double(statement, position, value.toDouble());
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        return sqlite3_bind_blob64(statement, position, bytes.constData(), bytes.size(), SQLITE_TRANSIENT);
    }
    default: {
        const QByteArray text = value.toString().toUtf8();
        return sqlite3_bind_text64(statement, position, text.constData(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    }
}

QString ColumnText(sqlite3_stmt* statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return QString::number(sqlite3_column_int64(statement, column));
    case SQLITE_FLOAT:
        return QString::number(sqlite3_column_double(statement, column), 'g', QLocale::FloatingPointShortest);
    default:
        // Texts are stored as UTF-8: read so, they need no conversion inside SQLite.
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
                                 sqlite3_column_bytes(statement, column));
    }
}

void ReadRows(sqlite3_stmt* statement, int& step, QueryResult& result)
{
    const int columns = sqlite3_column_count(statement);
    for (int column = 0; column < columns; ++column)
        result.Columns.append(QString::fromUtf8(sqlite3_column_name(statement, column)).remove(u'"'));
    for (; step == SQLITE_ROW; step = sqlite3_step(statement)) {
        QStringList& row = result.Rows.emplace_back(columns);
        for (int column = 0; column < columns; ++column)
            row[column] = ColumnText(statement, column);
    }
}

} // namespace

// The file is opened through Qt's driver; statements run on its SQLite handle, which reads rows several times
// quicker than the driver's values do.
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
        if (!m_database.open()) {
            const QSqlError error = m_database.lastError();
            return Failure(error.databaseText().isEmpty() ? error.driverText() : error.databaseText());
        }
        m_handle = *static_cast<sqlite3* const*>(m_database.driver()->handle().constData());
        return InstallCaseFolding(m_handle) ? Result() : Failure(sqlite3_errmsg(m_handle));
    }

    QueryResult Run(const QString& sql, const QVariantList& values)
    {
        if (sql.trimmed().isEmpty())
            return {kEmptyStatement};
        Statement* statement = m_prepared.object(sql);
        std::unique_ptr<Statement> oneOff;
        if (!statement) {
            QueryResult failed;
            oneOff = Prepare(sql, failed);
            if (!oneOff)
                return failed;
            statement = oneOff.get();
            // Without values the text is the user's or a one-off, not worth keeping.
            if (!values.isEmpty())
                m_prepared.insert(sql, oneOff.release());
        }
        for (int position = 0; position < values.size(); ++position) {
            if (Bind(statement->Handle(), position + 1, values[position]) != SQLITE_OK)
                return Finished(statement->Handle(), {ErrorText()});
        }
        return Execute(statement->Handle());
    }

    bool InTransaction() const { return sqlite3_get_autocommit(m_handle) == 0; }

private:
    QString ErrorText() const
    {
        const QString text = QString::fromUtf8(sqlite3_errmsg(m_handle));
        return text.isEmpty() || text == u"not an error" ? kEmptyStatement : text;
    }

    std::unique_ptr<Statement> Prepare(const QString& sql, QueryResult& failed)
    {
        const QByteArray text = sql.toUtf8();
        sqlite3_stmt* handle = nullptr;
        const char* rest = nullptr;
        if (sqlite3_prepare_v2(m_handle, text.constData(), static_cast<int>(text.size()), &handle, &rest)
            != SQLITE_OK) {
            failed = {ErrorText()};
            return nullptr;
        }
        auto statement = std::make_unique<Statement>(handle);
        if (!handle) {
            failed = {kEmptyStatement};
            return nullptr;
        }
        // One text is one statement, so that a value cannot smuggle in a second one.
        if (!QByteArray(rest).trimmed().isEmpty()) {
            failed = {"Unable to execute multiple statements at a time"};
            return nullptr;
        }
        return statement;
    }

    QueryResult Execute(sqlite3_stmt* statement)
    {
        const int changesBefore = sqlite3_total_changes(m_handle);
        QueryResult result;
        int step = sqlite3_step(statement);
        ReadRows(statement, step, result);
        if (step != SQLITE_DONE)
            result = {ErrorText()};
        result.Affected = sqlite3_total_changes(m_handle) - changesBefore;
        result.InsertedId = static_cast<int>(sqlite3_last_insert_rowid(m_handle));
        return Finished(statement, std::move(result));
    }

    // A statement left open would hold its read lock.
    static QueryResult Finished(sqlite3_stmt* statement, QueryResult result)
    {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        return result;
    }

    const QString m_name = QUuid::createUuid().toString();
    QSqlDatabase m_database = QSqlDatabase::addDatabase("QSQLITE", m_name);
    sqlite3* m_handle = nullptr;
    QCache<QString, Statement> m_prepared{kPreparedStatements};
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
    // A listing of the whole catalogue reads it all: in SQLite's small default cache each page would be read anew.
    for (const char* sql :
         {"PRAGMA foreign_keys = ON", "PRAGMA cache_size = -65536", "SELECT MAX(CardID) FROM tblCards"}) {
        if (result)
            result = Execute(sql);
    }
    if (result)
        PutIndexesInSqliteOrder();
    else
        Close();
    return result;
}

// Earlier copies of the program ordered the indexes of text columns by a NOCASE of their own, in which no other
// program finds every row. Only such a file is changed, and only its indexes. A file that cannot be written stays as
// it is: the program's own lookups of text compare without these indexes.
void Database::PutIndexesInSqliteOrder()
{
    // Where the two orders differ, the first column is out of order: what the old one took as equal is not.
    const QueryResult indexes = Query("SELECT m.tbl_name, m.name, x.name FROM sqlite_master AS m,"
                                      " pragma_index_xinfo(m.name) AS x"
                                      " WHERE m.type = 'index' AND x.seqno = 0 AND x.coll = 'NOCASE' ORDER BY 2");
    for (const QStringList& index : indexes.Rows) {
        const QString column = QuotedIdentifier(index[2]);
        const QStringList values =
            DbLookupColumn(QString("SELECT %1 FROM %2 INDEXED BY %3 WHERE %1 IS NOT NULL"
                                   " ORDER BY %1")
                               .arg(column, QuotedIdentifier(index[0]), QuotedIdentifier(index[1])));
        if (!IsInSqliteNoCaseOrder(values)) {
            std::ignore = Execute("REINDEX NOCASE");
            return;
        }
    }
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
