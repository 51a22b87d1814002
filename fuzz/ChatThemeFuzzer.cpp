// About 18,400 inputs a second with the sanitizers, over ten minutes with fifteen fuzzers running at once from grown
// corpora, of at most 256 bytes each.

#include "chat/foundation/Modthemes.h"
#include "fuzz/Application.h"
#include "platform/Ansi.h"
#include "platform/Files.h"

#include <cstdlib>

using namespace chat;

namespace {

/// Saving and reading again cost as much as some five inputs, so most inputs go without.
constexpr size_t kInputsPerRoundTrip = 32;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size)
{
    StartApplicationOnce();
    Modthemes theme;
    theme.ReadLines(SplitLines(FromAnsi(QByteArrayView(data, static_cast<qsizetype>(size)))));
    for (int type = 0; type < kTextTypes; ++type) {
        theme.ChatTextFont(static_cast<TextType>(type));
        theme.ChatTextColor(static_cast<TextType>(type));
    }

    if (size % kInputsPerRoundTrip != 0)
        return 0;

    // Saved and read again, a theme is the same. Three colours are read but never saved.
    const QStringList saved = theme.ToLines();
    Modthemes again;
    again.ReadLines(saved);
    if (again.ToLines() != saved)
        std::abort();
    return 0;
}
