/*
 * Splits search text into words and turns a leading "+", "-" or "/" into the word's mark.
 */
#include "game/decks/search/SearchWords.h"

#include <QStringList>

#include <utility>

namespace game {
namespace {

SearchWord::Mark MarkOf(const QString& word)
{
    if (word.startsWith(u'+'))
        return SearchWord::Mark::All;
    if (word.startsWith(u'-'))
        return SearchWord::Mark::Not;
    if (word.startsWith(u'/'))
        return SearchWord::Mark::Or;
    return SearchWord::Mark::None;
}

bool IsLoneMark(const QString& piece)
{
    return piece.size() == 1 && MarkOf(piece) != SearchWord::Mark::None;
}

} // namespace

QList<SearchWord> ParseSearchWords(const QString& text)
{
    if (text.isEmpty())
        return {};

    QList<SearchWord> words;
    QString loneMarks;
    for (const QString& piece : text.split(u' ')) {
        // Marks waiting from earlier pieces are put in front of this one, and the first character
        // decides. "+ fly" gives "fly" marked All; "+ - fly" gives "-fly" marked All, since only
        // one character is cut off.
        const QString word = std::exchange(loneMarks, {}) + piece;
        const SearchWord::Mark mark = MarkOf(word);
        if (mark == SearchWord::Mark::None)
            words.append({word, mark});
        else if (piece.isEmpty() || IsLoneMark(piece))
            loneMarks = word;
        else
            words.append({word.mid(1), mark});
    }
    return words;
}

} // namespace game
