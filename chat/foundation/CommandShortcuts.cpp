/*
 * Turns a typed command into IRC lines by expanding shortcuts, which may name one another. Expand
 * splits a shortcut's text at the slashes and either descends into a nested shortcut or hands the
 * part to LineFor, which lets Substitute fill in each word. Nested shortcuts see the same
 * arguments and channel as the outermost one.
 */
#include "chat/foundation/CommandShortcuts.h"

#include <QStringList>

namespace chat {
namespace {

constexpr auto kVariablePrompt = "Exter Varible";

struct Expansion {
    /// A copy, since the options may be applied while a question is open.
    ShortcutMap Shortcuts;
    QStringList Arguments;
    QString Channel;
    AskVariable Ask;

    // `enclosing` is passed by value, so it holds only the path down to this shortcut. With a =
    // "b/b", b is expanded twice; if b in turn names a, that part is dropped.
    QString Expand(const QString& name, QStringList enclosing) const
    {
        enclosing << name;
        QString lines;
        for (const QString& part : Shortcuts.Value(name).split(u'/', Qt::SkipEmptyParts)) {
            const QString nested = part.trimmed();
            if (!Shortcuts.Contains(nested))
                lines += LineFor(part);
            else if (!enclosing.contains(nested))
                lines += Expand(nested, enclosing);
        }
        return lines;
    }

    QString LineFor(const QString& part) const
    {
        QStringList words;
        for (const QString& word : part.split(u' '))
            words << Substitute(word);
        // Only the command word is raised, after its substitution: "join #x" becomes "JOIN #x".
        // Splitting yields at least one word, so there is always a first.
        words.first() = words.first().toUpper();
        return words.join(u' ') + "\r\n";
    }

    QString Substitute(const QString& word) const
    {
        if (word.compare("<C>", Qt::CaseInsensitive) == 0)
            return Channel;
        const qsizetype dollar = word.indexOf(u'$');
        if (dollar < 0)
            return word;

        const QString variable = word.sliced(dollar + 1);
        if (variable == "?")
            return word.first(dollar) + Ask(kVariablePrompt);
        const int number = variable.toInt();
        // With the arguments "red blue", "x$2" gives "xblue", while "$5" and "$abc" stay as they
        // are, the latter because toInt gives 0.
        return number >= 1 && number <= Arguments.size() ? word.first(dollar) + Arguments[number - 1] : word;
    }
};

} // namespace

QString ExpandCommandShortcut(const ShortcutMap& shortcuts, const QString& command, const QString& arguments,
                              const QString& channel, const AskVariable& ask)
{
    if (!shortcuts.Contains(command.trimmed()))
        return command + u' ' + arguments;
    const Expansion expansion{shortcuts, arguments.isEmpty() ? QStringList() : arguments.split(u' '), channel, ask};
    return expansion.Expand(command.trimmed(), {});
}

} // namespace chat
