#include "game/foundation/pictures/WholePicture.h"

#include <QBuffer>
#include <QImageReader>

#include <mutex>

namespace game {
namespace {

// Of the thread that reads: pictures are read side by side.
thread_local bool t_reading = false;
thread_local bool t_warned = false;
QtMessageHandler g_passOn = nullptr;
std::once_flag g_installed;

// A warning while a picture is read is the answer here, not news for the log.
void NoteWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (t_reading && type == QtWarningMsg)
        t_warned = true;
    else if (g_passOn)
        g_passOn(type, context, message);
}

} // namespace

DecodedPicture ReadWholePicture(QImageReader& reader)
{
    std::call_once(g_installed, [] { g_passOn = qInstallMessageHandler(NoteWarning); });
    t_warned = false;
    t_reading = true;
    DecodedPicture picture{reader.read()};
    t_reading = false;
    picture.Whole = !picture.Image.isNull() && !t_warned;
    return picture;
}

bool IsWholePicture(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return false;
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    // At an eighth of its size a picture is decoded several times faster, and all of its data is still read.
    if (const QSize full = reader.size(); full.isValid())
        reader.setScaledSize(QSize((full.width() + 7) / 8, (full.height() + 7) / 8));
    return ReadWholePicture(reader).Whole;
}

} // namespace game
