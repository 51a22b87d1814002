#include "game/table/ui/scene/TableItem.h"

#include "game/table/ui/scene/TableLook.h"

#include <QPainter>

namespace game {

namespace {

constexpr QPainter::RenderHints kSmooth = QPainter::Antialiasing | QPainter::SmoothPixmapTransform;

} // namespace

TableItem::TableItem(int index, double screenScale)
    : m_index(index)
    , m_screenScale(screenScale)
{
    // A move then costs a few copies of pixels, however many cards it uncovers.
    setCacheMode(DeviceCoordinateCache);
}

QPixmap TableItem::Snapshot(qreal scale) const
{
    QPixmap snapshot((boundingRect().size() * scale).toSize());
    snapshot.fill(Qt::transparent);
    QPainter painter(&snapshot);
    painter.setRenderHints(kSmooth);
    painter.scale(scale, scale);
    painter.translate(kMargin, kMargin);
    Draw(painter);
    painter.end();
    // Only now: a painter would ignore a ratio below 1.
    snapshot.setDevicePixelRatio(scale);
    return snapshot;
}

void TableItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setRenderHints(kSmooth);
    Draw(*painter);
}

void TableItem::SetSize(const QSizeF& size)
{
    if (size == m_size)
        return;
    prepareGeometryChange();
    m_size = size;
}

QFont TableItem::Font(int pixels, bool bold) const
{
    return TableFont(pixels, m_screenScale, bold);
}

} // namespace game
