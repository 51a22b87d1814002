#include "game/foundation/pictures/WholePicture.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>

namespace game {
namespace {

bool g_warned = false;
QtMessageHandler g_passOn = nullptr;

// A warning is the answer here, not news for the log.
void NoteWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg)
        g_warned = true;
    else if (g_passOn)
        g_passOn(type, context, message);
}

bool DecodesWhole(QIODevice& device)
{
    QImageReader reader(&device);
    reader.setDecideFormatFromContent(true);
    // At an eighth of its size a picture is decoded several times faster, and all of its data is still read.
    if (const QSize full = reader.size(); full.isValid())
        reader.setScaledSize(QSize((full.width() + 7) / 8, (full.height() + 7) / 8));
    g_warned = false;
    g_passOn = qInstallMessageHandler(NoteWarning);
    const bool decoded = !reader.read().isNull();
    qInstallMessageHandler(g_passOn);
    return decoded && !g_warned;
}

} // namespace

bool IsWholePicture(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    return buffer.open(QIODevice::ReadOnly) && DecodesWhole(buffer);
}

bool IsWholePictureFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && DecodesWhole(file);
}

} // namespace game
