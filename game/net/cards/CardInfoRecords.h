#pragma once

#include "common/Record.h"
#include "game/foundation/clsCardInfo.h"

#include <optional>

namespace game {

class Startup;

/// What this copy knows of a card: from the session so far, else from its catalogue.
std::optional<clsCardInfo> FindCardInfo(Startup& startup, int cardId);

/// With the id alone when `info` is null.
Record CardInfoRecord(int cardId, const clsCardInfo* info);
/// Nothing for a record with the id alone. The picture paths can name only pictures in the picture folder.
std::optional<clsCardInfo> ReadCardInfoRecord(const Record& record);

} // namespace game
