/*
 * Converts between the bytes of a line and its text; plain ASCII passes as UTF-8.
 */
#include "chat/irc/protocol/WireText.h"

#include "platform/Ansi.h"

namespace chat {

QString DecodeLine(QByteArrayView bytes)
{
    return bytes.isValidUtf8() ? QString::fromUtf8(bytes) : FromAnsi(bytes);
}

QByteArray EncodeLine(QStringView line)
{
    return line.toUtf8();
}

} // namespace chat
