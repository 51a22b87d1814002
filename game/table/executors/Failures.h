/*
 * Failure values shared by the executors, which return them as their Result; being inline, each is
 * one object across all including sources.
 */
#pragma once

#include "platform/Result.h"

// Why a table record changes nothing.

namespace game {

inline const Failure kMalformed{QStringLiteral("malformed record")};
inline const Failure kNoSuchSeat{QStringLiteral("no such seat")};
inline const Failure kNoSuchCard{QStringLiteral("no such card")};
inline const Failure kNoSuchPosition{QStringLiteral("no such position in the pile")};
inline const Failure kNumberInUse{QStringLiteral("card number in use")};

} // namespace game
