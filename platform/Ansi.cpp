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

// Every byte's character: a look-up, with no test on the way, as every byte of every line passes through it.
constexpr std::array<QChar, 256> kCharacters = [] {
    std::array<QChar, 256> characters{};
    for (int code = 0; code < 256; ++code) {
        const bool special = code >= kFirstSpecial && code <= kLastSpecial;
        characters[code] = QChar(special ? kSpecials[code - kFirstSpecial] : static_cast<char16_t>(code));
    }
    return characters;
}();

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
    return kCharacters[static_cast<uchar>(byte)];
}

QString FromAnsi(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    std::transform(bytes.begin(), bytes.end(), text.data(), [](char byte) { return FromAnsi(byte); });
    return text;
}
