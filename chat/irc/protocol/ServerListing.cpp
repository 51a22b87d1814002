/*
 * Packs game server entries into texts of limited size and reads them back from their fields.
 * Nothing is escaped on the way, so a ":" inside a field would shift all that follow it;
 * FitsListField tells which texts can travel.
 */
#include "chat/irc/protocol/ServerListing.h"

#include "chat/irc/protocol/MessageSplitter.h"
#include "platform/Numbers.h"

#include <QRegularExpression>

#include <algorithm>
#include <optional>

namespace chat {

namespace {

// The order must match the one in EntryText.
enum Field { kHost, kPorts, kPlayers, kSpectators, kPassword, kAdminPassword, kFieldCount };

bool IsPort(const QString& text)
{
    const quint16 port = text.toUShort();
    // Text that is no number, or is above 65535, converts to 0. Comparing the spelling also
    // refuses "080" and "+80".
    return port != 0 && text == QString::number(port);
}

QString EntryText(const ListEntry& entry)
{
    const QStringList fields = {
        entry.Host,     entry.Port,         QString::number(entry.Players), QString::number(entry.Spectators),
        entry.Password, entry.AdminPassword};
    return u':' + fields.join(u':');
}

QList<ListEntry> ReadEntry(const QStringList& fields)
{
    const std::optional<int> players = ParseInt16(fields[kPlayers]);
    const std::optional<int> spectators = ParseInt16(fields[kSpectators]);
    if (!IsPlainHost(fields[kHost]) || !players || !spectators)
        return {};

    // The ports "80,x,81" give two entries that differ in port alone.
    QList<ListEntry> entries;
    for (const QString& port : fields[kPorts].split(u',')) {
        // A server whose users were never listed travels with -1 spectators.
        if (IsPort(port)) {
            entries.append({fields[kHost], port, std::max(*players, 0), std::max(*spectators, 0), fields[kPassword],
                            fields[kAdminPassword]});
        }
    }
    return entries;
}

} // namespace

bool IsPlainHost(const QString& host)
{
    // Unlike "$", "\z" does not match before a final line feed.
    static const QRegularExpression form(R"(\A[A-Za-z0-9][A-Za-z0-9._-]{0,252}\z)");
    return form.match(host).hasMatch();
}

bool FitsListField(const QString& text)
{
    // Control characters are refused along with the blank; an empty text passes.
    return std::none_of(text.begin(), text.end(),
                        [](QChar character) { return character == u':' || character <= u' '; });
}

QStringList WriteListEntries(const QList<ListEntry>& entries, qsizetype room)
{
    // Starting with one empty text keeps last() valid, and means that no entries give one empty
    // text.
    QStringList texts = {QString()};
    for (const ListEntry& entry : entries) {
        const QString text = EntryText(entry);
        if (!texts.last().isEmpty() && Utf8Size(texts.last()) + Utf8Size(text) > room)
            texts.append(QString());
        texts.last() += text;
    }
    return texts;
}

QList<ListEntry> ReadListEntries(const QStringList& fields)
{
    QList<ListEntry> entries;
    // Fields left over after the last full six are ignored, and an empty host ends the reading.
    // The first field must be a host: a written text begins with ":", so splitting it whole puts
    // an empty field in front.
    for (qsizetype first = 0; first + kFieldCount <= fields.size() && !fields[first].isEmpty(); first += kFieldCount)
        entries += ReadEntry(fields.sliced(first, kFieldCount));
    return entries;
}

} // namespace chat
