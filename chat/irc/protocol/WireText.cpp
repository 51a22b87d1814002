#include "chat/irc/protocol/WireText.h"

#include "platform/Ansi.h"

#include <algorithm>

namespace chat {

QString DecodeLine(QByteArrayView bytes)
{
    if (bytes.isValidUtf8())
        return QString::fromUtf8(bytes);
    // The code page is Latin-1 but for 0x80 to 0x9F, which few lines hold: converting in bulk and then mending those
    // is much cheaper than a lookup for each byte.
    QString text = QString::fromLatin1(bytes);
    const auto isSpecial = [](char byte) {
        return static_cast<uchar>(byte) >= 0x80 && static_cast<uchar>(byte) <= 0x9F;
    };
    QChar* const characters = text.data();
    for (const char* byte = bytes.begin(); (byte = std::find_if(byte, bytes.end(), isSpecial)) != bytes.end(); ++byte)
        characters[byte - bytes.begin()] = FromAnsi(*byte);
    return text;
}

QByteArray EncodeLine(QStringView line)
{
    return line.toUtf8();
}

} // namespace chat
