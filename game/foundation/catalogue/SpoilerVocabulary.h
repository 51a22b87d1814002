#pragma once

#include <QStringList>

class ProgramFolder;

namespace game {

// The names of the card game that spoiler texts rely on. They are data: db/SpoilerWords.txt and db/BasicLands.txt.
struct SpoilerVocabulary {
    QString GameName;      // A one-word name, ": " and a second part.
    QString SetNamePrefix; // Ends in an apostrophe that set names write as the typographic one.
    QString SpelledOrdinal;
    QString DigitOrdinal;
    QStringList BasicLandTitles;

    static SpoilerVocabulary Load(const ProgramFolder& folder);
};

} // namespace game
