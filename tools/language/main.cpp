// make_language <Language.dat> <source>...: joins the readable sources into the language table.

#include "common/LanguageTable.h"
#include "platform/Files.h"

#include <QCoreApplication>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>

namespace {

// The order counts twice: sources must give their texts in it, and each row of the table holds
// them in it.
const QStringList kLanguages = {"en", "de"};

struct Entry {
    QString Place;
    QStringList Texts;
};

using Entries = QMap<int, Entry>;

QSet<QString> Placeholders(const QString& text)
{
    // The result is a set, so languages may order or repeat their placeholders differently: "<A1>
    // hits <A2>" agrees with "<A2>, <A1>".
    static const QRegularExpression placeholder("<A\\d+>");
    QSet<QString> found;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
        found << match.captured();
    return found;
}

void ReadSource(const QString& path, Entries& entries, QStringList& faults)
{
    // The number is optional: 12 en "Yes" starts a text, and a line with a leading space and de
    // "Ja" continues it. Quotes inside the text are allowed, tabs are not.
    static const QRegularExpression textLine(R"re(^(\d*) +(\w+) "([^\t]*)"$)re");
    const QStringList lines = SplitLines(QString::fromUtf8(ReadFile(path).ValueOr("unreadable")));
    // Zero means that no text has started yet.
    int id = 0;
    for (int index = 0; index < lines.size(); ++index) {
        if (lines[index].isEmpty() || lines[index].startsWith(u'#'))
            continue;
        const QString place = QString("%1:%2").arg(path).arg(index + 1);
        const QRegularExpressionMatch match = textLine.match(lines[index]);
        if (!match.captured(1).isEmpty()) {
            id = match.captured(1).toInt();
            if (entries.contains(id))
                faults << QString("%1: text %2 is also defined at %3").arg(place).arg(id).arg(entries[id].Place);
            entries[id] = {place, {}};
        }
        // The number of texts so far tells which language is due: none means en, one means de.
        // After the last, value() gives an empty string, which no match equals. Testing the id
        // first keeps entries[id] from creating an entry for 0.
        if (match.hasMatch() && id != 0 && match.captured(2) == kLanguages.value(entries[id].Texts.size()))
            entries[id].Texts << match.captured(3);
        else
            faults << place + ": expected the next language and its text in quotes";
    }
}

void CheckComplete(const Entry& entry, QStringList& faults)
{
    if (entry.Texts.size() != kLanguages.size())
        faults << entry.Place + ": a language lacks this text";
    // An entry without texts skips the loop, so first() is not called on an empty list.
    for (const QString& text : entry.Texts) {
        if (Placeholders(text) != Placeholders(entry.Texts.first()))
            faults << entry.Place + ": the languages differ in their placeholders";
    }
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();

    Entries entries;
    QStringList faults;
    for (const QString& path : arguments.mid(2))
        ReadSource(path, entries, faults);

    LanguageFile file;
    // The map is sorted, so rows come in ascending order of id.
    for (const auto& [id, entry] : entries.asKeyValueRange()) {
        CheckComplete(entry, faults);
        file.Rows << QStringList(QString::number(id)) + entry.Texts;
    }
    // All sources are checked before this point, so one run reports every fault, and the table is
    // written only if there is none.
    if (faults.isEmpty()) {
        if (const Result written = WriteFile(arguments.value(1), file.ToBytes()); !written)
            faults << written.Error();
    }
    for (const QString& fault : faults)
        QTextStream(stderr) << fault << '\n';
    return faults.isEmpty() ? 0 : 1;
}
