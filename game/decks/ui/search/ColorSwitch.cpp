/*
 * Paints a checkable button that shows a colour as a picture, or as letters when it has none.
 * Checked, focused and hovered states are told apart by fill, frame and opacity, which paintEvent
 * works out afresh each time.
 */
#include "game/decks/ui/search/ColorSwitch.h"

#include <QPainter>

#include <utility>

namespace game {
namespace {

constexpr int kPictureInset = 3;
constexpr double kCornerRadius = 3;
constexpr double kDimmed = 0.6;
constexpr QColor kFrameColor{255, 200, 40};

} // namespace

ColorSwitch::ColorSwitch(const QString& colorName, QPixmap picture, int size, QWidget* parent)
    : QAbstractButton(parent)
    , m_picture(std::move(picture))
    , m_size(size)
{
    setCheckable(true);
    setToolTip(colorName);
    setAccessibleName(colorName);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Makes Qt repaint when the pointer enters or leaves, which the opacity below depends on.
    setAttribute(Qt::WA_Hover);
}

void ColorSwitch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);

    const QColor ink = palette().color(QPalette::WindowText);
    if (isChecked() || hasFocus()) {
        painter.setPen(QPen(hasFocus() ? ink : kFrameColor, 1));
        painter.setBrush(isChecked() ? QBrush(kFrameColor) : QBrush());
        // The half pixel centres the one-pixel line on the edge pixels, so it is neither blurred
        // nor cut off.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kCornerRadius, kCornerRadius);
    }

    painter.setOpacity(isChecked() || underMouse() ? 1 : kDimmed);
    painter.setPen(ink);
    if (m_picture.isNull())
        painter.drawText(rect(), Qt::AlignCenter, accessibleName().left(2));
    else
        painter.drawPixmap(rect().adjusted(kPictureInset, kPictureInset, -kPictureInset, -kPictureInset), m_picture);
}

} // namespace game
