#include "chat/ui/Backdrop.h"

#include <QPainter>

namespace chat {
namespace {

constexpr QColor kUnthemedColor(0xC9, 0xD3, 0xDF);
constexpr QSize kEmblemSize(224, 224);
constexpr double kEmblemOpacity = 0.3;

} // namespace

Backdrop::Backdrop(QIcon emblem)
    : m_emblem(std::move(emblem))
{
    setBackground(kUnthemedColor);
}

void Backdrop::paintEvent(QPaintEvent* event)
{
    QMdiArea::paintEvent(event);
    QRect place({}, kEmblemSize);
    place.moveCenter(viewport()->rect().center());

    QPainter painter(viewport());
    painter.setOpacity(kEmblemOpacity);
    m_emblem.paint(&painter, place);
}

} // namespace chat
