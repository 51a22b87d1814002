/*
 * Turns the mouse events of the table's viewport into records, requests for menus and dialogs, or
 * drags. The event filter hands each event to Press, Move, Release or Scroll, which use Locate to
 * find the control under the pointer and then branch on its name. A left press may start one of
 * two lasting gestures, a hand list scrolled by its bar or a card drag. Move serves the bar first,
 * then the drag, and lets the hover follow the pointer only when neither is going on. A new press
 * ends both gestures before it does anything else.
 */
#include "game/table/ui/input/TablePointer.h"

#include "game/foundation/SessionLink.h"
#include "game/foundation/Startup.h"
#include "game/table/Table.h"
#include "game/table/ui/panel/BigCardView.h"
#include "game/table/ui/scene/TableScene.h"
#include "game/table/ui/scene/TableView.h"

#include <QMouseEvent>

namespace game {

namespace {

// Qt counts 120 units for one notch of a common wheel, so a row takes 60 and a notch scrolls two
// rows.
constexpr int kWheelAnglePerRow = QWheelEvent::DefaultDeltasPerStep / 2;

/// 0 for any other control.
int LifeSign(Control control)
{
    // A comparison counts as 1 or 0: plus gives 1 - 0, minus gives 0 - 1. Callers use the 0 of the
    // other controls as false.
    return int(control == Control::cmdPlus) - int(control == Control::cmdMinus);
}

} // namespace

TablePointer::TablePointer(const Startup& startup, Table& table, SessionLink& link, TableScene& scene, TableView& view,
                           BigCardView& bigCard)
    : m_startup(startup)
    , m_table(table)
    , m_link(link)
    , m_scene(scene)
    , m_view(view)
    , m_bigCard(bigCard)
    , m_hover(table, scene, bigCard)
    , m_drag(table, link, scene, view)
{
    // In a scroll area the mouse events arrive at the viewport, not at the view itself.
    view.viewport()->installEventFilter(this);
    connect(&m_drag, &TableDrag::Dropped, &m_hover, &CardHover::EndCardHover);
}

bool TablePointer::eventFilter(QObject*, QEvent* event)
{
    // Qt sends a double click in place of the second press, so both take the same way and Press
    // tells them apart. What returns true never reaches the view; the wheel is kept from it only
    // over a hand list.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        Press(static_cast<QMouseEvent&>(*event));
        return true;
    case QEvent::MouseMove:
        Move(static_cast<QMouseEvent&>(*event));
        return true;
    case QEvent::MouseButtonRelease:
        Release(static_cast<QMouseEvent&>(*event));
        return true;
    case QEvent::Wheel:
        return Scroll(static_cast<QWheelEvent&>(*event));
    default:
        return false;
    }
}

TablePointer::Pointing TablePointer::Locate(const QSinglePointEvent& event) const
{
    // The way through the screen point gives the drag and the scene the same spot, each in its own
    // coordinates.
    const QPointF point = m_view.ScenePoint(event.globalPosition());
    return {m_scene.ControlAt(point), point, event.globalPosition(), TableDrag::ModifierMask(event.modifiers())};
}

void TablePointer::Press(const QMouseEvent& event)
{
    // This holds for every button: a right press in the middle of a left drag gives up the drag.
    m_drag.Cancel();
    m_scrolledHand.reset();
    const Pointing at = Locate(event);
    if (event.button() == Qt::RightButton)
        PressRight(at);
    else if (event.button() == Qt::MiddleButton)
        PressMiddle(at.Over);
    else if (event.button() == Qt::LeftButton && !(event.type() == QEvent::MouseButtonDblClick && DoubleClick(at.Over)))
        PressLeft(at);
}

