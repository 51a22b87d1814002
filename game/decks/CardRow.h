#pragma once

#include "game/foundation/GridModel.h"
#include "platform/Result.h"

#include <QVariantList>

namespace game {

class Database;
struct clsCardInfo;

/// The columns of every grid of cards, so that a row can be copied from one to another.
namespace CardColumn {
// clang-format off
enum : int {
    CardID, CardTitle, CardSetName, Version, Sb, ColorCode, CastingCost, Power, Toughness,
    RulesText, FlavorText, OracleText, Classic, Block, Extended, Standard,
    SmallImagePath, LargeImagePath, RarityCode, SpellTypeName, CreatureClassName, MyCardsID,
    Count,
};
// clang-format on
} // namespace CardColumn

inline const QString kCardRowOrder = QStringLiteral("CardTitle COLLATE READING, CardSetId, CardVersion");
inline const QString kNoValue = QStringLiteral("'-'");

QStringList CardRowHeaders();

/// "SELECT <the columns> FROM tblCards". The arguments are the expressions for Sb and MyCardsID.
QString CardRowSelect(const QString& sideboard = kNoValue, const QString& myCardsId = kNoValue);

/// The rows of any query as texts.
Expected<GridRows> QueryRows(Database& db, const QString& sql, const QVariantList& values = {});

/// 0 for an empty row.
int CardIdOf(const GridRow& row);
clsCardInfo CardInfoOf(const GridRow& row);

} // namespace game
