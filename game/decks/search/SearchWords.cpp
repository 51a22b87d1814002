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

} // namespace

QList<SearchWord> ParseSearchWords(const QString& text)
{
    if (text.isEmpty())
        return {};

    QList<SearchWord> words;
    QString loneMark;
    for (const QString& piece : text.split(u' ')) {
        const QString word = std::exchange(loneMark, {}) + piece;
        const SearchWord::Mark mark = MarkOf(word);
        if (mark == SearchWord::Mark::None)
            words.append({word, mark});
        else if (word.size() == 1)
            loneMark = word;
        else
            words.append({word.mid(1), mark});
    }
    return words;
}

} // namespace game
