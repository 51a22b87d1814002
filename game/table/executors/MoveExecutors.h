#pragma once

#include "game/table/executors/ExecutorGroup.h"

#include <QSet>

namespace game {

/// The records that move cards: between zones, or across the play area.
class MoveExecutors : public ExecutorGroup {
public:
    using ExecutorGroup::ExecutorGroup;

    Result MoveCards(const Record& record);
    Result MovePlayCard(const Record& record);

private:
    struct Move;

    Expected<Move> ReadMove(const Record& record) const;
    Result CheckSource(const Move& move) const;
    bool MayNameCards(const Move& move) const;
    CardPtr TakeFromZone(const Move& move);
    void PutInZone(const Move& move, const CardPtr& card);
    void TellMove(const Move& move, const QString& titles);
    QString PlaceText(Zone zone, int seat, int mover, int firstTextId) const;

    /// The cards that the leader's present move has already carried along.
    QSet<int> m_carried;
};

} // namespace game
