/*
 * Splits a script line into actions and collects the known keywords among them. RunScriptLine
 * chains both steps for one line and drops the result.
 */
#include "chat/foundation/modScripting.h"

namespace chat {
namespace {

constexpr auto kTagMarker = "|<TAG>";

const QStringList kKeywords = {"DES",   "MENUITEM", "MENUITEMTREE", "MENUSUBITEM", "FORM",     "FBEGIN",
                               "FEND",  "TEXTBOX",  "COMBOBOX",     "LISTBOX",     "CHECKBOX", "ITEMS",
                               "LABEL", "TIMER",    "COMMAND",      "TAG",         "SEND",     "SET",
                               "GET",   "SAVE",     "CONFIRM",      "IF",          "SHOW"};

QString KeywordOf(const QString& action)
{
    // Takes the part before the first '>' and drops its leading character: "!DES>text" gives
    // "DES".
    return action.section(u'>', 0, 0).mid(1);
}

} // namespace

clsScriptLine ParseScriptLine(const QString& line)
{
    const qsizetype marker = line.indexOf(kTagMarker);
    clsScriptLine parsed;
    // Without a marker, left(-1) returns the whole line. With one, the rest stays a single action,
    // so a '|' inside it does not split: "!DES>a|<TAG>b|c" gives "!DES>a" and "|<TAG>b|c".
    for (const QString& action : line.left(marker).split(u'|'))
        parsed.Add(action);
    if (marker >= 0)
        parsed.Add(line.sliced(marker));
    parsed.kelmFunction = KeywordOf(parsed.Actions(0));
    return parsed;
}

QStringList ExecuteScript(const QList<clsScriptLine>& script)
{
    QStringList recognised;
    for (const clsScriptLine& line : script) {
        for (int number = line.actLbound(); number <= line.actUbound(); ++number) {
            // The comparison is case-sensitive; an unknown keyword is passed over.
            if (const QString keyword = KeywordOf(line.Actions(number)); kKeywords.contains(keyword))
                recognised << keyword;
        }
    }
    return recognised;
}

void RunScriptLine(const QString& line)
{
    if (!line.isEmpty())
        ExecuteScript({ParseScriptLine(line)});
}

} // namespace chat
