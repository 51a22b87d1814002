/*
 * Feeds raw bytes to the spoiler reader and puts each card it yields through the cost columns, the
 * picture paths and the tooltip; no result is compared, so only a crash or a hang tells.
 */
#include "game/foundation/catalogue/CardRecords.h"
#include "game/foundation/catalogue/SpoilerReader.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size)
{
    const game::SpoilerVocabulary vocabulary{"Cards: The Game", "Vael'", "Tenth", "10th", {"Mire", "Crag"}};
    game::SpoilerReader reader(QByteArray(data, static_cast<qsizetype>(size)), vocabulary);
    if (reader.ReadHeader())
        return 0;
    while (std::optional<game::clsCardInfo> card = reader.NextCard()) {
        game::CostColumns::Of(card->CastingCost);
        game::FillInPicturePaths(*card);
        card->GetToolTipText();
    }
    return 0;
}
