#pragma once

#include "game/decks/files/TextDeckList.h"
#include "game/decks/files/XmlDeckFile.h"

class ProgramFolder;

namespace game {

class Database;

/// How the names in a deck list lead to printings: db/TitleCorrections.txt and db/ExcludedSets.txt.
struct TitleRules {
    /// A name as lists write it, and the catalogue's title. Applied in order, each to the outcome of those before.
    QList<std::pair<QString, QString>> Corrections;
    /// Their printings are taken only when there is no other.
    QStringList ExcludedSets;

    static TitleRules Load(const ProgramFolder& folder);
};

struct TextDeckConversion {
    DeckFile Deck;
    QStringList NotFound;
};

/// Takes the newest printing of each name.
TextDeckConversion ConvertTextDeck(const TextDeckList& list, Database& db, const TitleRules& rules);

} // namespace game
