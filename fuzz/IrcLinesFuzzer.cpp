// Received bytes cut into lines and taken apart.
// About 4,000 inputs a second with the sanitizers, over ten minutes.

#include "chat/irc/protocol/LineFramer.h"
#include "chat/irc/protocol/ParsedLine.h"

#include <algorithm>
#include <cstdlib>

using namespace chat;

namespace {

/// Carriage return or line feed, as a byte or as a character.
constexpr auto kIsBreak = [](auto character) { return character == u'\r' || character == u'\n'; };

/// An unfinished line so long that an input's first line takes it past the longest one or not, as the input has it.
const QByteArray kHeldBack(LineFramer::kLongestLine - 128, 'x');

/// A framer that holds it, copied for each input rather than made to look through it again.
const LineFramer kHolding = [] {
    LineFramer framer;
    framer.Take(kHeldBack);
    return framer;
}();

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size)
{
    const QByteArrayView bytes(data, static_cast<qsizetype>(size));
    LineFramer whole;
    const QStringList lines = whole.Take(bytes);
    for (const QString& line : lines) {
        if (line.isEmpty() || std::ranges::any_of(line, kIsBreak))
            std::abort();
        const ParsedLine parsed = ParseLine(line);
        if (parsed.Line != line || !parsed.Command.isUpper())
            std::abort();
    }

    // However the bytes are read, in one piece or two, the lines are the same.
    LineFramer halves;
    const qsizetype cut = size > 0 ? static_cast<qsizetype>(static_cast<unsigned char>(data[0]) % (size + 1)) : 0;
    if (halves.Take(bytes.first(cut)) + halves.Take(bytes.sliced(cut)) != lines)
        std::abort();

    // Behind a long unfinished line, the input's first line is that line's end, or drops it whole past the longest.
    if (size > 0 && data[0] % 32 == 0) {
        const qsizetype firstEnd = std::ranges::find_if(bytes, kIsBreak) - bytes.begin();
        QStringList expected = lines;
        if (firstEnd < bytes.size()) {
            const QString end = firstEnd > 0 ? expected.takeFirst() : QString();
            if (kHeldBack.size() + firstEnd <= LineFramer::kLongestLine)
                expected.prepend(QString::fromLatin1(kHeldBack) + end);
        }
        LineFramer behind = kHolding;
        if (behind.Take(bytes) != expected)
            std::abort();
    }
    return 0;
}
