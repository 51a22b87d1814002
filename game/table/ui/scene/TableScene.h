#pragma once

#include "game/table/ui/scene/Appearance.h"

#include <QGraphicsScene>

#include <map>
#include <memory>

namespace game {

/// The play area as a picture of the table's state, in pixels of the virtual table from the window's corner.
class TableScene : public QGraphicsScene {
    Q_OBJECT

public:
    /// Above everything that lies on the table.
    static constexpr qreal kFloatingLayer = 1e12;

    TableScene(const Startup& startup, const Table& table, CardArt& art, QObject* parent = nullptr);

    /// Draws everything anew, for changed options.
    void Refresh();

    /// Null when there is no such card in play, or nobody in that seat.
    CardItem* Card(int number) const;
    PlayerAreaItem* Area(int seat) const;
    /// The card or the area of which the control is a part.
    TableItem* ItemOf(ControlRef control) const;
    ControlRef ControlAt(const QPointF& point) const;

    /// Lays a card's whole text over it, unless its strip is not shown.
    void ShowWholeText(int number);
    void HideWholeText() { lblPlayCardBig.reset(); }

    const Appearance& Looks() const { return m_looks; }

private:
    void ShowCard(int number);
    void PlaceCard(int number);
    void StackCards();
    void ShowControllerBorders(int seat);
    void ShowSeat(int seat);
    void ShowSeats();
    void ShowFace(int cardId);
    void KeepAllInPlayArea();

    const Startup& m_startup;
    const Table& m_table;
    Appearance m_looks;
    std::map<int, std::unique_ptr<CardItem>> m_cards;
    std::map<int, std::unique_ptr<PlayerAreaItem>> m_areas;
    std::unique_ptr<CardTextItem> lblPlayCardBig;
};

} // namespace game
