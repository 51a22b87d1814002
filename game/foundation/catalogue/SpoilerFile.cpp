/*
 * Turns a spoiler file into cards in memory. ParseSpoilerFile has OpenSpoilerFile read the bytes
 * and the header, then takes cards from the reader one at a time until none is left. What goes
 * wrong is sent to the startup's error report, and a file that cannot be read or has a bad header
 * adds no cards.
 */
#include "game/foundation/catalogue/SpoilerFile.h"

#include "game/foundation/Startup.h"
#include "game/foundation/catalogue/CardRecords.h"
#include "game/foundation/catalogue/CatalogueTexts.h"
#include "platform/Files.h"

#include <QFileInfo>

namespace game {

std::optional<SpoilerReader> OpenSpoilerFile(Startup& startup, const QString& path)
{
    const Expected<QByteArray> bytes = ReadFile(path);
    if (!bytes) {
        ReportProblem(startup, {text::kFileNotOpened, {path}, bytes.Error()});
        return std::nullopt;
    }
    SpoilerReader reader(*bytes, SpoilerVocabulary::Load(startup.Folder));
    if (const auto problem = reader.ReadHeader()) {
        ReportProblem(startup, *problem);
        return std::nullopt;
    }
    return reader;
}

void AddImageMapping(Startup& startup, clsCardInfo& card, const QString& spoilerFolder)
{
    const QString name = QString::number(card.CardID) + ".jpg";
    card.SmallImagePath = spoilerFolder + "\\SmallJPG\\" + name;
    card.LargeImagePath = spoilerFolder + "\\LargeJPG\\" + name;
    startup.AddCardInfo(card);
}

void ParseSpoilerFile(Startup& startup, const QString& path, CardInfoMap& cards)
{
    auto reader = OpenSpoilerFile(startup, path);
    if (!reader)
        return;
    const QString folder = QFileInfo(path).absolutePath();
    while (auto card = reader->NextCard()) {
        // NoSave is settled while the header is read, so all cards of one file take the same
        // branch.
        if (reader->Header().NoSave)
            AddImageMapping(startup, *card, folder);
        else
            FillInPicturePaths(*card);
        cards.emplace(card->CardID, *card);
    }
    // Unknown fields turn up while cards are read, so the warnings are complete only after the
    // loop.
    for (const Problem& warning : reader->TakeWarnings())
        ReportProblem(startup, warning);
}

} // namespace game
