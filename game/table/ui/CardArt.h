#pragma once

#include "game/foundation/pictures/CardPictures.h"
#include "game/foundation/ui/PictureCache.h"

#include <QHash>
#include <QObject>

#include <array>

namespace game {

class Startup;
class Table;

/// The pictures of the table, ready to draw. Sizes are in pixels of the virtual table.
class CardArt : public QObject {
    Q_OBJECT

public:
    CardArt(const Startup& startup, const Table& table, CardPictures& pictures);

    /// The card's picture, or its texts on the frame of its colour.
    QPixmap Face(int cardId, const QSize& size);
    /// Reads the pictures of many faces at once side by side, for a whole table that has come.
    void PrepareFaces(const QList<int>& cardIds, const QSize& size);
    /// The small or the large card back, whichever suits the size.
    QPixmap LoadBlankCard(const QSize& size);
    /// The card back stands in for a null picture.
    QPixmap LoadAvatar(const QImage& avatar, const QSize& size);

    /// For when the picture folders or the download options may have changed.
    void LookAgain() { m_files.clear(); }

signals:
    /// The card's data or picture has come.
    void FaceChanged(int cardId);

private:
    QSize DeviceSize(const QSize& size) const;
    CardPicture FileOf(int cardId);
    /// A cut picture that was read to be drawn is fetched anew.
    void TellIfCut(int cardId, const CardPicture& file);
    void Forget(int cardId);

    const Startup& m_startup;
    CardPictures& m_pictures;
    PictureCache m_cache;
    QHash<int, CardPicture> m_files;
    /// Small and large; found once, since finding a file by its name in any letter case takes the disk's time.
    std::array<QString, 2> m_blankCards;
};

} // namespace game
