#include "game/foundation/PicRotate.h"

#include <QTransform>

namespace game::PicRotate {

QImage StretchPicture(const QImage& picture, const QSize& size, bool halftone)
{
    if (picture.isNull())
        return {};
    return picture.scaled(size, Qt::IgnoreAspectRatio, halftone ? Qt::SmoothTransformation : Qt::FastTransformation);
}

QImage RotatePicture(const QImage& picture, Turn turn)
{
    return picture.transformed(QTransform().rotate(static_cast<int>(turn)));
}

} // namespace game::PicRotate
