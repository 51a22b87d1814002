/*
 * Builds comparison keys that reduce a text to plain lower-case letters, and compares two texts by
 * them. AppendReadingKey does the folding and adds to whatever the key already holds, so a caller
 * can join several texts into one key. CompareAsRead uses the keys just for texts beyond ASCII.
 */
#include "game/foundation/ReadingOrder.h"

#include <algorithm>
#include <iterator>

namespace game {
namespace {

// Letters of their own that no decomposition takes apart, after case folding.
constexpr std::pair<char32_t, const char*> kSpelledOut[] = {
    {U'æ', "ae"}, {U'œ', "oe"}, {U'ø', "o"},  {U'ß', "ss"}, {U'ð', "d"},
    {U'đ', "d"},  {U'ł', "l"},  {U'þ', "th"}, {U'ı', "i"},
};

bool IsAscii(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar character) { return character.unicode() < 0x80; });
}

int Sign(int difference)
{
    return (difference > 0) - (difference < 0);
}

} // namespace

void AppendReadingKey(QString& key, QStringView text)
{
    // Nearly every title is plain text, and a sort makes a key of every one.
    if (IsAscii(text)) {
        for (const QChar character : text)
            key.append(character.toLower());
        return;
    }
    // Form KD splits "é" into "e" and a combining mark, and the mark is then dropped.
    for (char32_t code : text.toString().normalized(QString::NormalizationForm_KD).toUcs4()) {
        if (QChar::isMark(code))
            continue;
        // Folding has to precede the lookup, since the table lists lower-case letters: "Æ" becomes
        // "æ", then "ae".
        code = QChar::toCaseFolded(code);
        const auto* spelled = std::find_if(std::begin(kSpelledOut), std::end(kSpelledOut),
                                           [code](const auto& letter) { return letter.first == code; });
        if (spelled != std::end(kSpelledOut))
            key.append(QLatin1String(spelled->second));
        else
            key.append(QString::fromUcs4(&code, 1));
    }
}

QString ReadingKey(QStringView text)
{
    QString key;
    key.reserve(text.size());
    AppendReadingKey(key, text);
    return key;
}

int CompareAsRead(QStringView a, QStringView b)
{
    const int withoutCase = a.compare(b, Qt::CaseInsensitive);
    // For ASCII the key is mere lower-casing, so the first comparison already gives the order by
    // key.
    if (IsAscii(a) && IsAscii(b))
        return Sign(withoutCase);
    // "Æther" and "aether" share a key, so the comparison without case decides: "æ" has the higher
    // code, giving 1.
    const int asRead = ReadingKey(a).compare(ReadingKey(b));
    return Sign(asRead != 0 ? asRead : withoutCase);
}

} // namespace game
