#include "game/dbtools/PatchScript.h"

#include "game/foundation/TextHelpers.h"
#include "platform/Ansi.h"
#include "platform/Files.h"

#include <QStringList>

namespace game {
namespace {

const QString kHeader = "Tavrune database patch v";
const QString kLineEnd = "\r\n";

struct Directive {
    QString Word;
    bool PatchStatement::*Flag;
    bool Value;
};

const Directive kDirectives[] = {
    {"LOG:", &PatchStatement::Quiet, false},      {"QUIET:", &PatchStatement::Quiet, true},
    {"NOCHECK:", &PatchStatement::NoCheck, true}, {"SKIP:", &PatchStatement::Skip, true},
    {"VAR:", &PatchStatement::Var, true},
};

bool TakeDirective(PatchStatement& statement)
{
    for (const Directive& directive : kDirectives) {
        if (statement.Sql.startsWith(directive.Word)) {
            statement.Sql.remove(0, directive.Word.size());
            statement.*directive.Flag = directive.Value;
            return true;
        }
    }
    return false;
}

// A chunk without comment lines goes by the caption of the one before it.
PatchStatement ParseChunk(QStringList lines, const QString& previousCaption)
{
    QStringList comments;
    while (!lines.isEmpty() && lines.first().startsWith("--"))
        comments.append(lines.takeFirst().mid(2));

    PatchStatement statement{comments.isEmpty() ? previousCaption : comments.join(kLineEnd), lines.join(kLineEnd)};
    while (TakeDirective(statement)) {
    }
    statement.Sql = TrimTrailingWhitespace(statement.Sql);
    return statement;
}

} // namespace

std::optional<PatchScript> ParsePatchScript(const QByteArray& bytes)
{
    const QStringList lines = SplitLines(FromAnsi(bytes));
    if (!lines.value(0).startsWith(kHeader))
        return std::nullopt;

    PatchScript script{lines.first().mid(kHeader.size()), {}};
    QString caption = "Automatic database patch";
    for (qsizetype start = 1; start < lines.size();) {
        const qsizetype separator = lines.indexOf(";", start);
        const qsizetype end = separator < 0 ? lines.size() : separator;
        const PatchStatement statement = ParseChunk(lines.mid(start, end - start), caption);
        caption = statement.Caption;
        if (!statement.Sql.isEmpty())
            script.Statements.append(statement);
        start = end + 1;
    }
    return script;
}

std::optional<QString> ExpandPatchVariables(QString& sql, const PatchVariables& variables)
{
    const QString opening = "{VAR:";
    for (qsizetype start = sql.indexOf(opening); start >= 0; start = sql.indexOf(opening, start)) {
        const qsizetype end = sql.indexOf('}', start);
        if (end < 0)
            break;
        const QString name = sql.sliced(start + opening.size(), end - start - opening.size());
        if (!variables.contains(name))
            return name;
        const QString value = variables.value(name).replace('\'', "''");
        sql.replace(start, end + 1 - start, value);
        start += value.size();
    }
    return std::nullopt;
}

} // namespace game
