#pragma once

#include <QImage>
#include <QSize>

namespace game::PicRotate {

/// The whole picture at `size`, whatever its proportions. `halftone` smooths it.
QImage StretchPicture(const QImage& picture, const QSize& size, bool halftone);

} // namespace game::PicRotate
