#pragma once

#include "game/foundation/catalogue/Database.h"

namespace game {

/// Undoes a transaction that SQL from outside has begun and not ended, and tells whether there was one. Left open,
/// it would lock out other programs and swallow all that this one saves afterwards.
inline bool UndoOpenTransaction(Database& database)
{
    return static_cast<bool>(database.Execute("ROLLBACK"));
}

} // namespace game
