#pragma once

#include "game/table/ui/scene/CardItem.h"
#include "game/table/ui/scene/PlayerAreaItem.h"

namespace game {

class CardArt;
class Startup;
class Table;
class clsCard;

/// Decides from the table's state and the display options what the local user sees of a card or a seat.
class Appearance {
public:
    Appearance(const Startup& startup, const Table& table, CardArt& art);

    CardLook OfCard(const clsCard& card) const;
    /// Reads the faces of all cards in play at once, before they are shown one by one.
    void PrepareCardsInPlay() const;
    /// Invalid while the options ask for none.
    QColor ControllerBorder(const clsCard& card) const;
    /// The seat must be occupied.
    AreaLook OfSeat(int seat) const;
    /// A card that is taken from a pile, showing its face only where the pile did.
    CardLook OfPileCard(int cardId, bool faceUp) const;

private:
    PileLook OfPile(int seat, Control control) const;
    QList<HandEntry> OfHand(int seat) const;

    const Startup& m_startup;
    const Table& m_table;
    CardArt& m_art;
};

} // namespace game
