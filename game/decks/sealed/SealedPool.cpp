/*
 * Opens packs into a pool of card rows. One generator draws every pack in turn, then stocks the
 * lands of a single set, and the pool it has gathered is returned at the end. For each rarity it
 * reads a count from the set's catalogue row and then the cards that qualify, and picks among them
 * with the random source of Startup. Whatever is drawn passes through one method that parts basic
 * lands from the other cards.
 */
#include "game/decks/sealed/SealedPool.h"

#include "game/decks/CardRow.h"
#include "game/foundation/Startup.h"
#include "game/foundation/catalogue/CaseFolding.h"

#include <algorithm>

namespace game {
namespace {

struct Rarity {
    QString Code;
    QString CountColumn; // Followed by the kind of pack.
};

const Rarity kDistinctRarities[] = {{"C", "Common"}, {"U", "Uncommon"}, {"R", "Rare"}};
const Rarity kLand = {"L", "Land"};
// Caps a count from the catalogue; lands are drawn without using up the candidates, so only the
// count ends that loop.
constexpr int kMostCopies = 32767;
// A list comes from a peer. This many packs are already more cards than anybody would look through.
constexpr int kMostPacksInList = 500;

class PoolGenerator {
public:
    explicit PoolGenerator(Startup& startup)
        : m_startup(startup)
    {
    }

    // Only lands can come twice in one pack.
    void GeneratePack(const Pack& pack)
    {
        for (const Rarity& rarity : kDistinctRarities) {
            // A working copy, because takeAt removes each drawn card so that it cannot come again.
            // With a count of 5 and only 3 candidates the pack gets 3 cards.
            Slots slot = SlotsOf(pack, rarity);
            for (int copy = 0; copy < slot.Count && !slot.Candidates.isEmpty(); ++copy)
                Add(slot.Candidates.takeAt(Draw(slot.Candidates)));
        }
        const Slots lands = SlotsOf(pack, kLand);
        for (int copy = 0; copy < lands.Count && !lands.Candidates.isEmpty(); ++copy)
            Add(lands.Candidates[Draw(lands.Candidates)]);
    }

    void StockLands(const QString& setName)
    {
        // Nothing is drawn here: the first lands by CardID are taken, up to the starter's land
        // count. A count of 20 with 5 land rows gives those 5.
        const Slots lands = SlotsOf({PackKind::Starter, setName}, kLand);
        for (const GridRow& land : lands.Candidates.mid(0, lands.Count))
            Add(land);
    }

    SealedPool Pool() const { return m_pool; }

private:
    // How many cards of a rarity a pack holds, and those that they may be.
    struct Slots {
        int Count = 0;
        GridRows Candidates;
    };

    Slots SlotsOf(const Pack& pack, const Rarity& rarity) const
    {
        // A column name cannot be bound, so it is put together from fixed pieces: "Rare" and
        // "Booster" give RareBooster. The set name is bound.
        const QString column = rarity.CountColumn + (pack.Kind == PackKind::Starter ? "Starter" : "Booster");
        const TextCondition named = CaselessEquals("CardSetName", pack.SetName);
        const QueryResult set = m_startup.Db.Query("SELECT CardSetID, " + column + " FROM tlkpCardSets WHERE "
                                                       + named.Sql + " ORDER BY CardSetID",
                                                   named.Values);
        const int count = std::min(set.Number(0, 1), kMostCopies);
        // The default result has no candidates, so the callers' loops add nothing.
        if (count <= 0 || pack.SetName.isEmpty())
            return {};
        const QString sql = CardRowSelect("'0'") + " WHERE CardSetID = ? AND RarityCode = ? ORDER BY CardID";
        return {count, m_startup.Db.Query(sql, {set.Number(), rarity.Code}).Rows};
    }

    qsizetype Draw(const GridRows& cards) { return m_startup.Random.bounded(static_cast<int>(cards.size())); }

    void Add(const GridRow& card)
    {
        // The title decides, not the rarity: a land whose title is not a basic one is kept per
        // copy like any other card.
        if (!m_startup.BasicLandTitles.Titles().contains(card[CardColumn::CardTitle]))
            m_pool.Cards.append(card);
        else if (!BasicLandListed(card))
            m_pool.BasicLands.append(card);
    }

    bool BasicLandListed(const GridRow& card) const
    {
        // Two lands of one title but different versions are different printings, and both stay.
        return std::any_of(m_pool.BasicLands.begin(), m_pool.BasicLands.end(), [&](const GridRow& land) {
            return land[CardColumn::CardTitle] == card[CardColumn::CardTitle]
                   && land[CardColumn::Version] == card[CardColumn::Version];
        });
    }

    Startup& m_startup;
    SealedPool m_pool;
};

QList<Pack> PacksOf(PackKind kind, const QString& list)
{
    QList<Pack> packs;
    // Empty names are dropped before the cut, so "A,,B" gives two packs. The limit holds for each
    // list by itself.
    for (const QString& name : list.split(',', Qt::SkipEmptyParts).mid(0, kMostPacksInList))
        packs.append({kind, name});
    return packs;
}

// The set of the last starter or, without one, the newest whose starters hold lands of all five colours.
QString LandSet(Database& db, const QList<Pack>& packs)
{
    // Searching backwards finds the last starter in opening order; boosters after it do not
    // matter.
    const auto last =
        std::find_if(packs.rbegin(), packs.rend(), [](const Pack& pack) { return pack.Kind == PackKind::Starter; });
    if (last != packs.rend() && !last->SetName.isEmpty())
        return last->SetName;
    return db.DbLookup("SELECT CardSetName FROM tlkpCardSets WHERE LandStarter >= 5 ORDER BY CardSetID DESC LIMIT 1");
}

} // namespace

QList<Pack> PacksOf(const QString& starterDecks, const QString& boosterPacks)
{
    return PacksOf(PackKind::Starter, starterDecks) + PacksOf(PackKind::Booster, boosterPacks);
}

QStringList SetsWithPacks(Database& db, PackKind kind)
{
    const QString column = kind == PackKind::Starter ? "StarterExists" : "CommonBooster";
    return db.DbLookupColumn("SELECT CardSetName FROM tlkpCardSets WHERE " + column
                             + " ORDER BY CardSetName COLLATE READING");
}

SealedPool BuildSealedPool(Startup& startup, const QList<Pack>& packs)
{
    PoolGenerator generator(startup);
    for (const Pack& pack : packs)
        generator.GeneratePack(pack);
    // Lands that the packs already brought are not listed a second time.
    generator.StockLands(LandSet(startup.Db, packs));
    return generator.Pool();
}

} // namespace game
