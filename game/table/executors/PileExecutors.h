#pragma once

#include "game/table/executors/ExecutorGroup.h"

namespace game {

/// The records that fill, empty, order, show and hand over a seat's piles.
class PileExecutors : public ExecutorGroup {
public:
    using ExecutorGroup::ExecutorGroup;

    Result AddLibraryCards(const Record& record);
    Result PlayClear(const Record& record);
    Result ExecutePlayReset(const Record& record);
    Result LibraryShuffled(const Record& record);
    Result SetHandContents(const Record& record);
    Result SetVisible(const Record& record);
    Result Reveal(Zone zone, const Record& record);
    Result SetHandControl(const Record& record);

private:
    Result Reorder(clsDeck& pile, const Record& record);
    QString ShuffleText(int kind) const;
    /// The name of the seat or of all players; nothing for any other number.
    std::optional<QString> AudienceName(std::optional<int> seat) const;
    QString PileName(Zone zone) const;
};

} // namespace game
