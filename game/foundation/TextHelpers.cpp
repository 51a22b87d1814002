/*
 * Trims, splits and words short texts; no function here keeps state between calls. The trimmers
 * narrow a view of the caller's string and copy just the final slice, while NextToken consumes its
 * argument, so repeated calls walk through a line word by word.
 */
#include "game/foundation/TextHelpers.h"

#include "platform/Numbers.h"

#include <QHash>
#include <QStringList>

#include <algorithm>

namespace game {
namespace {

QStringView TrimEnd(QStringView text, QStringView characters)
{
    while (!text.isEmpty() && characters.contains(text.last()))
        text.chop(1);
    return text;
}

QStringView Trim(QStringView text, QStringView characters)
{
    while (!text.isEmpty() && characters.contains(text.first()))
        text = text.mid(1);
    return TrimEnd(text, characters);
}

// Removes and returns the text before the first `end`, which goes too.
QString TakeUpTo(QString& text, QChar end)
{
    const qsizetype at = text.indexOf(end);
    const QString taken = at < 0 ? text : text.left(at);
    // Without `end` the whole text is taken, and remove stops at the end of the string despite the
    // extra one, which leaves it empty.
    text.remove(0, taken.size() + 1);
    return taken;
}

} // namespace

QString TrimBlanks(const QString& text)
{
    return Trim(text, u" ").toString();
}

QString TrimLineBreaks(const QString& text)
{
    return Trim(Trim(text, u" "), u"\r\n").toString();
}

QString TrimTrailingWhitespace(const QString& text)
{
    return TrimEnd(text, u"\r\n\t ").toString();
}

QString LfToCrLf(const QString& text)
{
    // Existing pairs shrink to a single LF first, or their LF would gain a second CR.
    return QString(text).replace("\r\n", "\n").replace("\n", "\r\n");
}

QString NextToken(QString& text)
{
    text = TrimBlanks(text);
    if (!text.startsWith('"') && !text.startsWith('\''))
        return TakeUpTo(text, ' ');

    const QChar quote = text.front();
    text.remove(0, 1);
    QString word = TakeUpTo(text, quote);
    // A quote directly after the closing one belongs to the word: 'it''s' x yields it's and leaves
    // " x" for the next call.
    while (text.startsWith(quote)) {
        text.remove(0, 1);
        word += quote + TakeUpTo(text, quote);
    }
    return word;
}

int CompareVersions(const QString& a, const QString& b)
{
    const auto numbersOf = [](const QString& version) {
        QList<double> numbers;
        // Splitting an empty text would still give one part; with none, an empty version sorts
        // below the others.
        if (!version.isEmpty()) {
            for (const QString& part : version.split('.'))
                numbers.append(LeadingNumber(part));
        }
        return numbers;
    };
    const QList<double> left = numbersOf(a);
    const QList<double> right = numbersOf(b);
    if (left == right)
        return 0;
    return left < right ? -1 : 1;
}

QString GetColorName(const QString& code)
{
    static const QHash<QString, QString> kNames = {
        {"B", "Black"}, {"U", "Blue"},       {"G", "Green"},     {"R", "Red"},
        {"W", "White"}, {"Z", "Multicolor"}, {"X", "Colorless"},
    };
    return kNames.value(code, code);
}

QString Possessive(const QString& name)
{
    return name + (name.endsWith('s') ? "'" : "'s");
}

QString Pronoun(bool male)
{
    return male ? "his" : "her";
}

} // namespace game
