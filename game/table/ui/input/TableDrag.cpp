/*
 * Carries a drag from press to drop. Press only notes the source, Move lifts a see-through picture
 * once the pointer has gone far enough, and Drop turns the place of release into a record for the
 * session link. Apart from LastPlacedCard, the drag itself writes nothing to the table. Cancel
 * clears up after a drop, before a new press and when the table changes under the drag, and does
 * no harm with no drag under way.
 */
#include "game/table/ui/input/TableDrag.h"

#include "game/foundation/SessionLink.h"
#include "game/foundation/clsDeck.h"
#include "game/table/Table.h"
#include "game/table/ui/scene/TableScene.h"
#include "game/table/ui/scene/TableView.h"
#include "platform/Units.h"

namespace game {

namespace {

constexpr qreal kStartDistance = 4;
constexpr qreal kLeftBehindOpacity = 0.3;
constexpr qreal kGhostOpacity = 0.92;

} // namespace

TableDrag::TableDrag(Table& table, SessionLink& link, TableScene& scene, TableView& view)
    : m_table(table)
    , m_link(link)
    , m_scene(scene)
    , m_view(view)
{
    // Name and number are compared together, since Index is a seat and not a card when the source
    // is a pile.
    connect(&table, &Table::CardLeftPlay, this, [this](int number) {
        if (m_drag && m_drag->Source == ControlRef{Control::imgPlayCard, number})
            Cancel();
    });
    connect(&table, &Table::EverythingChanged, this, &TableDrag::Cancel);
}

// The bits add up: Shift with Alt gives 1 + 4 = 5.
int TableDrag::ModifierMask(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0)
           | (modifiers & Qt::AltModifier ? 4 : 0);
}

void TableDrag::Press(const Drag& drag, const QPointF& globalPoint)
{
    Cancel();
    m_drag = drag;
    m_pressedAt = globalPoint;
}

// Horizontal and vertical distance are summed: 2 and 1 make 3 and lift nothing, 2 and 2 make 4 and
// do. Once lifted, the ghost follows even back to where it began.
bool TableDrag::Move(const QPointF& globalPoint)
{
    if (!m_drag || (!m_ghost && (globalPoint - m_pressedAt).manhattanLength() < kStartDistance))
        return false;
    if (!m_ghost)
        Lift();
    m_ghost->setPos((m_view.ScenePoint(globalPoint) - QPointF(m_drag->Grab) / kTwipsPerPixel).toPoint());
    return true;
}

bool TableDrag::Drop(const QPointF& globalPoint)
{
    // Copied before Cancel clears m_drag. Calling Move first lets a quick release beyond the start
    // distance still count as a drag.
    const std::optional<Drag> drag = Move(globalPoint) ? m_drag : std::nullopt;
    Cancel();
    if (!drag)
        return false;

    const QPointF point = m_view.ScenePoint(globalPoint);
    const ControlRef target = m_view.IsInSight(globalPoint) ? m_scene.ControlAt(point) : ControlRef();
    const std::optional<Record> record = DropRecord(m_table, *drag, target, TablePoint(point));
    if (record) {
        if (record->Command() == "O" && m_table.HasControl(record->Number("P")))
            m_table.LastPlacedCard = drag->Source.Index;
        m_link.Execute(*record);
    }
    emit Dropped();
    return record.has_value();
}

void TableDrag::Cancel()
{
    // Looked up anew, since the source may have no item in the scene, as with a card that has left
    // play.
    if (TableItem* item = m_drag ? m_scene.ItemOf(m_drag->Source) : nullptr)
        item->setOpacity(1);
    m_drag.reset();
    // Deleting a graphics item also takes it out of its scene.
    m_ghost.reset();
    m_view.viewport()->unsetCursor();
}

void TableDrag::Lift()
{
    m_ghost = std::make_unique<QGraphicsPixmapItem>();
    if (SourcePile(*m_drag)) {
        m_ghost->setPixmap(PileCardPicture());
    } else if (TableItem* item = m_scene.ItemOf(m_drag->Source)) {
        m_ghost->setPixmap(item->Snapshot(DeviceScale()));
        item->setOpacity(kLeftBehindOpacity);
    }
    m_ghost->setOffset(-TableItem::kMargin, -TableItem::kMargin);
    m_ghost->setShapeMode(QGraphicsPixmapItem::BoundingRectShape);
    m_ghost->setTransformationMode(Qt::SmoothTransformation);
    m_ghost->setOpacity(kGhostOpacity);
    m_ghost->setZValue(TableScene::kFloatingLayer);
    m_scene.addItem(m_ghost.get());
    m_view.viewport()->setCursor(Qt::ClosedHandCursor);
}

QPixmap TableDrag::PileCardPicture() const
{
    const int seat = m_drag->Source.Index;
    const Zone zone = *SourcePile(*m_drag);
    const clsDeck* pile = m_table.Pile(seat, zone);
    // With no ListedCard the card at position 1 is taken, the same one that CardHover shows for a
    // pile.
    const int cardId = pile ? pile->GetCard(m_drag->ListedCard ? pile->PositionOf(m_drag->ListedCard) : 1) : 0;
    const bool known = cardId != 0 && (m_drag->Source.Name == Control::lstLibrary || m_table.CanSee(seat, zone));

    CardItem card(0, 1);
    card.SetLook(m_scene.Looks().OfPileCard(cardId, known && m_drag->Modifiers == 0));
    return card.Snapshot(DeviceScale());
}

qreal TableDrag::DeviceScale() const
{
    // A zoom of 1.5 on a screen with a pixel ratio of 2 gives 3, so the snapshot has a pixel for
    // each one on the screen.
    return m_view.transform().m11() * m_view.devicePixelRatio();
}

} // namespace game
