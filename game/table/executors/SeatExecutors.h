#pragma once

#include "game/table/executors/ExecutorGroup.h"

namespace game {

/// The records about a participant and a player's area.
class SeatExecutors : public ExecutorGroup {
public:
    using ExecutorGroup::ExecutorGroup;

    Result SetLife(const Record& record);
    Result SetDeckName(const Record& record);
    Result SetAllowSaving(const Record& record);
    Result SetPlayerName(const Record& record);
    Result SetSpectatorName(const Record& record);
    Result SetPlayerColor(const Record& record);
    Result SetSpectatorColor(const Record& record);
    Result TargetPlayer(const Record& record);
    Result SlapPlayer(const Record& record);
    Result MovePlayer(const Record& record);
    Result ShowPiles(ShownPiles shown, const Record& record);
    /// The session tells why someone has gone; these only free the seat.
    Result UnloadPlayer(const Record& record);
    Result UnloadSpectator(const Record& record);

private:
    clsSpectator* SpectatorAt(const Record& record) const;
    Result Rename(Participant* participant, const Record& record);
    Result Recolor(Participant* participant, const Record& record);
};

} // namespace game
