/*
 * Shows the players' pictures and passes them on as IMAGE records with the ID AVATAR. Files are
 * the source for sending: AvatarRecord reads the one that PathOf names, and Receive stores a
 * picture there after checking and showing it. On the host, Forward runs Receive first and
 * broadcasts nothing that it refuses, while SendAllAvatars gives one connection the pictures of
 * the others.
 */
#include "game/net/seats/Avatars.h"

#include "game/foundation/Startup.h"
#include "game/net/Network.h"
#include "game/table/Table.h"
#include "platform/Ansi.h"
#include "platform/Files.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QImageReader>

namespace game {
namespace {

constexpr qsizetype kLargestAvatar = 10240;
/// A small file can hold a huge picture.
constexpr int kLongestSide = 2048;
const QString kOwnAvatar = "Avatar";

Record ImageRecord(int seat, const QString& data)
{
    return Record("IMAGE").Add("I", seat).Add("ID", "AVATAR").Add("DATA", data);
}

QImage Decode(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    // The size is asked for before the pixels are decoded, so an oversized picture costs little.
    // 2048 by 100 passes; 2049 by 1 gives a null image.
    const QSize size = reader.size();
    return std::max(size.width(), size.height()) <= kLongestSide ? reader.read() : QImage();
}

} // namespace

bool IsAvatar(const Record& record)
{
    // Card pictures travel as IMAGE too, but with a number as their ID.
    return record.Text("ID") == u"AVATAR";
}

Avatars::Avatars(const SessionContext& context)
    : m_context(context)
    , m_startup(context.Startup)
{
}

void Avatars::ShowOwnAvatar()
{
    clsPlayer* own = m_startup.Players[m_startup.LocalPlayerIndex];
    if (!own)
        return;
    // A file that cannot be read gives empty bytes and so a null picture.
    own->Picture = QImage::fromData(ReadFile(PathOf(*own)).ValueOr({}));
    m_context.Table.NotifySeatChanged(own->GetIndex());
    if (const std::optional<Record> record = AvatarRecord(*own); record && AreExchanged())
        m_context.Net.Relay(*record);
}

void Avatars::SendAllAvatars(int socket)
{
    if (!AreExchanged())
        return;
    for (const clsPlayer* player : m_startup.Players.Occupied()) {
        if (const std::optional<Record> record = AvatarRecord(*player); record && player->tcpClient != socket)
            m_context.Net.Answer(socket, *record);
    }
}

Result Avatars::Forward(int socket, const Record& record)
{
    const int seat = m_context.Net.GetClientIndex(socket);
    if (seat < 0 || record.Number("I", -1) != seat)
        return kNotAllowed;
    if (const Result received = Receive(record); !received)
        return received;
    // Rebuilt from the checked seat and the data, so no other field of the sender's record is
    // passed on.
    m_context.Net.tcpServer.Broadcast(ImageRecord(seat, record.Text("DATA")), Server::Pace::AtOnce, socket);
    return {};
}

Result Avatars::Receive(const Record& record)
{
    clsPlayer* player = m_startup.Players[record.Number("I", -1)];
    // A seat that is controlled here has its own picture file, which no record may replace.
    if (!player || m_context.Table.HasControl(player->GetIndex()))
        return kBadSeat;
    const QByteArray bytes = ToAnsi(record.Text("DATA"));
    if (bytes.size() > kLargestAvatar)
        return kBadRecord;
    // Empty data is what AvatarRecord sends for a file over the limit, so it is no error and
    // leaves the present picture alone.
    if (bytes.isEmpty() || !m_startup.Options.AvatarsEnabled)
        return {};

    const QImage picture = Decode(bytes);
    if (picture.isNull())
        return kBadRecord;
    player->Picture = picture;
    m_context.Table.NotifySeatChanged(player->GetIndex());

    // The picture is on show already, so a failure to store it is only logged.
    if (const Result stored = Store(PathOf(*player), bytes); !stored)
        m_startup.WriteLog("Avatar not stored: " + stored.Error());
    ForgetOldestAvatars();
    return {};
}

// A picture that we have already is only marked as recent.
Result Avatars::Store(const QString& path, const QByteArray& bytes) const
{
    if (ReadFile(path).ValueOr({}) != bytes)
        return WriteFile(path, bytes);
    // setFileTime needs an open file, and Append opens it for writing without emptying it.
    // ForgetOldestAvatars goes by this time.
    QFile file(path);
    if (!file.open(QIODevice::Append) || !file.setFileTime(QDateTime::currentDateTime(), QFile::FileModificationTime))
        return Failure(file.errorString());
    return {};
}

// A public server meets new names all the time, and would keep each of their pictures for ever.
void Avatars::ForgetOldestAvatars() const
{
    const QStringList kept = {kOwnAvatar + ".jpg", SafeFileName(m_startup.Options.PlayerName) + ".jpg"};
    // QDir::Time puts the newest first, so mid() below yields the files beyond the newest
    // kKeptAvatars. The local user's own files are taken out before that and do not count.
    QFileInfoList received = QDir(m_startup.Folder.File("Avatars")).entryInfoList({"*.jpg"}, QDir::Files, QDir::Time);
    received.removeIf([&](const QFileInfo& file) { return kept.contains(file.fileName(), Qt::CaseInsensitive); });
    for (const QFileInfo& file : received.mid(kKeptAvatars))
        QFile::remove(file.filePath());
}

bool Avatars::AreExchanged() const
{
    return m_startup.Options.AvatarsEnabled && m_startup.FeatureFlags[Feature::kAvatars];
}

QString Avatars::PathOf(const clsPlayer& player) const
{
    QString name = kOwnAvatar;
    if (!m_context.Table.HasControl(player.GetIndex())) {
        name = SafeFileName(player.Name);
        // A player named "avatar" gets avatar_.jpg, so that their picture cannot overwrite the
        // local user's, even where file names ignore case.
        if (name.compare(kOwnAvatar, Qt::CaseInsensitive) == 0)
            name += u'_';
    }
    return m_startup.Folder.File("Avatars/" + name + ".jpg");
}

std::optional<Record> Avatars::AvatarRecord(const clsPlayer& player) const
{
    const Expected<QByteArray> bytes = ReadFile(PathOf(player));
    if (!bytes)
        return std::nullopt;
    return ImageRecord(player.GetIndex(), bytes->size() <= kLargestAvatar ? FromAnsi(*bytes) : QString());
}

} // namespace game
