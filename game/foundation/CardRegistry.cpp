/*
 * Keeps the cards in a hash and a list that must hold the same cards, so each change goes to both.
 */
#include "game/foundation/CardRegistry.h"

namespace game {

bool CardRegistry::Add(const CardPtr& card)
{
    if (!card || Contains(card->GetCardNumber()))
        return false;

    m_byNumber.insert(card->GetCardNumber(), card);
    m_inOrder.append(card);
    return true;
}

void CardRegistry::Remove(int number)
{
    // An unknown number yields an empty pointer, and the list is left alone.
    if (const CardPtr card = m_byNumber.take(number))
        m_inOrder.removeOne(card);
}

void CardRegistry::Clear()
{
    m_byNumber.clear();
    m_inOrder.clear();
}

} // namespace game
