// About 22,700 inputs a second with the sanitizers, over ten minutes with fifteen fuzzers running at once from grown
// corpora, of at most 512 bytes each.

#include "fuzz/Application.h"
#include "game/foundation/theme/ThemeValues.h"
#include "platform/Ansi.h"
#include "platform/Files.h"

#include <cstdlib>

using namespace game;

namespace {

const QString kImagesFolder = "/program/images/";
/// Saving and reading again cost more than the reading itself, so most inputs go without.
constexpr size_t kInputsPerRoundTrip = 8;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size)
{
    StartApplicationOnce();
    const QStringList lines = SplitLines(FromAnsi(QByteArrayView(data, static_cast<qsizetype>(size))));
    ThemeValues theme;
    theme.ReadLines(lines, kImagesFolder);
    for (int role = 0; role < kThemeRoles; ++role)
        theme.Color(static_cast<ThemeRole>(role));

    if (size % kInputsPerRoundTrip != 0)
        return 0;

    // Saved and read again, a theme is the same.
    ThemeValues again;
    if (!again.ReadLines(theme.ToLines(kImagesFolder), kImagesFolder) || again != theme)
        std::abort();
    return 0;
}
