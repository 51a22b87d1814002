#pragma once

#include "game/foundation/GridModel.h"

namespace game {

class BasicLands;
class Database;
class DeckStore;

// The editor's verdicts on the card rows of a deck, sideboard included. Unlike the table's check, they count
// copies by printing and say nothing about the deck's size.

/// `formatColumn` is the card column that holds the format's rule words.
bool CheckDeckLegality(const GridRows& deck, int formatColumn, Database& db, const BasicLands& lands);

/// Whether there is an owned copy of the same printing for every copy in the deck.
bool CountOwnedDeckCards(const GridRows& deck, const DeckStore& store);

} // namespace game
