#pragma once

#include "game/table/TableControl.h"

#include <QGraphicsItem>

namespace game {

/// Something drawn on the table. It takes no events: it only says which of its controls lies at a point.
class TableItem : public QGraphicsItem {
public:
    /// Room around the body for borders and the shadow.
    static constexpr qreal kMargin = 7;

    /// `index` is a card number or a seat.
    TableItem(int index, double screenScale);

    int Index() const { return m_index; }
    /// The item without its borders and shadow, in its own coordinates.
    QRectF Body() const { return {{}, m_size}; }
    /// `point` lies within the body.
    virtual Control ControlAt(const QPointF& point) const = 0;
    /// What the item looks like now, covering its bounding rectangle.
    QPixmap Snapshot(qreal scale) const;

    QRectF boundingRect() const override { return Body().adjusted(-kMargin, -kMargin, kMargin, kMargin); }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

protected:
    virtual void Draw(QPainter& painter) const = 0;

    void SetSize(const QSizeF& size);
    QFont Font(int pixels, bool bold = false) const;

private:
    int m_index;
    double m_screenScale;
    QSizeF m_size;
};

} // namespace game
