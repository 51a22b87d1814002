/*
 * Runs the SQL statements of a patch file against the catalogue, in file order. ApplyDatabasePatch
 * reads and parses the file, then gives it to a PatchRun made for that one application, so
 * variables and the error count start empty. Apply decides once whether the patch is due; Run
 * fills in variables and executes a statement; TakeRows keeps result columns as variables for the
 * statements after it. Failures meet in Fail, whose count decides whether the version is recorded
 * and which closing line the history gets.
 */
#include "game/dbtools/DatabasePatch.h"

#include "game/dbtools/DbToolTexts.h"
#include "game/dbtools/OpenTransaction.h"
#include "game/dbtools/PatchScript.h"
#include "game/foundation/Startup.h"
#include "game/foundation/catalogue/CatalogueTexts.h"
#include "game/foundation/catalogue/Problem.h"
#include "platform/Files.h"
#include "platform/Numbers.h"

#include <QDateTime>

namespace game {
namespace {

// One application of a patch, with its variables and its count of errors.
class PatchRun {
public:
    explicit PatchRun(Startup& startup)
        : m_startup(startup)
    {
    }

    void Apply(const PatchScript& script, VersionCheck check)
    {
        // With 12 recorded, a checked patch of version 12 is not due and one of version 13 is.
        // Skip outranks NoCheck in the loop below.
        const bool apply = check == VersionCheck::Off || !IsRecorded(script.Version);
        if (apply)
            Say(m_startup.GetLangText(text::kPatchStarted));
        for (const PatchStatement& statement : script.Statements) {
            if (!statement.Skip && (apply || statement.NoCheck))
                Run(statement);
        }
        // This has to come before RecordVersion, whose row would otherwise land in the patch's own
        // open transaction. An undone transaction counts as an error, so such a patch is not
        // recorded.
        if (UndoOpenTransaction(m_startup.Db))
            Fail(m_startup.GetLangText(text::kTransactionUndone));
        if (!apply)
            return;

        // A patch with errors stays unrecorded, so the next checked run tries it again.
        if (check == VersionCheck::On && m_errors == 0)
            RecordVersion(script.Version);
        Say(m_errors == 0 ? m_startup.GetLangText(text::kPatchApplied)
                          : m_startup.GetLangText(text::kPatchHadErrors, m_errors));
    }

private:
    bool IsRecorded(const QString& version) const
    {
        const QString recorded =
            m_startup.Db.DbLookup("SELECT Description FROM tlkpVersions WHERE Version = 'Tavrune' ORDER BY rowid");
        // A version whose leading number is 0 never counts as recorded.
        return LeadingNumber(version) != 0 && LeadingNumber(recorded) >= LeadingNumber(version);
    }

    void RecordVersion(const QString& version)
    {
        const QVariantList values = {version, QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm:ss")};
        QString sql = "UPDATE tlkpVersions SET Description = ?, [Date] = ? WHERE Version = 'Tavrune'";
        QueryResult result = m_startup.Db.Query(sql, values);
        // No row changed means that the version row does not exist yet. The variable `sql` is
        // reused so that Fail names the statement that really failed.
        if (result && result.Affected == 0) {
            sql = "INSERT INTO tlkpVersions (Version, Description, [Date]) VALUES ('Tavrune', ?, ?)";
            result = m_startup.Db.Query(sql, values);
        }
        if (!result)
            Fail(sql, result.Error);
    }

    // Takes a copy, because the expansion rewrites the SQL in place. A statement with an undefined
    // variable is reported and not executed.
    void Run(PatchStatement statement)
    {
        if (const auto undefined = ExpandPatchVariables(statement.Sql, m_variables))
            return Fail(m_startup.GetLangText(text::kPatchVariableUndefined, *undefined));

        const QueryResult result = m_startup.Db.Query(statement.Sql);
        if (!result)
            Fail(statement.Caption + "\r\n\r\n" + statement.Sql, result.Error);
        else if (statement.Sql.startsWith("SELECT ", Qt::CaseInsensitive))
            TakeRows(statement, result);
        else if (!statement.Quiet && result.Affected != 0)
            Say(m_startup.GetLangText(text::kPatchChangedRecords, result.Affected, statement.Sql));
    }

    void TakeRows(const PatchStatement& statement, const QueryResult& result)
    {
        // Variables are named after the columns and take their values from the last row. This
        // comes before the test for Quiet, since a quiet statement sets them too.
        for (qsizetype column = 0; statement.Var && column < result.Columns.size(); ++column)
            m_variables.insert(result.Columns[column], result.Text(result.Rows.size() - 1, column));
        if (statement.Quiet || result.Rows.isEmpty())
            return;
        Say(result.Columns.join(';'));
        for (const QStringList& row : result.Rows)
            Say(row.join(';'));
    }

    void Say(const QString& line) { m_startup.History.AddText(line); }

    void Fail(const QString& report, const QString& cause = {})
    {
        ++m_errors;
        m_startup.ReportError(report, cause);
    }

    Startup& m_startup;
    PatchVariables m_variables;
    int m_errors = 0;
};

} // namespace

void ApplyDatabasePatch(Startup& startup, const QString& path, VersionCheck check)
{
    const Expected<QByteArray> bytes = ReadFile(path);
    if (!bytes)
        ReportProblem(startup, {text::kFileNotOpened, {path}, bytes.Error()});
    else if (const auto script = ParsePatchScript(*bytes))
        PatchRun(startup).Apply(*script, check);
    else
        ReportProblem(startup, {text::kPatchBadHeader});
}

} // namespace game
