// About 11,700 inputs a second with the sanitizers, over ten minutes with thirteen fuzzers running at once from grown
// corpora, and 12,700 with four running at once from the seeds, of at most 2048 bytes each.

#include "fuzz/Application.h"
#include "game/net/cards/CardInfoRecords.h"
#include "game/net/state/SavedGames.h"
#include "platform/Ansi.h"
#include "platform/Paths.h"

#include <cstdlib>

using namespace game;

namespace {

/// Saving and checking again take most of the time, so most inputs go without.
constexpr size_t kInputsPerRoundTrip = 8;

bool operator==(const SavedGameFile& one, const SavedGameFile& other)
{
    return one.Owner == other.Owner && one.CardInfos == other.CardInfos && one.State == other.State;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size)
{
    StartApplicationOnce();
    static const QTemporaryDir folder;
    static SavedGameRehearsal rehearsal{ProgramFolder(folder.path())};
    const Expected<SavedGameFile> file =
        SavedGameFile::Parse(FromAnsi(QByteArrayView(data, static_cast<qsizetype>(size))));
    if (!file)
        return 0;
    for (const Record& record : file->CardInfos)
        ReadCardInfoRecord(record);
    if (!rehearsal.Check(*file) || size % kInputsPerRoundTrip != 0)
        return 0;

    // Saving may spell a value otherwise, but once saved, a game is saved the same again and loads as before.
    const Expected<SavedGameFile> saved = SavedGameFile::Parse(file->ToLines());
    if (!saved || saved->State.size() != file->State.size() || !rehearsal.Check(*saved))
        std::abort();
    const Expected<SavedGameFile> again = SavedGameFile::Parse(saved->ToLines());
    if (!again || !(*again == *saved))
        std::abort();
    return 0;
}
