#pragma once

#include "platform/Result.h"

#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

class SettingsStore;

namespace game {

// What a statement gave. Every value is text, and NULL is the null string.
struct QueryResult {
    QString Error; // Empty when the statement ran.
    QStringList Columns;
    QList<QStringList> Rows;
    int Affected = 0;
    int InsertedId = 0;

    explicit operator bool() const { return Error.isEmpty(); }

    // Empty or 0 outside the result.
    QString Text(qsizetype row = 0, qsizetype column = 0) const { return Rows.value(row).value(column); }
    int Number(qsizetype row = 0, qsizetype column = 0) const { return Text(row, column).toInt(); }
};

// The connection to the card catalogue. Texts compare, sort and match without regard to case.
// `values` fill the statement's "?" in order; QVariant() is NULL.
class Database {
public:
    Database();
    // Remembers there, outside the file, the catalogue it last found in order, so as not to check it again unchanged.
    explicit Database(SettingsStore& settings);
    ~Database();
    Q_DISABLE_COPY_MOVE(Database)

    // Opens mystral.mdb in the folder, or the working copy of one that is an Access file. Creates nothing on failure.
    Result Open(const QString& catalogueFolder, const QString& programFolder);
    // Opens an SQLite catalogue by its own path.
    Result OpenFile(const QString& path);
    void Close();
    bool IsOpen() const { return m_connection != nullptr; }

    QueryResult Query(const QString& sql, const QVariantList& values = {});
    Result Execute(const QString& sql, const QVariantList& values = {});

    // The first column of the first row, of the last row, of all rows. A failure looks like no row: use Query where
    // the difference matters.
    QString DbLookup(const QString& sql, const QVariantList& values = {});
    QString DbLookupLast(const QString& sql, const QVariantList& values = {});
    QStringList DbLookupColumn(const QString& sql, const QVariantList& values = {});
    // The first row by column name.
    std::optional<QVariantMap> DbLookupRow(const QString& sql, const QVariantList& values = {});

    // Keeps all that `work` changes, or nothing when it fails. Transactions nest. Open no dialog inside one: other
    // programs wait for the file meanwhile.
    Result Transaction(const std::function<Result()>& work);

    // The same in steps. Each Begin that succeeds needs one Commit or Rollback; a failed Commit has rolled back.
    Result Begin();
    Result Commit();
    void Rollback();

private:
    Result PutIndexesInSqliteOrder(const QString& path);
    Expected<bool> IsInSqliteOrder(const QString& table, const QString& index);
    class Connection;

    SettingsStore* m_settings = nullptr;
    std::unique_ptr<Connection> m_connection;
    QList<bool> m_levelIsSavepoint;
};

QString SqlQuote(const QString& text);
// Matches the words of `text` in their order, with anything around them.
QString SqlLikePattern(const QString& text);

} // namespace game
