#pragma once

#include <QByteArray>
#include <QString>

// Code page 1252, the encoding of the game's wire and of the text files, and of older chat clients. All 256 bytes
// survive a round trip, so binary data can travel as text.

/// Characters that the code page lacks become '?'.
QByteArray ToAnsi(QStringView text);
QString FromAnsi(QByteArrayView bytes);
QChar FromAnsi(char byte);
/// The text as the code page carries it, which most texts already are.
QString ThroughAnsi(const QString& text);
