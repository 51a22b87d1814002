/*
 * Reads the online edition's binary decks, builds such a deck for one card, and parses the text
 * lists that give the ids a title and a set. IsZarvicDecFile decides on the format by the main
 * deck's count, and ReadZarvicDecFile then walks the sections with one shared offset. Sizes are
 * checked before the reads, so a file cut short within its sections yields nothing.
 */
#include "game/decks/files/ZarvicDecFile.h"

#include "platform/Ansi.h"
#include "platform/Files.h"

#include <QStringList>
#include <QtEndian>

namespace game {
namespace {

// The file is: a header, the main deck, the sideboard, a gap, the name, a trailer.
// A deck section is a count and that many entries, each beginning with a card id.
constexpr qsizetype kHeaderSize = 8;
constexpr qsizetype kCountSize = 4;
constexpr qsizetype kEntrySize = 16;
constexpr qsizetype kGapSize = 8;
constexpr qsizetype kCharacterSize = 4;
constexpr qsizetype kTrailerSize = 8;

// Nothing but a plausible size of the main deck tells this format from a text.
constexpr quint32 kFewestCards = 2;
constexpr quint32 kMostCards = 255;

constexpr char kFormatMark = 6;
constexpr qsizetype kCopiesInEntry = 8;

// On success offset stands just past the section, ready for the next one: 3 entries move it by 4 +
// 48 bytes.
std::optional<QList<int>> ReadSection(const QByteArray& bytes, qsizetype& offset)
{
    if (offset + kCountSize > bytes.size())
        return std::nullopt;
    // IsZarvicDecFile has held the main deck's count to 255, so its low byte is the whole count.
    const int count = static_cast<quint8>(bytes[offset]);
    offset += kCountSize;
    if (offset + count * kEntrySize > bytes.size())
        return std::nullopt;

    QList<int> ids;
    for (int entry = 0; entry < count; ++entry, offset += kEntrySize)
        ids.append(qFromLittleEndian<qint32>(bytes.constData() + offset));
    return ids;
}

} // namespace

bool IsZarvicDecFile(const QByteArray& bytes)
{
    if (bytes.size() < kHeaderSize + kCountSize)
        return false;
    // Four bytes of plain text make a far larger number: "Fore" reads as 0x65726F46.
    const quint32 count = qFromLittleEndian<quint32>(bytes.constData() + kHeaderSize);
    return count >= kFewestCards && count <= kMostCards;
}

std::optional<ZarvicDecFile> ReadZarvicDecFile(const QByteArray& bytes)
{
    if (!IsZarvicDecFile(bytes))
        return std::nullopt;
    qsizetype offset = kHeaderSize;
    const auto mainDeck = ReadSection(bytes, offset);
    const auto sideboard = mainDeck ? ReadSection(bytes, offset) : std::nullopt;
    // The smallest file that passes has 64 bytes: 12 up to the entries, 32 for two cards, 4 for
    // the sideboard's count, 8 for the gap and 8 for the trailer.
    if (!sideboard || offset + kGapSize + kTrailerSize > bytes.size())
        return std::nullopt;

    QByteArray name;
    for (offset += kGapSize; offset < bytes.size() - kTrailerSize; offset += kCharacterSize)
        name.append(bytes[offset]);
    return ZarvicDecFile{*mainDeck, *sideboard, FromAnsi(name).remove(QChar::Null)};
}

QByteArray UnknownCardDeck(int onlineId, const QString& path)
{
    constexpr qsizetype entry = kHeaderSize + kCountSize;
    // These 40 bytes hold the id at 12, the copies at 20, a sideboard count of zero at 28 and the
    // gap from 32. The name follows from 40 on, four bytes to a character.
    QByteArray bytes(entry + kEntrySize + kCountSize + kGapSize, '\0');
    bytes[0] = kFormatMark;
    bytes[kHeaderSize] = 1;
    qToLittleEndian<qint32>(onlineId, bytes.data() + entry);
    bytes[entry + kCopiesInEntry] = 1;
    for (const char character : ToAnsi(QString(path).replace('\\', '/')))
        bytes.append(character).append(kCharacterSize - 1, '\0');
    return bytes.append(kTrailerSize, '\0');
}

// 1201,"Title",0,0,KEY
OnlineCardMap ReadOnlineCardMap(const QByteArray& bytes)
{
    constexpr int kSetKeyField = 4;
    OnlineCardMap cards;
    for (const QString& line : SplitLines(FromAnsi(bytes))) {
        const QString title = line.section('"', 1, 1);
        // The quoted title is cut out before the split, so commas in it do not shift the fields:
        // the sample line leaves 1201,,0,0,KEY with the key at index 4.
        const QStringList fields = (line.section('"', 0, 0) + line.section('"', 2)).split(',');
        bool isNumber = false;
        const int id = fields.first().toInt(&isNumber);
        if (line.count('"') >= 2 && !title.isEmpty() && isNumber && !cards.contains(id))
            cards.insert(id, {title, fields.value(kSetKeyField)});
    }
    return cards;
}

// KEY,Name of the set
QHash<QString, QString> ReadOnlineSetMap(const QByteArray& bytes)
{
    QHash<QString, QString> sets;
    for (const QString& line : SplitLines(FromAnsi(bytes))) {
        const QStringList fields = line.split(',');
        if (fields.size() > 1 && !sets.contains(fields[0]))
            sets.insert(fields[0], fields[1]);
    }
    return sets;
}

} // namespace game
