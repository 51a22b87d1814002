#include "game/decks/files/TextDeckList.h"

#include "platform/Ansi.h"

#include <cmath>
#include <optional>

namespace game {
namespace {

// A table has no more card numbers than this.
constexpr int kMostCopies = 32767;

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
    const QStringList lines = FromAnsi(bytes).replace("\r\n", "\n").split('\n');
    const QString nameLabel = "//NAME:";
    TextDeckList list;
    if (lines.first().startsWith(nameLabel, Qt::CaseInsensitive))
        list.Title = lines.first().mid(nameLabel.size()).trimmed();

    for (const QString& line : lines) {
        const QStringList words = line.split(' ', Qt::SkipEmptyParts);
        if (line.trimmed().isEmpty() || line.contains("//"))
            continue;
        if (const auto entry = ReadEntry(words))
            list.Entries.append(*entry);
        else
            list.BadLines.append(words.join(' '));
    }
    return list;
}

} // namespace game
