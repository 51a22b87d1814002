#pragma once

#include "game/foundation/clsCard.h"

#include <QHash>
#include <QList>

namespace game {

/// Every card on the table by its number. Iterates in the order in which the cards were added.
class CardRegistry {
public:
    /// False, and nothing changes, when the card's number is in use.
    bool Add(const CardPtr& card);
    void Remove(int number);
    void Clear();

    CardPtr Find(int number) const { return m_byNumber.value(number); }
    bool Contains(int number) const { return m_byNumber.contains(number); }
    int Count() const { return int(m_inOrder.size()); }

    /// A cheap copy, which stays whole while cards are added or removed.
    QList<CardPtr> All() const { return m_inOrder; }
    auto begin() const { return m_inOrder.begin(); }
    auto end() const { return m_inOrder.end(); }

private:
    QHash<int, CardPtr> m_byNumber;
    QList<CardPtr> m_inOrder;
};

} // namespace game
