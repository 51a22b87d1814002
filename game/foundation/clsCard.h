#pragma once

#include <QString>

#include <memory>

namespace game {

/// The bits of clsCard::State.
namespace CardState {
inline constexpr int kAttacking = 1;
inline constexpr int kBlocking = 2;
inline constexpr int kUsesEffect = 4;
inline constexpr int kTargeted = 8;
inline constexpr int kFaceDown = 16;
inline constexpr int kDoesNotUntap = 64;
inline constexpr int kFlipped = 128;
inline constexpr int kActions = kAttacking | kBlocking | kUsesEffect | kTargeted;
} // namespace CardState

/// One physical card or token on the table, known to every participant by its card number.
class clsCard {
public:
    bool InPlay = false;
    bool IsToken = false;
    bool HasToolTip = false;
    bool Tapped = false;
    QString Counter;
    QString Text;
    int LinkTo = 0;
    int Controller = 0;
    int State = 0;

    void SetID(int id, int cardNumber, int playerIndex)
    {
        m_cardId = id;
        m_cardNumber = cardNumber;
        m_playerIndex = playerIndex;
    }

    int GetID() const { return m_cardId; }
    int GetCardNumber() const { return m_cardNumber; }
    /// The owner's seat.
    int GetPlayerIndex() const { return m_playerIndex; }

private:
    int m_cardId = 0;
    int m_cardNumber = 0;
    int m_playerIndex = 0;
};

/// The registry and the pile that holds a card share it.
using CardPtr = std::shared_ptr<clsCard>;

} // namespace game
