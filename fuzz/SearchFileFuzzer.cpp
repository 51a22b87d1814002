// About 40,200 inputs a second with the sanitizers, over ten minutes with thirteen fuzzers running at once from grown
// corpora, of at most 512 bytes each.

#include "game/decks/search/SearchFile.h"
#include "platform/Ansi.h"

#include <cstdlib>

using namespace game;

namespace {

/// Saving and reading again take most of the time, so most inputs go without.
constexpr size_t kInputsPerRoundTrip = 8;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size)
{
    const SearchFile file = SearchFile::Read(FromAnsi(QByteArrayView(data, static_cast<qsizetype>(size))));
    if (size % kInputsPerRoundTrip != 0)
        return 0;

    // The first saving may tidy what the file held. A choice that a file left empty is then saved as nothing and read
    // back as its first item, so the second may differ too; after that nothing may change.
    const SearchFile read = SearchFile::Parse(SearchFile::ToLines(file.Criteria));
    const QStringList saved = SearchFile::ToLines(read.Criteria);
    const SearchFile again = SearchFile::Parse(saved);
    if (!read.MisplacedTags.isEmpty() || SearchFile::ToLines(again.Criteria) != saved)
        std::abort();
    return 0;
}
