#pragma once

#include "game/foundation/Participant.h"

namespace game {

/// A watcher's seat.
class clsSpectator : public Participant {};

} // namespace game
