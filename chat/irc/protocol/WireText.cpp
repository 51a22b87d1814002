#include "chat/irc/protocol/WireText.h"

#include "platform/Ansi.h"

#include <algorithm>

namespace chat {

QString DecodeLine(QByteArrayView bytes)
{
    if (bytes.isValidUtf8())
        return QString::fromUtf8(bytes);
    // The code page is Latin-1 but for 0x80 to 0x9F, which few lines hold: only those need a lookup.
    QString text(bytes.size(), Qt::Uninitialized);
    std::transform(bytes.begin(), bytes.end(), text.data(), [](char byte) {
        const auto code = static_cast<uchar>(byte);
        return code >= 0x80 && code <= 0x9F ? FromAnsi(byte) : QChar(code);
    });
    return text;
}

QByteArray EncodeLine(QStringView line)
{
    return line.toUtf8();
}

} // namespace chat
