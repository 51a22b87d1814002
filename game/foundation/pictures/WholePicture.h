#pragma once

#include <QByteArray>
#include <QString>

namespace game {

/// True when the data decodes to a picture to its end. The image readers take a cut file for a picture, with a grey
/// rest, and say so only in a warning. For the user-interface thread only: the warnings are caught program-wide.
bool IsWholePicture(const QByteArray& bytes);
/// The same for a file, which is only decoded when it does not close as a JPEG or PNG file does: one that does was not
/// cut short.
bool IsWholePictureFile(const QString& path);

} // namespace game