void TablePointer::Move(const QMouseEvent& event)
{
    const Pointing at = Locate(event);
    // A window that opens in the middle of a drag takes the release with it.
    if (!(event.buttons() & Qt::LeftButton)) {
        m_drag.Cancel();
        m_scrolledHand.reset();
    }
    // The bar goes first, so a hand being scrolled neither drags a card nor changes the hover,
    // even when the pointer strays off the list.
    if (m_scrolledHand)
        ScrollHandTo(*m_scrolledHand, at.Point);
    else if (m_drag.Move(at.GlobalPoint))
        m_hover.EndCardHover();
    else
        m_hover.MoveOver(at.Over);
}

void TablePointer::Release(const QMouseEvent& event)
{
    if (event.button() != Qt::LeftButton)
        return;
    m_scrolledHand.reset();
    // The keys are to act on the card just played, without a nudge of the mouse.
    if (m_drag.Drop(event.globalPosition()))
        m_hover.MoveOver(Locate(event).Over);
}

bool TablePointer::Scroll(const QWheelEvent& event)
{
    const ControlRef over = Locate(event).Over;
    if (over.Name != Control::lstHand)
        return false;
    // A positive delta means scrolling up, hence the minus. What does not fill a row is carried
    // over for fine wheels: three deltas of -20 bring the rest to 20, 40 and 60, and only the
    // third moves the list, by one row, leaving 0.
    m_wheelRest -= event.angleDelta().y();
    PlayerAreaItem& area = *m_scene.Area(over.Index);
    area.Hand().ScrollBy(m_wheelRest / kWheelAnglePerRow);
    area.update();
    m_wheelRest %= kWheelAnglePerRow;
    return true;
}

void TablePointer::PressLeft(const Pointing& at)
{
    if (at.Over.Name == Control::lstHand)
        PressHand(at);
    else if (const int sign = LifeSign(at.Over.Name))
        emit LifeStepRequested(at.Over.Index, sign);
    else
        BeginDrag(at);
}

void TablePointer::PressHand(const Pointing& at)
{
    const int seat = at.Over.Index;
    PlayerAreaItem& area = *m_scene.Area(seat);
    const QPointF point = area.mapFromScene(at.Point);
    // A press on the bar scrolls there at once; the remembered seat lets the following moves go on
    // with it.
    if (area.Hand().ScrollBarRect().contains(point)) {
        m_scrolledHand = seat;
        return ScrollHandTo(seat, at.Point);
    }

    const int row = area.Hand().RowAt(point);
    // Rows count from 0 and pile positions from 1, so row 0 is card 1. Without a card there the
    // selection stays as it was.
    const CardPtr card = m_table.Pile(seat, Zone::Hand)->CardAt(row + 1);
    if (!card)
        return;
    area.Hand().Select(row);
    area.update();
    // A hand that the user may not see still takes the selection and the drag, but its card is not
    // shown large.
    if (IsSeated() && m_table.CanSee(seat, Zone::Hand))
        m_bigCard.ShowBigCard(card->GetID());
    BeginDrag(at, card->GetCardNumber());
}

void TablePointer::BeginDrag(const Pointing& at, int listedCard)
{
    // No source means that nothing can be dragged from this control, and the press has no effect.
    const std::optional<ControlRef> source = DragSource(m_table, at.Over);
    if (!source)
        return;
    m_drag.Press({*source, TablePoint(GrabPoint(at, *source)), at.Modifiers, listedCard}, at.GlobalPoint);
    if (IsCardControl(source->Name))
        m_hover.EndCardHover();
}

// Tells where within the dragged thing it was taken hold of. A row of the hand list has no such
// place and gives (0, 0). A press beside the body of a card counts as its centre. Elsewhere the
// point is measured from the control's corner: pressed at x 112 on a control that starts at 100,
// it is 12.
QPointF TablePointer::GrabPoint(const Pointing& at, ControlRef source) const
{
    if (source.Name == Control::lstHand)
        return {};
    const TableItem& item = *m_scene.ItemOf(source);
    const QPointF point = item.mapFromScene(at.Point);
    if (source.Name == Control::imgPlayCard)
        return item.Body().contains(point) ? point : item.Body().center();
    return point - m_scene.Area(source.Index)->RectOf(source.Name).topLeft();
}

