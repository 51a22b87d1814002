#pragma once

#include "game/foundation/catalogue/SpoilerReader.h"

namespace game {

class Startup;

inline const QString kTokenSpoilerFile = "tokens/token_spoiler.txt";

// A reader that stands before the file's first card; nothing, after a report, when the header cannot be read.
std::optional<SpoilerReader> OpenSpoilerFile(Startup& startup, const QString& path);

// Points a card that stays out of the catalogue at the pictures beside its spoiler, and makes it known to this run.
void AddImageMapping(Startup& startup, clsCardInfo& card, const QString& spoilerFolder);

// Reads a spoiler's cards into `cards` and leaves the catalogue alone. Of two cards with one id the first stays.
void ParseSpoilerFile(Startup& startup, const QString& path, CardInfoMap& cards);

} // namespace game
