#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

namespace game {

/// A deck file of the online edition: one online card id for each copy.
struct ZarvicDecFile {
    QList<int> MainDeck;
    QList<int> Sideboard;
    QString Name;
};

bool IsZarvicDecFile(const QByteArray& bytes);
/// Nothing when the bytes are in another format or end before the entries that they count.
std::optional<ZarvicDecFile> ReadZarvicDecFile(const QByteArray& bytes);
/// A deck of this one card, named after its own path, that the online client can open to tell what the card is.
QByteArray UnknownCardDeck(int onlineId, const QString& path);

struct CardMapEntry {
    QString Title;
    QString SetKey;
};

/// The online client's lists. Of two lines with one key the first holds.
using OnlineCardMap = QHash<int, CardMapEntry>;
OnlineCardMap ReadOnlineCardMap(const QByteArray& bytes);
QHash<QString, QString> ReadOnlineSetMap(const QByteArray& bytes);

} // namespace game
