#pragma once

#include "game/foundation/GridModel.h"

namespace game {

class Database;
class Startup;

enum class PackKind { Starter, Booster };

/// In a pack list: each player chooses the set of this pack.
inline const QString kAnySet = "Any";

/// One pack to open.
struct Pack {
    PackKind Kind = PackKind::Booster;
    QString SetName;
};

/// The starters, then the boosters. A list is set names joined with commas; an absurdly long one is cut.
QList<Pack> PacksOf(const QString& starterDecks, const QString& boosterPacks);

/// By name.
QStringList SetsWithPacks(Database& db, PackKind kind);

/// Card rows: each copy that was opened, and each printing of a basic land once, as an endless stock.
struct SealedPool {
    GridRows Cards;
    GridRows BasicLands;
};

/// Every player draws their own. A set that the catalogue lacks gives an empty pack.
SealedPool BuildSealedPool(Startup& startup, const QList<Pack>& packs);

} // namespace game
