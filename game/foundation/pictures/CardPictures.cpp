#include "game/foundation/pictures/CardPictures.h"

#include "game/foundation/Startup.h"
#include "game/foundation/pictures/PictureAddresses.h"
#include "game/foundation/pictures/WholePicture.h"
#include "platform/Download.h"
#include "platform/Files.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>

#include <algorithm>

namespace game {
namespace {

constexpr int kTextDownloading = 9088;
constexpr int kTextDownloadFailed = 9089;

constexpr auto kCardBack = "images/tessmark.jpg";
const QStringList kFrameColors = {"R", "G", "U", "W", "B", "Z"};

bool IsFile(const QString& path)
{
    return QFileInfo(path).isFile();
}

bool IsAbsolute(const QString& path)
{
    // A colon as second character marks a drive, as in "C:/cards".
    return path.startsWith('/') || path.indexOf(':') == 1;
}

} // namespace

CardPictures::CardPictures(Startup& startup)
    : m_startup(startup)
{
}

CardPicture CardPictures::FindCardPicture(int cardId)
{
    if (const clsCardInfo* info = m_startup.GetCardInfo(cardId)) {
        if (const QString path = ExistingPicture(*info, true); !path.isEmpty()) {
            // Downloads may have been switched on since it was shown.
            if (m_cutUnfetched.contains(path))
                ReplaceCut(cardId, path);
            return {path, true};
        }
        RequestCardPicture(cardId);
    }
    return StandIn(cardId);
}

CardPicture CardPictures::ReplaceUnreadable(int cardId, const QString& path)
{
    // The path must still be the card's current picture, or a late report could delete a newer
    // file. A broken file is deleted first, and if that fails nothing is requested. One that is
    // merely undecodable stays until StorePicture has a replacement and moves it aside.
    if (const clsCardInfo* info = m_startup.GetCardInfo(cardId); info && path == ExistingPicture(*info, true)) {
        if (!ReadPicture(path, QSize(1, 1)).Broken || QFile::remove(path))
            RequestCardPicture(cardId, path);
    }
    return StandIn(cardId);
}

void CardPictures::ReplaceCut(int cardId, const QString& path)
{
    const clsCardInfo* info = m_startup.GetCardInfo(cardId);
    // m_cutPictures lets a cut file be requested only once, so a source that delivers the same cut
    // picture again causes no endless loop.
    if (!info || path != ExistingPicture(*info, true) || m_cutPictures.contains(path))
        return;
    if (!m_startup.Options.DownloadMissingEnabled()) {
        // Noted so that FindCardPicture tries again the next time the card is shown.
        m_cutUnfetched.insert(path);
        return;
    }
    m_cutUnfetched.remove(path);
    m_cutPictures.insert(path);
    RequestCardPicture(cardId, path);
}

CardPicture CardPictures::StandIn(int cardId) const
{
    const clsCardInfo* info = m_startup.GetCardInfo(cardId);
    const QString color = info ? info->GetColorCode(m_startup.BasicLandTitles) : QString();
    // Code "R" gives images/rfrm.jpg. An unknown card or a colour without a frame of its own takes
    // the letter "a", and a missing frame file falls back to the card back.
    const QString letter = kFrameColors.contains(color) ? color.toLower() : "a";
    const QString frame = m_startup.Folder.File("images/" + letter + "frm.jpg");
    return {IsFile(frame) ? frame : m_startup.Folder.File(kCardBack)};
}

QString CardPictures::ResolveImagePath(const clsCardInfo& info, bool large) const
{
    const QString& stored = large ? info.LargeImagePath : info.SmallImagePath;
    if (stored.isEmpty())
        return {};

    const GameOptions& options = m_startup.Options;
    // With no folder at all, a peer's relative path would start at the root of the disk.
    const QString folder = options.ImageDir.isEmpty() ? m_startup.Folder.File("db") : options.ImageDir;
    const QString path = IsAbsolute(stored) ? ResolvePath(stored) : ResolvePath(folder, stored);
    if (IsFile(path) || options.CDImageDir.isEmpty())
        return path;
    const QString second = ResolvePath(options.CDImageDir, stored);
    // When neither folder has the file, the path resolved against the first one is returned
    // although nothing is there, because StorePicture needs a place to write to.
    return IsFile(second) ? second : ResolvePath(folder, stored);
}

// The file of the size asked for, else that of the other; empty when there is neither.
QString CardPictures::ExistingPicture(const clsCardInfo& info, bool large) const
{
    for (const bool size : {large, !large}) {
        if (const QString path = ResolveImagePath(info, size); IsFile(path))
            return path;
    }
    return {};
}

QByteArray CardPictures::PictureBytes(const clsCardInfo& info, bool large) const
{
    // Of the size asked for only: the asker stores what it gets as that size, and a small picture would stand for the
    // large one, blurred, for ever.
    const QString path = ResolveImagePath(info, large);
    return IsFile(path) ? ReadFile(path).ValueOr({}) : QByteArray();
}

void CardPictures::RequestCardPicture(int cardId, const QString& replaced)
{
    if (!m_startup.Options.DownloadMissingEnabled())
        return;

    // A repeated wish reuses the entry with its web state and tried players, so sources are not
    // started over. A call without a path keeps the file noted earlier for replacement.
    clsMissing& request = m_requests[cardId];
    request.CardID = cardId;
    if (!replaced.isEmpty())
        request.Replaces = replaced;
    DownloadCardImage(cardId);
}

const clsMissing* CardPictures::GetPictureRequest(int cardId) const
{
    const auto request = m_requests.constFind(cardId);
    // Points into m_requests, so it must not be kept beyond the removal of the request.
    return request == m_requests.cend() ? nullptr : &*request;
}

void CardPictures::DownloadCardImage(int cardId)
{
    const clsCardInfo* info = m_startup.GetCardInfo(cardId);
    const auto request = m_requests.find(cardId);
    if (!m_askedPlayers.isEmpty() || !info || request == m_requests.end())
        return;

    // Fetching keeps a second call from starting the same download again and holds back the
    // players until the web has failed. With the web option off, the state stays Untried and the
    // players are asked at once.
    if (request->WebSources == clsMissing::Web::Untried && m_startup.Options.OptionsDownloadPicturesFromInternet) {
        const QList<QUrl> addresses = PictureAddresses(m_startup, *info);
        request->WebSources = addresses.isEmpty() ? clsMissing::Web::Tried : clsMissing::Web::Fetching;
        if (!addresses.isEmpty()) {
            m_startup.History.AddText(m_startup.GetLangText(kTextDownloading, "Image"));
            FetchFromWeb(cardId, addresses);
        }
    }
    if (request->WebSources != clsMissing::Web::Fetching && m_startup.Options.OptionsDownloadMissing)
        AskPlayers(*request);
}

void CardPictures::DownloadMissingImages()
{
    // keys() returns a copy, so the requests may change during the loop. Once one of them has
    // opened a question to the players, the remaining calls return at once.
    for (const int cardId : m_requests.keys())
        DownloadCardImage(cardId);
}

void CardPictures::FetchFromWeb(int cardId, QList<QUrl> addresses)
{
    const QUrl address = addresses.takeFirst();
    DownloadUrl(address, this, [this, cardId, addresses](const Expected<QByteArray>& body) {
        // The request may have been met in another way by now, and then the answer is dropped. A
        // failed download or a picture that cannot be stored moves on to the next address.
        if (!m_requests.contains(cardId) || (body && StorePicture(cardId, *body)))
            return;
        if (!addresses.isEmpty()) {
            FetchFromWeb(cardId, addresses);
            return;
        }
        // Set only after the last address, so that the call below goes on to the players.
        m_requests[cardId].WebSources = clsMissing::Web::Tried;
        m_startup.History.AddText(m_startup.GetLangText(kTextDownloadFailed, "Image"));
        DownloadCardImage(cardId);
    });
}

void CardPictures::AskPlayers(clsMissing& request)
{
    QStringList players = OtherPlayers();
    players.removeIf([&request](const QString& name) { return request.TriedPlayers.contains(name); });
    // The request stays in place, so someone who joins later can still be asked.
    if (players.isEmpty())
        return;

    request.TriedPlayers += players;
    // Set before the signal, so that a call made while it is handled already finds the question
    // open.
    m_askedPlayers = players;
    emit PictureWanted(int(request.CardID));
}

void CardPictures::ReceiveCardImage(int cardId, const QByteArray& data)
{
    // Cleared even if the data is of no use, since DownloadMissingImages would otherwise start
    // nothing. A request that is still unmet then goes to players not yet tried.
    m_askedPlayers.clear();
    if (m_requests.contains(cardId))
        StorePicture(cardId, data);
    DownloadMissingImages();
}

void CardPictures::PlayersChanged()
{
    if (m_askedPlayers.isEmpty())
        return;

    const QStringList present = OtherPlayers();
    // One asked player who is still present is enough to keep waiting.
    if (std::ranges::none_of(m_askedPlayers, [&present](const QString& name) { return present.contains(name); })) {
        m_askedPlayers.clear();
        DownloadMissingImages();
    }
}

bool CardPictures::StorePicture(int cardId, const QByteArray& data)
{
    const clsCardInfo* info = m_startup.GetCardInfo(cardId);
    if (!info || !IsWholePicture(data))
        return false;

    // Over a file that is there already: it was missing or cut when the picture was asked for, and a cut one would
    // stand for the card for ever. A small one too, which is shown while there is no large one.
    const QString& replaced = m_requests.value(cardId).Replaces;
    const QString path = replaced.isEmpty() ? ResolveImagePath(*info, !info->LargeImagePath.isEmpty()) : replaced;
    // Has to come before WriteFile, which would overwrite the foreign file.
    if (const Result kept = KeepForeignFile(path); !kept) {
        m_startup.WriteLog("Picture not stored: " + kept.Error());
        return false;
    }
    if (const Result written = WriteFile(path, data); !written) {
        m_startup.WriteLog("Picture not stored: " + written.Error());
        return false;
    }
    // Only a written file ends the request; after a failure it remains for other sources. It is
    // gone before the signal, so a receiver no longer sees it as pending.
    m_requests.remove(cardId);
    emit PictureArrived(cardId);
    return true;
}

// A file in a format that this program cannot decode may be whole for another program: it goes beside its place under
// the name of its format.
Result CardPictures::KeepForeignFile(const QString& path) const
{
    const DecodedPicture found = ReadPicture(path, QSize(1, 1));
    // A decodable, broken or absent file needs no keeping, and the caller may write over it.
    if (!found.Image.isNull() || found.Broken || !IsFile(path))
        return {};

    const QFileInfo file(path);
    // Goes by the content, since the file's own suffix may be wrong. A WebP picture named 12.jpg
    // moves to 12.webp or, if that is taken, to "12 (2).webp".
    QString suffix = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchContent).preferredSuffix();
    if (suffix.isEmpty())
        suffix = "bin";
    QString aside = file.dir().filePath(file.completeBaseName() + '.' + suffix);
    for (int number = 2; QFileInfo::exists(aside); ++number)
        aside = file.dir().filePath(QString("%1 (%2).%3").arg(file.completeBaseName()).arg(number).arg(suffix));
    if (!QFile::rename(path, aside))
        return Failure("cannot move " + path + " aside");
    m_startup.WriteLog("Picture in a format that cannot be shown kept as " + aside);
    return {};
}

QStringList CardPictures::OtherPlayers() const
{
    // Players are told apart by name, so one who returns under the same name is not asked again
    // for the same request.
    QStringList names;
    for (const clsPlayer* player : m_startup.Players.Occupied()) {
        if (player->GetIndex() != m_startup.LocalPlayerIndex && player->tcpClient >= 0)
            names << player->Name;
    }
    return names;
}

} // namespace game
