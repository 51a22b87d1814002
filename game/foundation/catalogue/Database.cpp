#include "game/foundation/catalogue/Database.h"

#include "game/foundation/catalogue/CaseFolding.h"
#include "game/foundation/catalogue/CatalogueFile.h"
#include "platform/SettingsStore.h"

#include <QCache>
#include <QDateTime>
#include <QFileInfo>
#include <QLocale>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QUuid>

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace game {
namespace {

QString QuotedIdentifier(const QString& name)
{
    return '"' + QString(name).replace('"', "\"\"") + '"';
}

// A key column of an index, as the index orders it.
struct KeyColumn {
    bool NoCase = false;
    bool Descending = false;
};

// One value of a row, kept to compare with the next row's. Its text keeps its room from row to row.
struct KeyValue {
    int Type = SQLITE_NULL;
    sqlite3_int64 Integer = 0;
    double Real = 0;
    std::string Bytes;

    void Read(sqlite3_stmt* statement, int column)
    {
        Type = sqlite3_column_type(statement, column);
        if (Type == SQLITE_INTEGER)
            Integer = sqlite3_column_int64(statement, column);
        else if (Type == SQLITE_FLOAT)
            Real = sqlite3_column_double(statement, column);
        else if (Type != SQLITE_NULL)
            Bytes.assign(static_cast<const char*>(sqlite3_column_blob(statement, column)),
                         sqlite3_column_bytes(statement, column));
    }
};

template <typename T>
int Order(const T& left, const T& right)
{
    return (left > right) - (left < right);
}

int Rank(int type)
{
    switch (type) {
    case SQLITE_NULL:
        return 0;
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        return 1;
    case SQLITE_TEXT:
        return 2;
    default:
        return 3;
    }
}

// As SQLite orders the values of an index: NULL, numbers, texts by their collation, blobs.
int Compare(const KeyValue& left, const KeyValue& right, bool noCase)
{
    if (Rank(left.Type) != Rank(right.Type))
        return Order(Rank(left.Type), Rank(right.Type));
    if (left.Type == SQLITE_INTEGER && right.Type == SQLITE_INTEGER)
        return Order(left.Integer, right.Integer);
    const auto number = [](const KeyValue& value) {
        return value.Type == SQLITE_INTEGER ? static_cast<double>(value.Integer) : value.Real;
    };
    if (Rank(left.Type) == 1)
        return Order(number(left), number(right));
    const size_t shorter = std::min(left.Bytes.size(), right.Bytes.size());
    const int common = left.Type == SQLITE_TEXT && noCase
                           ? sqlite3_strnicmp(left.Bytes.data(), right.Bytes.data(), static_cast<int>(shorter))
                           : std::memcmp(left.Bytes.data(), right.Bytes.data(), shorter);
    return common ? Order(common, 0) : Order(left.Bytes.size(), right.Bytes.size());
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

int CompareRows(const std::vector<KeyValue>& left, const std::vector<KeyValue>& right, const QList<KeyColumn>& columns)
{
    for (size_t column = 0; column < left.size(); ++column) {
        if (const int order = Compare(left[column], right[column], columns[column].NoCase))
            return columns[column].Descending ? -order : order;
    }
    return 0;
}

// Where the settings remember the catalogue last found with its indexes in order.
const QString kIndexesInOrderKey = QStringLiteral("CatalogueIndexesInOrder");

// Tells a changed file from the one remembered.
QString FileStamp(const QString& path)
{
    const QFileInfo file(path);
    return QString("%1 %2 %3")
        .arg(file.size())
        .arg(file.lastModified().toMSecsSinceEpoch())
        .arg(file.absoluteFilePath());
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

    void ReadInEarlierOrder() { InstallEarlierNoCase(m_handle); }

    // Hands each row of a statement without values to `visit` until it asks for no more.
    Result EachRow(const QString& sql, const std::function<bool(sqlite3_stmt*)>& visit)
    {
        QueryResult failed;
        const std::unique_ptr<Statement> statement = Prepare(sql, failed);
        if (!statement)
            return Failure(failed.Error);
        int step = SQLITE_ROW;
        while ((step = sqlite3_step(statement->Handle())) == SQLITE_ROW && visit(statement->Handle())) {
        }
        return step == SQLITE_ROW || step == SQLITE_DONE ? Result() : Failure(ErrorText());
    }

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

Database::Database(SettingsStore& settings)
    : m_settings(&settings)
{
}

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
        result = PutIndexesInSqliteOrder(path);
    if (!result)
        Close();
    return result;
}

// Earlier copies of the program ordered the indexes of text columns by a NOCASE of their own, in which no other
// program finds every row. Only such a file is changed, and only its indexes. One that cannot be written now is read
// in its own order until an opening can mend it. Reading the indexes takes a while in a large catalogue, so a file
// found in order is not read again until it has changed. A file that cannot be read through tells nothing of its
// order: read in either order it could lose rows, so it is not opened.
Result Database::PutIndexesInSqliteOrder(const QString& path)
{
    if (m_settings && m_settings->Text(kIndexesInOrderKey) == FileStamp(path))
        return {};
    const QueryResult indexes =
        Query("SELECT DISTINCT m.tbl_name, m.name FROM sqlite_master AS m,"
              " pragma_index_xinfo(m.name) AS x"
              " WHERE m.type = 'index' AND x.key AND x.coll = 'NOCASE' COLLATE NOCASE ORDER BY 2");
    if (!indexes)
        return Failure(path + ": " + indexes.Error);
    bool inOrder = true;
    for (const QStringList& index : indexes.Rows) {
        const Expected<bool> ordered = IsInSqliteOrder(index[0], index[1]);
        if (!ordered)
            return Failure(path + ": " + ordered.Error());
        if (!(inOrder = *ordered))
            break;
    }
    if (!inOrder && !Execute("REINDEX NOCASE")) {
        m_connection->ReadInEarlierOrder();
        return {};
    }
    // Written at once, for the copies that start beside this one.
    if (m_settings) {
        m_settings->SetText(kIndexesInOrderKey, FileStamp(path));
        m_settings->Sync();
    }
    return {};
}

// Read in its own order, an index that another order wrote has a row that SQLite puts before the one ahead of it, in
// any of its columns.
Expected<bool> Database::IsInSqliteOrder(const QString& table, const QString& index)
{
    const QueryResult keys =
        Query("SELECT name, upper(coll), desc FROM pragma_index_xinfo(?) WHERE key ORDER BY seqno", {index});
    if (!keys)
        return Failure(keys.Error);
    QList<KeyColumn> columns;
    QStringList names;
    QStringList order;
    for (const QStringList& key : keys.Rows) {
        // No earlier copy wrote an index of expressions or of other collations.
        if (key[0].isNull() || (key[1] != u"NOCASE" && key[1] != u"BINARY"))
            return true;
        columns.append({key[1] == u"NOCASE", key[2] == u"1"});
        names.append(QuotedIdentifier(key[0]));
        order.append(names.last() + " COLLATE " + key[1] + (columns.last().Descending ? " DESC" : ""));
    }

    std::vector<KeyValue> previous(columns.size());
    std::vector<KeyValue> current(columns.size());
    bool first = true;
    bool inOrder = true;
    const Result read = m_connection->EachRow(
        QString("SELECT %1 FROM %2 INDEXED BY %3 ORDER BY %4")
            .arg(names.join(", "), QuotedIdentifier(table), QuotedIdentifier(index), order.join(", ")),
        [&](sqlite3_stmt* row) {
            for (int column = 0; column < static_cast<int>(current.size()); ++column)
                current[column].Read(row, column);
            inOrder = first || CompareRows(previous, current, columns) <= 0;
            first = false;
            std::swap(previous, current);
            return inOrder;
        });
    if (!read)
        return Failure(read.Error());
    return inOrder;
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
