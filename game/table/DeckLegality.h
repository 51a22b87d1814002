#pragma once

#include "game/foundation/clsCard.h"

#include <QList>

namespace game {

class Startup;

/// Every card that the seat owns, wherever it lies, but no token.
QList<CardPtr> CollectPlayerCards(const Startup& startup, int seat);

/// Judges the seat's cards against the four formats, in this table's history. A card without data breaks no rule.
void ReportDeckLegality(Startup& startup, int seat);

} // namespace game
