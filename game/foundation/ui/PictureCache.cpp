/*
 * Hands out pixmaps stretched to a wanted size, and keeps them in a cache limited by bytes. A key
 * is a path, or the number of an image in memory, together with the size. What is not found is
 * read and stretched, then goes through Remember, which notes cut files and fills the cache.
 */
#include "game/foundation/ui/PictureCache.h"

#include "game/foundation/PicRotate.h"
#include "game/foundation/pictures/WholePicture.h"

#include <QSet>
#include <QtConcurrentMap>

namespace game {

namespace {

constexpr qsizetype kBytesPerPixel = 4;

DecodedPicture ReadScaled(const QString& path, const QSize& size)
{
    // A picture read at about the size it is shown is read several times faster, which counts when a table arrives.
    DecodedPicture picture = ReadPicture(path, size);
    picture.Image = PicRotate::StretchPicture(picture.Image, size, true);
    return picture;
}

} // namespace

PictureCache::PictureCache(qsizetype maxBytes)
    : m_pictures(maxBytes)
{
}

QPixmap PictureCache::Scaled(const QString& path, const QSize& size)
{
    const Key key(path, size);
    const QPixmap* known = m_pictures.object(key);
    return known ? *known : Remember(key, ReadScaled(path, size));
}

QPixmap PictureCache::Scaled(const QImage& picture, const QSize& size)
{
    // The image's cache key takes the place of a path. It changes when the image is altered, so an
    // altered picture is stretched anew.
    const Key key(QString::number(picture.cacheKey()), size);
    const QPixmap* known = m_pictures.object(key);
    return known ? *known : Remember(key, PicRotate::StretchPicture(picture, size, true));
}

void PictureCache::Prefetch(const QStringList& paths, const QSize& size)
{
    QStringList missing;
    // The set drops duplicates, so a path given twice is read once.
    for (const QString& path : QSet<QString>(paths.cbegin(), paths.cend())) {
        if (!m_pictures.contains({path, size}))
            missing << path;
    }
    // Blocks until all are read. The results keep the order of `missing`, which lets the loop
    // below pair them by index, and pixmaps are made on the calling thread only.
    const QList<DecodedPicture> pictures =
        QtConcurrent::blockingMapped(missing, [size](const QString& path) { return ReadScaled(path, size); });
    for (qsizetype index = 0; index < missing.size(); ++index)
        Remember({missing[index], size}, pictures[index]);
}

void PictureCache::Forget(const QString& path)
{
    for (const Key& key : m_pictures.keys()) {
        if (key.first == path)
            m_pictures.remove(key);
    }
}

QPixmap PictureCache::Remember(const Key& key, const DecodedPicture& picture)
{
    // Shown all the same, as the best there is until a whole one comes.
    if (!picture.Whole && !picture.Image.isNull())
        m_cut.insert(key.first);
    return Remember(key, picture.Image);
}

QPixmap PictureCache::Remember(const Key& key, const QImage& picture)
{
    // Nothing is stored for a null picture, so the next request tries the file again.
    if (picture.isNull())
        return {};
    const QPixmap scaled = QPixmap::fromImage(picture);
    // The cost is in bytes: 100 by 50 pixels count as 20000. The cache owns its copy and may
    // delete it at once if it exceeds the limit, hence the return of `scaled`.
    m_pictures.insert(key, new QPixmap(scaled), kBytesPerPixel * scaled.width() * scaled.height());
    return scaled;
}

} // namespace game
