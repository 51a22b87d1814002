// Received bytes cut into lines and taken apart.
// About 3,000 to 6,000 inputs a second with the sanitizers.

#include "chat/irc/protocol/LineFramer.h"
#include "chat/irc/protocol/ParsedLine.h"

#include <algorithm>
#include <cstdlib>

using namespace chat;

/// A few lines of at most 512 bytes; longer inputs only cost time.
constexpr size_t kLongestInput = 2048;

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size)
{
    size = std::min(size, kLongestInput);
    const QByteArrayView bytes(data, static_cast<qsizetype>(size));
    LineFramer whole;
    const QStringList lines = whole.Take(bytes);
    for (const QString& line : lines) {
        if (line.isEmpty() || line.contains(u'\r') || line.contains(u'\n'))
            std::abort();
        const ParsedLine parsed = ParseLine(line);
        if (parsed.Line != line || parsed.Command != parsed.Command.toUpper())
            std::abort();
    }

    // However the bytes are read, in one piece or two, the lines are the same.
    LineFramer halves;
    const qsizetype cut = size > 0 ? static_cast<qsizetype>(static_cast<unsigned char>(data[0]) % (size + 1)) : 0;
    if (halves.Take(bytes.first(cut)) + halves.Take(bytes.sliced(cut)) != lines)
        std::abort();
    return 0;
}
