#include "game/foundation/pictures/WholePicture.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>

#include <array>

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

// A file of these formats that was cut short lacks the mark that closes it.
struct Closing {
    QByteArray Start;
    QByteArray End;
};
const std::array<Closing, 2> kClosings = {{
    {"\xFF\xD8", "\xFF\xD9"},
    {"\x89PNG\r\n\x1A\n", QByteArray("\0\0\0\0IEND\xAE\x42\x60\x82", 12)},
}};

bool EndsAsWhole(QFile& file)
{
    const QByteArray start = file.peek(8);
    for (const Closing& format : kClosings) {
        if (start.startsWith(format.Start) && file.size() >= format.Start.size() + format.End.size())
            return file.seek(file.size() - format.End.size()) && file.read(format.End.size()) == format.End;
    }
    return false;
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
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Decoding every picture shown would take a table of many cards twice as long to come up.
    return EndsAsWhole(file) || (file.seek(0) && DecodesWhole(file));
}

} // namespace game
