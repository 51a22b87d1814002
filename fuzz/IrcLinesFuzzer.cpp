// Received bytes cut into lines and taken apart.
// About 13,600 inputs a second with the sanitizers, over ten minutes with fifteen fuzzers running at once from grown
// corpora, and 17,100 with four running at once from the seeds, of at most 512 bytes each.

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
const QString kHeldBackText = QString::fromLatin1(kHeldBack);

/// A framer that holds it, copied for each input rather than made to look through it again.
const LineFramer kHolding = [] {
    LineFramer framer;
    framer.Take(kHeldBack);
    return framer;
}();

/// The lines of `one` from `oneFirst` on are those of `other` from `otherFirst` on.
bool SameFrom(const QStringList& one, qsizetype oneFirst, const QStringList& other, qsizetype otherFirst)
{
    return one.size() - oneFirst == other.size() - otherFirst
           && std::equal(one.begin() + oneFirst, one.end(), other.begin() + otherFirst);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size)
{
    const QByteArrayView bytes(data, static_cast<qsizetype>(size));
    LineFramer whole;
    const QStringList lines = whole.Take(bytes);
    for (const QString& line : lines) {
        if (line.isEmpty() || std::any_of(line.begin(), line.end(), kIsBreak))
            std::abort();
        const ParsedLine parsed = ParseLine(line);
        if (parsed.Line != line || !parsed.Command.isUpper())
            std::abort();
    }

    // However the bytes are read, in one piece or two, the lines are the same.
    LineFramer halves;
    const qsizetype cut = size > 0 ? static_cast<qsizetype>(static_cast<unsigned char>(data[0]) % (size + 1)) : 0;
    const QStringList before = halves.Take(bytes.first(cut));
    if (before.size() > lines.size() || !std::equal(before.begin(), before.end(), lines.begin())
        || !SameFrom(lines, before.size(), halves.Take(bytes.sliced(cut)), 0))
        std::abort();

    // Behind a long unfinished line, the input's first line is that line's end, or drops it whole past the longest.
    if (size > 0 && data[0] % 32 == 0) {
        const qsizetype firstEnd = std::find_if(bytes.begin(), bytes.end(), kIsBreak) - bytes.begin();
        LineFramer behind = kHolding;
        const QStringList taken = behind.Take(bytes);
        if (firstEnd == bytes.size()) {
            if (!taken.isEmpty())
                std::abort();
        } else {
            const QStringView end = firstEnd > 0 ? QStringView(lines.front()) : QStringView();
            const bool joins = kHeldBack.size() + firstEnd <= LineFramer::kLongestLine;
            if (joins
                && (taken.isEmpty() || taken.front().size() != kHeldBackText.size() + end.size()
                    || !taken.front().startsWith(kHeldBackText)
                    || QStringView(taken.front()).sliced(kHeldBackText.size()) != end))
                std::abort();
            if (!SameFrom(taken, joins ? 1 : 0, lines, firstEnd > 0 ? 1 : 0))
                std::abort();
        }
    }
    return 0;
}
