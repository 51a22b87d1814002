/*
 * Defines the common layout of a card row and converts between database, grid row and clsCardInfo.
 * CardRowHeaders, CardRowSelect and the CardColumn enum list the same 22 columns in the same
 * order, and rows are read by position, so a column must be added, moved or removed in all three
 * together. QueryRows fetches such rows, and CardInfoOf turns one into card data.
 */
#include "game/decks/CardRow.h"

#include "game/foundation/catalogue/Database.h"
#include "game/foundation/clsCardInfo.h"
#include "platform/Numbers.h"

#include <utility>

namespace game {
namespace {

// The columns copied as text into clsCardInfo. CardID is missing because it is converted to a
// number, Sb and MyCardsID because they describe one copy and not the card.
constexpr std::pair<int, QString clsCardInfo::*> kInfoFields[] = {
    {CardColumn::CardTitle, &clsCardInfo::CardTitle},
    {CardColumn::CardSetName, &clsCardInfo::CardSetName},
    {CardColumn::Version, &clsCardInfo::Version},
    {CardColumn::ColorCode, &clsCardInfo::ColorCode},
    {CardColumn::CastingCost, &clsCardInfo::CastingCost},
    {CardColumn::Power, &clsCardInfo::Power},
    {CardColumn::Toughness, &clsCardInfo::Toughness},
    {CardColumn::RulesText, &clsCardInfo::RulesText},
    {CardColumn::FlavorText, &clsCardInfo::FlavorText},
    {CardColumn::OracleText, &clsCardInfo::OracleText},
    {CardColumn::Classic, &clsCardInfo::TournClassic},
    {CardColumn::Block, &clsCardInfo::TournBlock},
    {CardColumn::Extended, &clsCardInfo::TournExtended},
    {CardColumn::Standard, &clsCardInfo::TournStandard},
    {CardColumn::SmallImagePath, &clsCardInfo::SmallImagePath},
    {CardColumn::LargeImagePath, &clsCardInfo::LargeImagePath},
    {CardColumn::RarityCode, &clsCardInfo::RarityCode},
    {CardColumn::SpellTypeName, &clsCardInfo::SpellTypeName},
    {CardColumn::CreatureClassName, &clsCardInfo::CreatureClassName},
};

} // namespace

QStringList CardRowHeaders()
{
    return QString("CardID CardTitle CardSetName Version Sb ColorCode CastingCost Power Toughness "
                   "RulesText FlavorText OracleText Classic Block Extended Standard "
                   "SmallImagePath LargeImagePath RarityCode SpellTypeName CreatureClassName MyCardsID")
        .split(u' ');
}

// Sub-selects, not joins: a card whose set, rule or type is unknown is still listed.
QString CardRowSelect(const QString& sideboard, const QString& myCardsId)
{
    // Both arguments are pasted in as SQL expressions, so a literal must bring its own quotes: the
    // default gives "'-' AS Sb". The text ends after the table name, which lets a caller append
    // its conditions and order.
    return QString("SELECT tblCards.CardID, CardTitle,"
                   " (SELECT CardSetName FROM tlkpCardSets WHERE CardSetId = tblCards.CardSetID) AS CardSetName,"
                   " CardVersion AS Version, %1 AS Sb, ColorCode, CastingCost, Power, Toughness,"
                   " RulesText, FlavorText, OracleText,"
                   " (SELECT RulesName FROM tlkpTournamentRules WHERE RulesID = tblCards.TournTypeIID) AS Classic,"
                   " (SELECT RulesName FROM tlkpTournamentRules WHERE RulesID = tblCards.TournType1_5ID) AS Block,"
                   " (SELECT RulesName FROM tlkpTournamentRules"
                   " WHERE RulesID = tblCards.TournTypeExtendedID) AS Extended,"
                   " (SELECT RulesName FROM tlkpTournamentRules WHERE RulesID = tblCards.TournTypeIIID) AS Standard,"
                   " SmallImagePath, LargeImagePath, RarityCode,"
                   " (SELECT SpellTypeName FROM tlkpSpellTypes"
                   " WHERE SpellTypeID = tblCards.SpellTypeID) AS SpellTypeName,"
                   " (SELECT CreatureClassName FROM tlkpCreatureClasses"
                   " WHERE CreatureClassID = tblCards.CreatureClassID) AS CreatureClassName,"
                   " %2 AS MyCardsID FROM tblCards")
        .arg(sideboard, myCardsId);
}

Expected<GridRows> QueryRows(Database& db, const QString& sql, const QVariantList& values)
{
    QueryResult result = db.Query(sql, values);
    // Only a failed query is a failure; a query that finds nothing gives an empty list.
    if (!result)
        return Failure(result.Error);
    return std::move(result.Rows);
}

int CardIdOf(const GridRow& row)
{
    // value() yields an empty text when the row has no such column, and that becomes 0.
    return LeadingInteger(row.value(CardColumn::CardID));
}

clsCardInfo CardInfoOf(const GridRow& row)
{
    clsCardInfo info;
    info.CardID = CardIdOf(row);
    // A row that is too short leaves the remaining fields empty. Artist has no column here and is
    // not filled.
    for (const auto& [column, field] : kInfoFields)
        info.*field = row.value(column);
    return info;
}

} // namespace game
