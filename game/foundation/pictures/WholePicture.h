#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

class QIODevice;

namespace game {

/// A picture as its decoder read it. The decoders take a cut or damaged file for a picture, with a grey or garbled
/// rest, and only their own count of faults tells it apart from a whole one.
struct DecodedPicture {
    /// Null when no picture could be read.
    QImage Image;
    /// The decoder read the picture to its end without a fault.
    bool Whole = false;
    /// No picture came from a file in a format that this program decodes. A file in another format is never broken:
    /// it may be whole for another program.
    bool Broken = false;
};

/// Reads a picture of any format, whatever its file's name says. A JPEG file is decoded at the smallest eighth of its
/// size that still covers `atLeast`, which is several times faster and still reads all of its data; the other formats
/// at their own size. On any thread, side by side.
DecodedPicture ReadPicture(QIODevice& device, QSize atLeast = {});
DecodedPicture ReadPicture(const QString& path, QSize atLeast = {});
/// True when the data decodes to a picture to its end.
bool IsWholePicture(const QByteArray& bytes);

} // namespace game
