#pragma once

#include <QImage>
#include <QSize>

namespace game::PicRotate {

/// Clockwise, as seen on the screen.
enum class Turn { Quarter = 90, Half = 180, ThreeQuarters = 270 };

/// The whole picture at `size`, whatever its proportions. `halftone` smooths it.
QImage StretchPicture(const QImage& picture, const QSize& size, bool halftone);
QImage RotatePicture(const QImage& picture, Turn turn);

} // namespace game::PicRotate
