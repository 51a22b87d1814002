#pragma once

#include "game/foundation/GridModel.h"

namespace game {

class Startup;
struct clsCardInfo;

/// The registered data of the card in a grid row, taken from the row when there is none yet. Null for an empty row.
const clsCardInfo* RegisterCard(Startup& startup, const GridRow& card);

/// The card's tool tip, or its title when it shows none.
QString CardSummary(const Startup& startup, const clsCardInfo& card);
/// The summary, followed by id, rarity, rules, flavour and artist.
QString CardDetails(const Startup& startup, const clsCardInfo& card);

} // namespace game
