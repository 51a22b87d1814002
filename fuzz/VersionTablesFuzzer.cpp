// About 42,200 inputs a second with the sanitizers, over ten minutes with thirteen fuzzers running at once from grown
// corpora, of at most 256 bytes each.

#include "game/admin/VersionTables.h"
#include "game/foundation/FeatureSet.h"
#include "platform/Ansi.h"

#include <cstdlib>

using namespace game;

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size)
{
    const QString text = FromAnsi(QByteArrayView(data, static_cast<qsizetype>(size)));
    const ParsedTable<clsFeature> features = ParseFeatures(text);
    const ParsedTable<clsVersion> versions = ParseVersions(text, features.Entries.size());
    for (const clsVersion& version : versions.Entries) {
        for (const int feature : {0, Feature::kFlipCards, int(version.FeatureCode.size() * 4 - 1), -1})
            CodeHasFeature(version.FeatureCode, feature);
        if (VersionNumbers::Parse(version.Name()) != static_cast<const VersionNumbers&>(version))
            std::abort();
    }
    VersionNumbers::Parse(text);

    // A table that loaded whole is saved again; a description that holds a bar is cut there on reading.
    if (!versions.Complete || versions.Entries.isEmpty())
        return 0;
    const QString saved = VersionTableText(versions.Entries);
    if (saved.size() > kLargestTableFile)
        return 0;
    const ParsedTable<clsVersion> again = ParseVersions(saved, features.Entries.size());
    if (!again.Complete || VersionTableText(again.Entries) != saved)
        std::abort();
    return 0;
}
