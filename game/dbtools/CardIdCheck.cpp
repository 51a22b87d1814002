/*
 * Compares the cards of a catalogue with reference lists and groups the differences by set.
 * LoadCatalogueIds reads the catalogue's side into maps keyed by id, CompareIds walks the cards of
 * both sides, and the line functions write single entries as tab-separated text.
 */
#include "game/dbtools/CardIdCheck.h"

#include "game/foundation/catalogue/Database.h"

#include <QStringBuilder>

#include <algorithm>

namespace game {
namespace {

// Groups stand in the order in which their sets first turn up. The set id and the names must come
// from the same side, as the two sides may number their sets differently.
void AddToGroup(QList<CardGroup>& groups, int setId, const CardIds& setNames, const QStringList& row)
{
    const auto group =
        std::find_if(groups.begin(), groups.end(), [setId](const CardGroup& g) { return g.CardSetID == setId; });
    if (group == groups.end())
        groups.append({setId, setNames.Sets.value(setId), {row}});
    else
        group->Rows.append(row);
}

} // namespace

Expected<CardIds> LoadCatalogueIds(Database& database)
{
    const QueryResult sets = database.Query("SELECT CardSetID, CardSetName FROM tlkpCardSets");
    const QueryResult cards = database.Query("SELECT CardID, CardSetID, CardTitle FROM tblCards");
    // One failed query gives up both results; if both fail, the error of the sets is returned.
    if (!sets || !cards)
        return Failure(sets ? cards.Error : sets.Error);

    CardIds ids;
    for (const QStringList& row : sets.Rows)
        ids.Sets.insert(row[0].toInt(), row[1]);
    for (const QStringList& row : cards.Rows)
        ids.Cards.insert(row[0].toInt(), {row[1].toInt(), row[2]});
    return ids;
}

IdDifferences CompareIds(const CardIds& catalogue, const CardIds& lists)
{
    IdDifferences differences;
    // A listed card lands in at most one group. Listed in set 5, "Beta", but stored in set 3,
    // "Alpha", it goes under the catalogue's set 3 with its id, its title and "Beta". If set 3
    // were called "Beta" too, the card would agree.
    for (const auto& [cardId, listed] : lists.Cards.asKeyValueRange()) {
        const QString id = QString::number(cardId);
        const QString listedSet = lists.Sets.value(listed.CardSetID);
        const auto stored = catalogue.Cards.find(cardId);
        if (stored == catalogue.Cards.end())
            AddToGroup(differences.Missing, listed.CardSetID, lists, {id, listed.CardTitle});
        else if (stored->CardTitle != listed.CardTitle)
            AddToGroup(differences.InvalidTitle, listed.CardSetID, lists, {id, stored->CardTitle, listed.CardTitle});
        else if (catalogue.Sets.value(stored->CardSetID) != listedSet)
            AddToGroup(differences.InvalidSet, stored->CardSetID, catalogue, {id, listed.CardTitle, listedSet});
    }
    for (const auto& [cardId, stored] : catalogue.Cards.asKeyValueRange()) {
        if (!lists.Cards.contains(cardId))
            AddToGroup(differences.Extra, stored.CardSetID, catalogue, {QString::number(cardId), stored.CardTitle});
    }
    return differences;
}

QString SetListLine(int setId, const QString& name)
{
    return QString::number(setId) % u'\t' % name;
}

QString CardListLine(int cardId, const ListedCard& card)
{
    return QString::number(cardId) % u'\t' % QString::number(card.CardSetID) % u'\t' % card.CardTitle;
}

} // namespace game
