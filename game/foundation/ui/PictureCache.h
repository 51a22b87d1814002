#pragma once

#include <QCache>
#include <QPixmap>
#include <QSet>
#include <QString>

namespace game {

struct DecodedPicture;

/// Picture files at the sizes in which they are shown. Those unused for longest go when the limit is reached.
class PictureCache {
public:
    static constexpr qsizetype kDefaultBytes = 24 * 1024 * 1024;

    explicit PictureCache(qsizetype maxBytes = kDefaultBytes);

    /// The whole picture stretched to `size`; null when the file is missing or no picture.
    QPixmap Scaled(const QString& path, const QSize& size);
    QPixmap Scaled(const QImage& picture, const QSize& size);
    /// Reads those of the files not known yet side by side, so that Scaled then finds them.
    void Prefetch(const QStringList& paths, const QSize& size);
    /// For a file written anew: it is read again at every size.
    void Forget(const QString& path);
    /// Whether the file was found cut or damaged when it was read for Scaled or Prefetch; told once.
    bool TakeCut(const QString& path) { return m_cut.remove(path); }

    qsizetype Bytes() const { return m_pictures.totalCost(); }

private:
    using Key = std::pair<QString, QSize>;

    /// `picture` has the key's size already.
    QPixmap Remember(const Key& key, const QImage& picture);
    QPixmap Remember(const Key& key, const DecodedPicture& picture);

    QCache<Key, QPixmap> m_pictures;
    QSet<QString> m_cut;
};

} // namespace game
