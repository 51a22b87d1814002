/*
 * Judges a deck's card rows by copy limits, by block and by the owned copies. The copy check needs
 * only the rows; the block check asks the catalogue which block each set belongs to, takes the
 * most frequent one as the deck's block and looks for a printing there of every other card.
 */
#include "game/decks/DeckVerdicts.h"

#include "game/decks/CardRow.h"
#include "game/decks/DeckStore.h"
#include "game/foundation/BasicLands.h"
#include "game/foundation/catalogue/CaseFolding.h"
#include "game/foundation/catalogue/Database.h"

#include <QHash>

#include <algorithm>

namespace game {
namespace {

constexpr int kCopyLimit = 4;
// Its sets belong to no block of their own, so their cards do not decide which block a deck is from.
const QString kCoreCycle = "1";

// `copies` includes the card being judged: a second restricted copy fails as 2 > 1. A word other
// than the three named here, even an empty one, means the usual limit.
bool AllowsCopies(const QString& ruleWord, int copies)
{
    const QString rule = ruleWord.toLower();
    if (rule == u"unlimited")
        return true;
    if (rule == u"banned")
        return false;
    return copies <= (rule == u"restricted" ? 1 : kCopyLimit);
}

bool KeepsCopyLimits(const GridRows& deck, int formatColumn)
{
    QHash<int, int> copies;
    // The count grows row by row, so under the usual limit the fifth row of a printing ends the
    // check.
    return std::ranges::all_of(
        deck, [&](const GridRow& card) { return AllowsCopies(card.value(formatColumn), ++copies[CardIdOf(card)]); });
}

// The block of each card's set.
QStringList BlocksOf(const GridRows& cards, Database& db)
{
    // Each set is looked up once. The result has one entry per card in the same order, which
    // KeepsToOneBlock relies on when it indexes both lists.
    QHash<QString, QString> known;
    QStringList blocks;
    for (const GridRow& card : cards) {
        const QString set = card.value(CardColumn::CardSetName);
        if (!known.contains(set)) {
            const TextCondition named = CaselessEquals("CardSetName", set);
            known.insert(set, db.DbLookup("SELECT CardsetCycleID FROM tlkpCardSets WHERE " + named.Sql, named.Values));
        }
        blocks.append(known.value(set));
    }
    return blocks;
}

// The block with the most copies; of equals, the one that comes first.
QString DominantBlock(QStringList blocks)
{
    // Blocks 1, 1, 5, 7, 5 become 5, 7, 5, and 5 wins with two copies.
    blocks.removeAll(kCoreCycle);
    QHash<QString, int> copies;
    for (const QString& block : std::as_const(blocks))
        ++copies[block];
    const auto best = std::ranges::max_element(blocks, {}, [&](const QString& block) { return copies.value(block); });
    return best == blocks.end() ? QString() : *best;
}

bool IsPrintedIn(const QString& block, const QString& title, Database& db)
{
    const TextCondition titled = CaselessEquals("CardTitle", title);
    return db
        .DbLookupColumn("SELECT CardsetCycleID FROM tlkpCardSets"
                        " WHERE CardSetID IN (SELECT CardSetID FROM tblCards WHERE "
                            + titled.Sql + ')',
                        titled.Values)
        .contains(block);
}

bool KeepsToOneBlock(GridRows cards, Database& db, const BasicLands& lands)
{
    // Basic lands go first, so they neither sway the choice of block nor need a printing in it.
    cards.removeIf([&](const GridRow& card) {
        return lands.Titles().contains(card.value(CardColumn::CardTitle), Qt::CaseInsensitive);
    });
    const QStringList blocks = BlocksOf(cards, db);
    const QString dominant = DominantBlock(blocks);
    for (qsizetype row = 0; row < cards.size(); ++row) {
        // Cards of the core cycle are tested here too: they pass only if their title was also
        // printed in the dominant block.
        if (blocks.at(row) != dominant && !IsPrintedIn(dominant, cards.at(row).value(CardColumn::CardTitle), db))
            return false;
    }
    return true;
}

} // namespace

bool CheckDeckLegality(const GridRows& deck, int formatColumn, Database& db, const BasicLands& lands)
{
    // The block check, with its queries, runs only for the Block column and only once the copy
    // limits hold.
    return KeepsCopyLimits(deck, formatColumn)
           && (formatColumn != CardColumn::Block || KeepsToOneBlock(deck, db, lands));
}

bool CountOwnedDeckCards(const GridRows& deck, const DeckStore& store)
{
    // Main deck and sideboard add up: three copies and one more in the sideboard need four owned
    // ones.
    QHash<int, int> needed;
    for (const GridRow& card : deck)
        ++needed[CardIdOf(card)];
    return std::all_of(needed.keyBegin(), needed.keyEnd(),
                       [&](int cardId) { return needed.value(cardId) <= store.OwnedCopies(cardId); });
}

} // namespace game
