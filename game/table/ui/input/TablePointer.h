#pragma once

#include "game/table/ui/input/CardHover.h"
#include "game/table/ui/input/TableDrag.h"

class QMouseEvent;
class QSinglePointEvent;
class QWheelEvent;

namespace game {

class Startup;

/// The mouse on the play area. Plain clicks become records here; what needs a menu or a dialog is asked for.
class TablePointer : public QObject {
    Q_OBJECT

public:
    TablePointer(const Startup& startup, Table& table, SessionLink& link, TableScene& scene, TableView& view,
                 BigCardView& bigCard);

    /// The card in play that the keys act on; 0 for none.
    int MouseCard() const { return m_hover.MouseCard(); }
    TableDrag& Dragging() { return m_drag; }

signals:
    void CardMenuRequested(int cardNumber);
    void PileMenuRequested(int seat, game::Zone zone);
    void PlayerMenuRequested(int seat);
    /// The point is in wire units.
    void BackgroundMenuRequested(const QPoint& point);
    void TargetCardRequested(int cardNumber);
    /// The sign is 1 for the plus button and -1 for the minus button.
    void LifeStepRequested(int seat, int sign);
    void LifeMenuRequested(int seat, int sign);
    void LifeDialogRequested(int seat);
    void ViewerRequested(int seat, game::Zone zone);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// A mouse event in the table's terms.
    struct Pointing {
        ControlRef Over;
        QPointF Point;
        QPointF GlobalPoint;
        int Modifiers = 0;
    };

    Pointing Locate(const QSinglePointEvent& event) const;
    void Press(const QMouseEvent& event);
    void Move(const QMouseEvent& event);
    void Release(const QMouseEvent& event);
    bool Scroll(const QWheelEvent& event);

    void PressLeft(const Pointing& at);
    void PressHand(const Pointing& at);
    void BeginDrag(const Pointing& at, int listedCard = 0);
    QPointF GrabPoint(const Pointing& at, ControlRef source) const;
    void PressMiddle(ControlRef control);
    void PressRight(const Pointing& at);
    /// False where a double click is no more than a second press.
    bool DoubleClick(ControlRef control);
    void DoubleClickCard(ControlRef control);
    void DoubleClickPile(int seat, Zone zone);
    void ScrollHandTo(int seat, const QPointF& point);
    bool IsSeated() const;

    const Startup& m_startup;
    Table& m_table;
    SessionLink& m_link;
    TableScene& m_scene;
    TableView& m_view;
    BigCardView& m_bigCard;
    CardHover m_hover;
    TableDrag m_drag;
    /// The seat whose hand list is being scrolled by its bar.
    std::optional<int> m_scrolledHand;
    int m_wheelRest = 0;
};

} // namespace game
