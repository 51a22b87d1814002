#pragma once

#include <QByteArray>
#include <QImage>

class QImageReader;

namespace game {

/// A picture as it was read, and whether all of it was there. The image readers take a cut or damaged file for a
/// picture, with a grey or garbled rest, and say so only in a warning.
struct DecodedPicture {
    QImage Image;
    bool Whole = false;
};

/// Reads the picture and tells at no cost beyond the reading whether it is whole, whatever its last bytes. On any
/// thread.
DecodedPicture ReadWholePicture(QImageReader& reader);
/// True when the data decodes to a picture to its end.
bool IsWholePicture(const QByteArray& bytes);

} // namespace game
