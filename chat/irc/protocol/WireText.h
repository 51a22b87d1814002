#pragma once

#include <QByteArray>
#include <QString>

namespace chat {

/// A received line: UTF-8 when it is valid UTF-8, and code page 1252 otherwise, as older clients write. Each line is
/// judged alone, so that both kinds of client read right in one channel.
QString DecodeLine(QByteArrayView bytes);
/// Every line goes out in UTF-8.
QByteArray EncodeLine(QStringView line);

} // namespace chat
