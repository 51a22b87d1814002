/*
 * Scales a picture to an exact size, and answers a null picture with a null image before any
 * scaling.
 */
#include "game/foundation/PicRotate.h"

namespace game::PicRotate {

QImage StretchPicture(const QImage& picture, const QSize& size, bool halftone)
{
    if (picture.isNull())
        return {};
    return picture.scaled(size, Qt::IgnoreAspectRatio, halftone ? Qt::SmoothTransformation : Qt::FastTransformation);
}

} // namespace game::PicRotate
