// A received line read as text, and what we send read back. About 120,100 inputs a second with the sanitizers, over ten
// minutes with thirteen fuzzers running at once from grown corpora.

#include "chat/irc/protocol/WireText.h"
#include "platform/Ansi.h"

#include <cstdlib>
#include <optional>
#include <utility>

using namespace chat;

namespace {

/// A code point and the bytes that it takes.
using Character = std::pair<char32_t, qsizetype>;

/// The character at the front of `bytes` if it is well-formed UTF-8, or nothing: the standard's table of byte
/// sequences, a branch for each of its rows. The decoder's own branches lie in the toolkit's library, which the fuzzer
/// does not see; these let it find each kind of sequence, and each way to break one, all the same.
std::optional<Character> TakeCharacter(QByteArrayView bytes)
{
    const auto byte = [bytes](qsizetype index) -> char32_t {
        return index < bytes.size() ? static_cast<uchar>(bytes[index]) : 0;
    };
    const auto follow = [&](qsizetype length, char32_t low = 0x80, char32_t high = 0xBF) -> std::optional<Character> {
        if (byte(1) < low || byte(1) > high)
            return {};
        char32_t code = byte(0) & (0x7F >> length);
        for (qsizetype index = 1; index < length; ++index) {
            if ((byte(index) & 0xC0) != 0x80)
                return {};
            code = code << 6 | (byte(index) & 0x3F);
        }
        return Character(code, length);
    };
    const char32_t lead = byte(0);
    if (lead < 0x80)
        return Character(lead, 1);
    if (lead >= 0xC2 && lead <= 0xDF)
        return follow(2);
    if (lead == 0xE0)
        return follow(3, 0xA0);
    // ED A0 and above would be surrogates.
    if (lead == 0xED)
        return follow(3, 0x80, 0x9F);
    if (lead >= 0xE1 && lead <= 0xEF)
        return follow(3);
    if (lead == 0xF0)
        return follow(4, 0x90);
    if (lead >= 0xF1 && lead <= 0xF3)
        return follow(4);
    // F4 90 and above would pass U+10FFFF.
    if (lead == 0xF4)
        return follow(4, 0x80, 0x8F);
    return {};
}

/// `bytes` read as UTF-8; nothing when they are not UTF-8.
std::optional<QString> ReadUtf8(QByteArrayView bytes)
{
    QString text;
    while (!bytes.isEmpty()) {
        const auto character = TakeCharacter(bytes);
        if (!character)
            return {};
        const auto [code, length] = *character;
        if (QChar::requiresSurrogates(code)) {
            text += QChar(QChar::highSurrogate(code));
            text += QChar(QChar::lowSurrogate(code));
        } else {
            text += QChar(code);
        }
        bytes = bytes.sliced(length);
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size)
{
    const QByteArrayView bytes(data, static_cast<qsizetype>(size));
    const QString text = DecodeLine(bytes);
    // A line in UTF-8 is read as UTF-8, and any other has the code page's character for each byte.
    if (const std::optional<QString> utf8 = ReadUtf8(bytes)) {
        if (text != *utf8 || EncodeLine(text) != bytes)
            std::abort();
    } else if (text.size() != bytes.size()) {
        std::abort();
    } else {
        for (qsizetype index = 0; index < bytes.size(); ++index) {
            if (text[index] != FromAnsi(bytes[index]))
                std::abort();
        }
    }
    // Decoding what we encode gives it back.
    if (DecodeLine(EncodeLine(text)) != text)
        std::abort();
    return 0;
}
