#pragma once

#include <chrono>

namespace game {

/// The period of the housekeeping timer.
inline constexpr std::chrono::milliseconds kTick{100};

constexpr int Ticks(std::chrono::seconds time)
{
    return int(time / kTick);
}

/// What the options call five minutes: the step of their intervals, and the time between two keep-alives.
inline constexpr int kLongInterval = 2990;

} // namespace game
