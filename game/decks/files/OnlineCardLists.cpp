/*
 * Turns the ids of an online deck into the catalogue's cards by way of title and set name. Load
 * reads the lists and has to succeed before Map, which without them knows no id. Map then checks
 * each id in memory and asks the database once for each known copy.
 */
#include "game/decks/files/OnlineCardLists.h"

#include "game/decks/files/DeckFileTexts.h"
#include "game/foundation/catalogue/CaseFolding.h"
#include "game/foundation/catalogue/Database.h"
#include "platform/Files.h"
#include "platform/Paths.h"

namespace game {
namespace {

// Ids up to this one stand for no card.
constexpr int kLastReservedId = 256;

} // namespace

std::optional<Problem> OnlineCardLists::Load(const ProgramFolder& folder)
{
    const Expected<QByteArray> sets = ReadFile(folder.File("db/CSMap.txt"));
    if (!sets)
        return Problem{text::kSetListMissing, {"CSMap.txt"}};
    const Expected<QByteArray> cards = ReadFile(folder.File("db/cardmap.txt"));
    if (!cards)
        return Problem{text::kCardListMissing, {"cardmap.txt"}};

    // Both lists are set only after both required files were read, so a failed Load leaves the
    // former ones in place.
    m_sets = ReadOnlineSetMap(*sets);
    // newcards.txt may be absent. It comes second, so cardmap.txt wins where both have an id, and
    // the line break keeps the last line of one from running into the first of the other.
    m_cards = ReadOnlineCardMap(*cards + '\n' + ReadFile(folder.File("db/newcards.txt")).ValueOr({}));
    return std::nullopt;
}

OnlineDeck OnlineCardLists::Map(const ZarvicDecFile& file, Database& db) const
{
    OnlineDeck deck;
    for (const int id : file.MainDeck) {
        if (id <= kLastReservedId)
            continue;
        if (m_cards.contains(id))
            deck.MainDeck.append(CardOf(id, db));
        else if (!deck.UnknownIds.endsWith(id))
            deck.UnknownIds.append(id);
    }
    for (const int id : file.Sideboard) {
        if (id <= kLastReservedId)
            continue;
        if (m_cards.contains(id))
            deck.Sideboard.append(CardOf(id, db));
        else
            deck.UnknownIds.append(id);
    }
    return deck;
}

DeckFileCard OnlineCardLists::CardOf(int onlineId, Database& db) const
{
    const CardMapEntry entry = m_cards.value(onlineId);
    const TextCondition titled = CaselessEquals("CardTitle", entry.Title);
    const TextCondition named = CaselessEquals("CardSetName", m_sets.value(entry.SetKey));
    // MAX gives a row even without a match; the empty result then becomes a missing id, and the
    // title is kept. The values must stand in the order of the two conditions.
    const QString id = db.DbLookup("SELECT MAX(CardID) FROM tblCards JOIN tlkpCardSets USING (CardSetID) WHERE "
                                       + titled.Sql + " AND " + named.Sql,
                                   titled.Values + named.Values);
    return {id.isEmpty() ? std::nullopt : std::optional(id.toInt()), entry.Title};
}

} // namespace game
