/*
 * Reads the game's words, one tab-separated key and value per line, and the basic land titles; an
 * unreadable file or absent key leaves its part empty.
 */
#include "game/foundation/catalogue/SpoilerVocabulary.h"

#include "platform/Files.h"
#include "platform/Paths.h"

#include <QHash>

namespace game {

SpoilerVocabulary SpoilerVocabulary::Load(const ProgramFolder& folder)
{
    QHash<QString, QString> words;
    for (const QString& line : ReadLines(folder.File("db/SpoilerWords.txt")).ValueOr({}))
        words.insert(line.section('\t', 0, 0), line.section('\t', 1));
    return {words["GameName"], words["SetNamePrefix"], words["SpelledOrdinal"], words["DigitOrdinal"],
            ReadLines(folder.File("db/BasicLands.txt")).ValueOr({})};
}

} // namespace game
