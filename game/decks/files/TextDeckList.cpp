/*
 * Reads a text deck list line by line into entries and bad lines. ReadEntry judges a single line,
 * and ReadTextDeckList keeps the running total that limits the whole list. Blank lines and those
 * containing "//" anywhere, the title line among them, count as neither.
 */
#include "game/decks/files/TextDeckList.h"

#include "platform/Ansi.h"
#include "platform/Files.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace game {
namespace {

// A table has no more card numbers than this.
constexpr int kMostCopies = 32767;
// Each copy becomes a row, so a few short lines could otherwise ask for millions.
constexpr int kMostCopiesInList = 100000;

std::optional<TextDeckList::Entry> ReadEntry(QStringList words)
{
    const bool sideboard = words.first().compare("SB:", Qt::CaseInsensitive) == 0;
    if (sideboard)
        words.removeFirst();
    if (words.size() < 2)
        return std::nullopt;

    bool isNumber = false;
    const double copies = std::trunc(words.takeFirst().toDouble(&isNumber));
    if (!isNumber || !std::isfinite(copies) || copies > kMostCopies)
        return std::nullopt;
    return TextDeckList::Entry{static_cast<int>(std::max(copies, 0.0)), words.join(' '), sideboard};
}

} // namespace

TextDeckList ReadTextDeckList(const QByteArray& bytes)
{
    const QStringList lines = SplitLines(FromAnsi(bytes));
    const QString nameLabel = "//NAME:";
    TextDeckList list;
    if (lines.value(0).startsWith(nameLabel, Qt::CaseInsensitive))
        list.Title = lines.first().mid(nameLabel.size()).trimmed();

    int room = kMostCopiesInList;
    for (const QString& line : lines) {
        if (line.trimmed().isEmpty() || line.contains("//"))
            continue;
        const QStringList words = line.split(' ', Qt::SkipEmptyParts);
        // An entry too large for the remaining room is refused whole, yet a later, smaller one may
        // still fit: after three lines of 32767, 1699 copies remain.
        if (const auto entry = ReadEntry(words); entry && entry->Copies <= room) {
            list.Entries.append(*entry);
            room -= entry->Copies;
        } else {
            list.BadLines.append(words.join(' '));
        }
    }
    return list;
}

} // namespace game
