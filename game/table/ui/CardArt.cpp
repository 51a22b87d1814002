/*
 * Turns a card id and a size into a pixmap ready to draw. A card's file is looked up once and kept
 * in m_files, its scaled pixels come from m_cache, and a file that is not a real picture gets the
 * card's texts painted over it. Signals from the table and the picture store drop what is kept for
 * a card and emit FaceChanged, so the next Face call looks afresh.
 */
#include "game/table/ui/CardArt.h"

#include "game/foundation/Startup.h"
#include "game/table/Table.h"
#include "game/table/ui/FrameTexts.h"
#include "game/table/ui/scene/TableLook.h"

#include <QGuiApplication>

namespace game {

namespace {

bool IsSmall(const QSize& size)
{
    return size.width() <= kCardPixels.width();
}

} // namespace

CardArt::CardArt(const Startup& startup, const Table& table, CardPictures& pictures)
    : m_startup(startup)
    , m_pictures(pictures)
{
    connect(&table, &Table::CardInfoChanged, this, &CardArt::Forget);
    connect(&pictures, &CardPictures::PictureArrived, this, &CardArt::Forget);
    // Another session may mean another card by the same id.
    connect(&table, &Table::SeatUnloaded, this, &CardArt::LookAgain);
}

QPixmap CardArt::Face(int cardId, const QSize& size)
{
    CardPicture file = FileOf(cardId);
    QPixmap face = m_cache.Scaled(file.Path, DeviceSize(size));
    // A real picture that cannot be read is swapped once for what ReplaceUnreadable yields, and
    // m_files keeps the swap. The check of IsReal further down then sees the new file, so a bare
    // frame still gets its texts.
    if (face.isNull() && file.IsReal) {
        file = m_pictures.ReplaceUnreadable(cardId, file.Path);
        m_files.insert(cardId, file);
        face = m_cache.Scaled(file.Path, DeviceSize(size));
    }
    TellIfCut(cardId, file);

    const clsCardInfo* info = m_startup.GetCardInfo(cardId);
    // QPixmap is copied on write, so painting on face does not touch a copy held elsewhere.
    if (info && !file.IsReal && !face.isNull()) {
        if (IsSmall(size))
            DrawTitleOnFrame(face, *info);
        else
            DrawTextsOnFrame(face, *info);
    }
    return face;
}

void CardArt::PrepareFaces(const QList<int>& cardIds, const QSize& size)
{
    QStringList paths;
    for (const int cardId : cardIds)
        paths << FileOf(cardId).Path;
    m_cache.Prefetch(paths, DeviceSize(size));
    for (const int cardId : cardIds)
        TellIfCut(cardId, FileOf(cardId));
}

QPixmap CardArt::LoadBlankCard(const QSize& size)
{
    QString& path = m_blankCards[IsSmall(size) ? 0 : 1];
    if (path.isEmpty())
        path = m_startup.Folder.File(IsSmall(size) ? "images/tessmark.bmp" : "images/tessmark.jpg");
    return m_cache.Scaled(path, DeviceSize(size));
}

QPixmap CardArt::LoadAvatar(const QImage& avatar, const QSize& size)
{
    return avatar.isNull() ? LoadBlankCard(size) : m_cache.Scaled(avatar, DeviceSize(size));
}

QSize CardArt::DeviceSize(const QSize& size) const
{
    // With a ScreenScale of 1.5 and a pixel ratio of 2, a size of 100 by 140 becomes 300 by 420.
    return size * (m_startup.Screen.ScreenScale * qGuiApp->devicePixelRatio());
}

CardPicture CardArt::FileOf(int cardId)
{
    if (!m_files.contains(cardId))
        m_files.insert(cardId, m_pictures.FindCardPicture(cardId));
    return m_files[cardId];
}

void CardArt::TellIfCut(int cardId, const CardPicture& file)
{
    if (m_cache.TakeCut(file.Path) && file.IsReal)
        m_pictures.ReplaceCut(cardId, file.Path);
}

void CardArt::Forget(int cardId)
{
    // A cut picture is replaced under its own name.
    if (const auto known = m_files.constFind(cardId); known != m_files.cend())
        m_cache.Forget(known->Path);
    // Removed before the signal, so a listener that calls Face at once gets a new lookup and not
    // the old entry.
    m_files.remove(cardId);
    emit FaceChanged(cardId);
}

} // namespace game
