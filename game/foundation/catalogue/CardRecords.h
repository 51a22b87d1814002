#pragma once

#include "game/foundation/catalogue/Problem.h"
#include "game/foundation/clsCardInfo.h"

#include <optional>

namespace game {

class Database;
class Startup;

// Nothing when the catalogue lacks the card. The artist stays empty.
std::optional<clsCardInfo> ReadCardInfo(Database& database, int cardId);

// Adds one copy to a deck. A card of the table that the catalogue lacks, such as a stranger's, is added to the
// catalogue first. Reports its failure.
bool AddCardToDeckRecord(Startup& startup, int deckId, int cardId, bool sideboard);

// Where a card's pictures lie below the picture folder unless its row says otherwise: smalljpg\00XXX\00007.jpg.
QString PaddedCardId(int cardId);
QString StandardSmallPath(int cardId);
QString StandardLargePath(int cardId);
void FillInPicturePaths(clsCardInfo& card);

// What a casting cost such as "2UU" comes to in the columns that the search reads.
struct CostColumns {
    int Black = 0;
    int Blue = 0;
    int Green = 0;
    int Red = 0;
    int White = 0;
    QString Gray = "0";
    int Total = 0;

    static CostColumns Of(const QString& cost);
    bool operator==(const CostColumns&) const = default;
};

// Each writes the card's row with the set, type, class and artist rows that it needs, or nothing at all.
// The card's four rules are ids of tlkpTournamentRules; an update leaves the stored ones alone.
std::optional<Problem> InsertCardRow(Database& database, const clsCardInfo& card, int failureText);
std::optional<Problem> UpdateCardRow(Database& database, const clsCardInfo& card, int failureText);

} // namespace game
