/*
 * Turns the bytes of a patch file into statements, and later fills variables into their SQL.
 * ParsePatchScript checks the header, cuts the remaining lines into chunks at the separators and
 * has ParseChunk split each into caption, directives and SQL. The chunks are views into one
 * decoded text, which must outlive them; Joined copies what is kept. ExpandPatchVariables works
 * apart from this, just before a statement runs, because the values come from earlier results.
 */
#include "game/dbtools/PatchScript.h"

#include "platform/Ansi.h"
#include "platform/Files.h"

#include <QList>

#include <algorithm>
#include <span>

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

// Takes one directive off the front, in exactly this spelling, so the caller repeats it until none
// is left. "LOG:VAR:SELECT 1" clears Quiet, sets Var and leaves "SELECT 1". Of LOG and QUIET the
// later one wins.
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

using Lines = std::span<const QStringView>;

/// The lines without their first characters, joined by line ends.
QString Joined(Lines lines, qsizetype skipped = 0)
{
    QString text;
    if (lines.empty())
        return text;
    // Two comment lines "--ab" and "--c" with 2 skipped need 2 + 2 + 1 = 5 characters, for "ab", a
    // line end and "c".
    qsizetype size = qsizetype(lines.size() - 1) * kLineEnd.size();
    for (const QStringView line : lines)
        size += line.size() - skipped;
    text.reserve(size);
    text.append(lines.front().sliced(skipped));
    for (const QStringView line : lines.subspan(1))
        text.append(kLineEnd).append(line.sliced(skipped));
    return text;
}

// A chunk without comment lines goes by the caption of the one before it.
PatchStatement ParseChunk(Lines lines, const QString& previousCaption)
{
    // Only the leading comment lines form the caption; a comment further down stays in the SQL.
    const auto comments = std::ranges::find_if(lines, [](QStringView line) { return !line.startsWith(u"--"); });
    const Lines commentLines = lines.first(std::size_t(comments - lines.begin()));
    PatchStatement statement{commentLines.empty() ? previousCaption : Joined(commentLines, 2),
                             Joined(lines.subspan(commentLines.size()))};
    while (TakeDirective(statement)) {
    }
    // Trailing blanks and line breaks are cut in place, since nothing else holds the text.
    qsizetype size = statement.Sql.size();
    while (size > 0 && QStringView(u"\r\n\t ").contains(statement.Sql[size - 1]))
        --size;
    statement.Sql.truncate(size);
    return statement;
}

} // namespace

std::optional<PatchScript> ParsePatchScript(const QByteArray& bytes)
{
    const QString text = FromAnsi(bytes);
    const QList<QStringView> lines = SplitLineViews(text);
    if (!lines.value(0).startsWith(kHeader))
        return std::nullopt;

    PatchScript script{lines.first().sliced(kHeader.size()).toString(), {}};
    QString caption = "Automatic database patch";
    for (qsizetype start = 1; start < lines.size();) {
        // A separator is a line equal to ";", so a semicolon at the end of an SQL line does not
        // split it.
        const qsizetype separator = lines.indexOf(QStringView(u";"), start);
        const qsizetype end = separator < 0 ? lines.size() : separator;
        PatchStatement statement = ParseChunk(Lines(lines.constData() + start, std::size_t(end - start)), caption);
        // Carried over even from a chunk without SQL, so a chunk of comments alone can name the
        // statements after it.
        caption = statement.Caption;
        if (!statement.Sql.isEmpty())
            script.Statements.append(std::move(statement));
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
        // Quotes are doubled to keep the literal closed: O'Neil goes in as O''Neil.
        const QString value = variables.value(name).replace('\'', "''");
        sql.replace(start, end + 1 - start, value);
        // Continues behind the inserted value, so a "{VAR:" inside a value is not expanded again.
        start += value.size();
    }
    return std::nullopt;
}

} // namespace game
