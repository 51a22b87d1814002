// A received line read as text, and what we send read back. About 369,200 inputs a second with the sanitizers,
// over ten minutes.

#include "chat/irc/protocol/WireText.h"

#include <cstdlib>

using namespace chat;

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size)
{
    const QByteArrayView bytes(data, static_cast<qsizetype>(size));
    const QString text = chat::DecodeLine(bytes);
    // Decoding what we encode gives it back.
    if (DecodeLine(EncodeLine(text)) != text)
        std::abort();
    // A line in UTF-8 is read as UTF-8, and one in the code page has a character for each byte.
    if (bytes.isValidUtf8() ? EncodeLine(text) != bytes : text.size() != bytes.size())
        std::abort();
    return 0;
}