void TablePointer::PressMiddle(ControlRef control)
{
    if (control.Name == Control::imgPlayCard && IsSeated())
        emit TargetCardRequested(control.Index);
    else if (control.Name == Control::picPlayer
             || (IsAreaSurface(control.Name) && m_startup.FeatureFlags[Feature::kTargetPlayer]))
        m_link.Execute(Record("TARGETPLAYER").Add("I", control.Index));
}

void TablePointer::PressRight(const Pointing& at)
{
    const auto [name, index] = at.Over;
    // With a modifier key held, cards and hand lists open no menu; the other controls ignore the
    // keys.
    if ((IsCardControl(name) || name == Control::lstHand) && at.Modifiers != 0)
        return;

    if (IsCardControl(name)) {
        if (name != Control::lblPlayCardBig || m_table.HasControl(m_table.CardInPlay(index)->GetPlayerIndex()))
            emit CardMenuRequested(index);
    } else if (const std::optional<Zone> zone = ZoneOf(name)) {
        emit PileMenuRequested(index, *zone);
    } else if (IsAreaSurface(name)) {
        emit PlayerMenuRequested(index);
    } else if (const int sign = LifeSign(name)) {
        emit LifeMenuRequested(index, sign);
    } else if (name == Control::lblLife) {
        emit LifeDialogRequested(index);
    } else if (name == Control::imgBackground) {
        emit BackgroundMenuRequested(TablePoint(at.Point));
    }
}

bool TablePointer::DoubleClick(ControlRef control)
{
    const auto [name, index] = control;
    // The index is a card number for card controls and a seat for the others. The hand list is
    // left out, so a quick second click there selects and drags like the first.
    if (IsCardControl(name))
        DoubleClickCard(control);
    else if (ZoneOf(name) && name != Control::lstHand)
        DoubleClickPile(index, *ZoneOf(name));
    else if (name == Control::lblPlayerName && IsSeated())
        m_link.Execute(Record("SETACTIVEPLAYER").Add("I", index));
    else
        return false;
    return true;
}

void TablePointer::DoubleClickCard(ControlRef control)
{
    const CardPtr card = m_table.CardInPlay(control.Index);
    // The double click still counts as used up here, so no drag begins from it.
    if (!card || control.Name == Control::lblPlayCardBig)
        return;
    // The picture answers only to the card's controller. The other card controls also answer to
    // the player in GetPlayerIndex, but not while the card is targeted.
    const bool controls = m_table.HasControl(card->Controller);
    const bool byLabel =
        (controls || m_table.HasControl(card->GetPlayerIndex())) && !(card->State & CardState::kTargeted);
    if (control.Name == Control::imgPlayCard ? controls : byLabel)
        m_link.Execute(Record("T").Add("I", control.Index));
}

void TablePointer::DoubleClickPile(int seat, Zone zone)
{
    // Removed cards may be viewed by anybody, the other piles only by those who control the seat.
    // For a library the double click moves a card to the hand instead, and an empty one sends
    // nothing.
    if (zone != Zone::Removed && !m_table.HasControl(seat))
        return;
    if (zone != Zone::Library)
        emit ViewerRequested(seat, zone);
    else if (m_table.Pile(seat, zone)->GetCount() > 0)
        m_link.Execute(Record("M").Add("F", "LIBRARY").Add("T", "HAND").Add("P", seat).Add("S", seat));
}

void TablePointer::ScrollHandTo(int seat, const QPointF& point)
{
    // The seat was remembered at the press and its area may be gone by now, so it is looked up at
    // each move.
    if (PlayerAreaItem* area = m_scene.Area(seat)) {
        area->Hand().ScrollTo(area->mapFromScene(point).y());
        area->update();
    }
}

bool TablePointer::IsSeated() const
{
    return m_startup.LocalPlayerIndex >= 0;
}

} // namespace game
