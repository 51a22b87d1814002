#pragma once

#include "platform/Units.h"

#include <QSize>

namespace game {

class Participant;
class Startup;

/// The size that a copy without a screen works with and reports: larger than any screen, so that it bounds nobody,
/// also on peers that take any reported size as a limit.
constexpr int kNoScreenLimit = 32767 * kTwipsPerPixel;

/// False once the participant's connection is lost.
bool IsConnected(const Participant& participant);

/// The size, left panel included, that fits our screen and that of every connected participant.
QSize CommonPlayArea(const Startup& startup, bool serving, int myPlayAreaWidth);

} // namespace game
