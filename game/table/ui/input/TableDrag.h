#pragma once

#include "game/table/Drops.h"

#include <QGraphicsPixmapItem>
#include <QObject>

#include <memory>

namespace game {

class SessionLink;
class TableScene;
class TableView;

/// A drag from the press to the drop. It begins only once the pointer has moved, so that a double click stays one.
/// Points are on the screen, since a drag may start in another window.
class TableDrag : public QObject {
    Q_OBJECT

public:
    TableDrag(Table& table, SessionLink& link, TableScene& scene, TableView& view);

    static int ModifierMask(Qt::KeyboardModifiers modifiers);

    void Press(const Drag& drag, const QPointF& globalPoint);
    /// False while nothing is being dragged.
    bool Move(const QPointF& globalPoint);
    /// Whether the drop sent a record.
    bool Drop(const QPointF& globalPoint);
    void Cancel();

signals:
    /// Something was let go, with or without effect.
    void Dropped();

private:
    void Lift();
    QPixmap PileCardPicture() const;
    qreal DeviceScale() const;

    Table& m_table;
    SessionLink& m_link;
    TableScene& m_scene;
    TableView& m_view;
    std::optional<Drag> m_drag;
    QPointF m_pressedAt;
    std::unique_ptr<QGraphicsPixmapItem> m_ghost;
};

} // namespace game
