#pragma once

#include <QSize>

namespace game {

class Participant;
class Startup;

/// False once the participant's connection is lost.
bool IsConnected(const Participant& participant);

/// The size, left panel included, that fits our screen and that of every connected participant.
QSize CommonPlayArea(const Startup& startup, bool serving, int myPlayAreaWidth);

} // namespace game
