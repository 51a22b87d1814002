#pragma once

#include "common/Record.h"
#include "game/foundation/Participant.h"
#include "game/net/SessionContext.h"

namespace game {

// How a participant is written in the records that ask for, grant and announce seats.

enum class Role { Player, Spectator };

/// The role that a seat record is about, by its command.
Role RoleOf(const Record& record);
/// Null for a free seat.
Participant* Occupant(const Startup& startup, Role role, int seat);

Participant LocalUser(const SessionContext& context);
/// Only what every table may know: no id, address or version.
Participant ReadWho(const Record& record);

/// The local user's request for a seat, or with `switching` for the other kind of seat.
Record SeatRequest(const SessionContext& context, Role role, bool switching);
Record SeatGrant(const SessionContext& context, Role role, bool switching, int seat, bool fresh);
Record SeatRefusal(Role role, bool switching, const QString& reason);
/// LOADPLAYER, LOADSPECTATOR or RECONNECTED, with the version in force.
Record SeatNotice(const SessionContext& context, const QString& command, const Participant& who);

/// Puts another person into a seat, whose cards stay.
void Reseat(Participant& seat, const Participant& who);

} // namespace game
