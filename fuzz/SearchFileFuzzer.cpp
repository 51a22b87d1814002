// Some 10,000 inputs a second on the development machine.

#include "game/decks/search/SearchFile.h"
#include "platform/Ansi.h"
#include "platform/Files.h"

#include <cstdlib>

using namespace game;

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size)
{
    const SearchFile file = SearchFile::Parse(SplitLines(FromAnsi(QByteArrayView(data, static_cast<qsizetype>(size)))));
    // The first saving may tidy what the file held; after it nothing may change.
    const QStringList saved = SearchFile::ToLines(file.Criteria);
    const SearchFile read = SearchFile::Parse(saved);
    if (!read.MisplacedTags.isEmpty() || SearchFile::ToLines(read.Criteria) != saved)
        std::abort();
    return 0;
}
