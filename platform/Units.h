#pragma once

#include "platform/Numbers.h"

#include <QColor>

// Lengths and colours as the wire and the stored files have them.

constexpr int kTwipsPerPixel = 15;

inline int PixelsToTwips(double pixels)
{
    return RoundHalfEven(pixels * kTwipsPerPixel);
}

inline int TwipsToPixels(double twips)
{
    return RoundHalfEven(twips / kTwipsPerPixel);
}

/// A colour number is 0x00BBGGRR.
inline QColor ColorFromNumber(int number)
{
    return {number & 0xFF, (number >> 8) & 0xFF, (number >> 16) & 0xFF};
}

inline int ColorToNumber(const QColor& color)
{
    return color.red() | color.green() << 8 | color.blue() << 16;
}
