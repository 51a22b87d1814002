#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

namespace game {

/// One statement of a patch with the directives that stood before it.
struct PatchStatement {
    QString Caption; // Names the statement when it fails.
    QString Sql;
    bool Quiet = true;
    bool NoCheck = false; // Runs even when the catalogue has the patch already.
    bool Skip = false;
    bool Var = false; // The columns of its result become variables.
};

/// A database patch: a header line with the version, then statements between lines that hold only ";".
struct PatchScript {
    QString Version;
    QList<PatchStatement> Statements;
};

/// Nothing when the first line is not the header of a patch.
std::optional<PatchScript> ParsePatchScript(const QByteArray& bytes);

using PatchVariables = QHash<QString, QString>;

/// Fills in every {VAR:name} so that it can stand inside an SQL literal. Stops at a name that is not defined
/// and returns it.
std::optional<QString> ExpandPatchVariables(QString& sql, const PatchVariables& variables);

} // namespace game
