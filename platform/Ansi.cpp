#include "platform/Ansi.h"

#include <algorithm>
#include <array>

namespace {

// The only bytes in which the code page differs from Latin-1.
constexpr int kFirstSpecial = 0x80;
constexpr int kLastSpecial = 0x9F;
constexpr std::array<char16_t, kLastSpecial - kFirstSpecial + 1> kSpecials = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char ToByte(char16_t code)
{
    if (code < kFirstSpecial || (code > kLastSpecial && code <= 0xFF))
        return static_cast<char>(code);
    const auto* special = std::ranges::find(kSpecials, code);
    return special == kSpecials.end() ? '?' : static_cast<char>(kFirstSpecial + (special - kSpecials.begin()));
}

} // namespace

QByteArray ToAnsi(QStringView text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    std::transform(text.utf16(), text.utf16() + text.size(), bytes.data(), ToByte);
    return bytes;
}

QString ThroughAnsi(const QString& text)
{
    // Below 0x80 and above 0x9F the code page agrees with Latin-1.
    const bool carried = std::all_of(text.begin(), text.end(), [](QChar character) {
        const char16_t code = character.unicode();
        return code < kFirstSpecial || (code > kLastSpecial && code <= 0xFF);
    });
    return carried ? text : FromAnsi(ToAnsi(text));
}

QChar FromAnsi(char byte)
{
    const auto code = static_cast<uchar>(byte);
    return code < kFirstSpecial || code > kLastSpecial ? QChar(code) : QChar(kSpecials[code - kFirstSpecial]);
}

QString FromAnsi(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    // Few texts hold a byte from 0x80 to 0x9F: only those need the table.
    std::transform(bytes.begin(), bytes.end(), text.data(), [](char byte) {
        const auto code = static_cast<uchar>(byte);
        return code < kFirstSpecial || code > kLastSpecial ? QChar(code) : QChar(kSpecials[code - kFirstSpecial]);
    });
    return text;
}
