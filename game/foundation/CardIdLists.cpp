/*
 * Parses tab-separated id lists into maps. ParseList splits the lines and settles the ids, and
 * each public function hands it a reader for the remaining fields.
 */
#include "game/foundation/CardIdLists.h"

#include "platform/TextFields.h"

#include <QList>
#include <QStringView>

#include <optional>

namespace game {
namespace {

/// An entry reads no more.
using Fields = LeadingFields<3>;

std::optional<int> ReadId(QStringView field)
{
    bool isNumber = false;
    const int id = field.trimmed().toInt(&isNumber);
    return isNumber ? std::optional(id) : std::nullopt;
}

template <typename Entry>
QMap<int, Entry> ParseList(QStringView text, std::optional<Entry> (*readEntry)(const Fields&))
{
    QMap<int, Entry> entries;
    for (qsizetype start = 0, end = text.indexOf(u'\n'); end >= 0; start = end + 1, end = text.indexOf(u'\n', start)) {
        const QStringView line = text.sliced(start, end - start);
        const Fields fields(line.chopped(line.endsWith(u'\r') ? 1 : 0), u'\t');
        const std::optional<int> id = ReadId(fields[0]);
        // The first entry with an id wins, but only a readable one claims it: a malformed line
        // leaves its id free for a later line.
        if (!id || entries.contains(*id))
            continue;
        if (const std::optional<Entry> entry = readEntry(fields))
            entries.insert(*id, *entry);
    }
    return entries;
}

std::optional<QString> ReadSet(const Fields& fields)
{
    return fields.Count() < 2 ? std::nullopt : std::optional(fields[1].toString());
}

std::optional<ListedCard> ReadCard(const Fields& fields)
{
    if (fields.Count() < 3)
        return std::nullopt;
    // A second field that is wholly a number marks the order with the set id first: 7, 3, Forest
    // and 7, Forest, 3 both give set 3.
    if (const std::optional<int> set = ReadId(fields[1]))
        return ListedCard{*set, fields[2].toString()};
    // A set id that is no number becomes 0 here, and the card is kept.
    return ListedCard{ReadId(fields[2]).value_or(0), fields[1].toString()};
}

} // namespace

QMap<int, QString> ParseSetIds(const QString& text)
{
    return ParseList(text, &ReadSet);
}

QMap<int, ListedCard> ParseCardIds(const QString& text)
{
    return ParseList(text, &ReadCard);
}

} // namespace game
