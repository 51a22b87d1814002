#pragma once

#include "game/table/TableControl.h"

#include <QObject>
#include <QTimer>

namespace game {

class BigCardView;
class Table;
class TableScene;
class clsCard;

/// What follows from where the pointer is: the card under it, the big card view, and a card's whole text.
class CardHover : public QObject {
    Q_OBJECT

public:
    CardHover(const Table& table, TableScene& scene, BigCardView& bigCard);

    /// The card in play that the keys act on; 0 for none.
    int MouseCard() const { return m_mouseCard; }

    void MoveOver(ControlRef control);
    void EndCardHover();

private:
    void MoveOverCard(const clsCard& card, Control control);
    void ShowZoneTopCard(int seat, Zone zone);
    void ShowIfFaceUp(const clsCard& card);
    void FollowCard(int number);

    const Table& m_table;
    TableScene& m_scene;
    BigCardView& m_bigCard;
    int m_mouseCard = 0;
    /// The card on whose strip the pointer rests.
    int m_hoverCard = 0;
    QTimer m_rest;
};

} // namespace game
