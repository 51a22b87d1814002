/*
 * Draws a combo box as a flat rounded field with its current text and an arrow, taking the fill
 * and the ink from the palette's button colours. Whoever sets those colours thus decides how the
 * closed box looks; the list and the choosing are left to QComboBox.
 */
#include "game/table/ui/panel/TurnBox.h"

#include "game/table/ui/scene/TableLook.h"

#include <QPainter>

namespace game {

namespace {

constexpr qreal kCornerRadius = 4;
constexpr qreal kTextMargin = 7;
constexpr qreal kArrowRoom = 20;
constexpr QColor kEdge(0, 0, 0, 150);
constexpr QColor kHoverLight(255, 255, 255, 30);
// Drawn around the origin, so that painting only has to move it into place.
const QPolygonF kArrow({{-4, -2}, {4, -2}, {0, 3}});

} // namespace

TurnBox::TurnBox(const QString& purpose, QWidget* parent)
    : QComboBox(parent)
{
    setAccessibleName(purpose);
    setToolTip(purpose);
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

void TurnBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF face = rect();
    FillRounded(painter, face, kCornerRadius, palette().button());
    if (underMouse())
        FillRounded(painter, face, kCornerRadius, kHoverLight);
    OutlineRounded(painter, face, kCornerRadius, kEdge);

    const QColor ink = palette().buttonText().color();
    DrawLine(painter, face.adjusted(kTextMargin, 0, -kArrowRoom, 0), currentText(), ink);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    // The arrow sits in the middle of the room kept free of text: in a box 100 wide, that is at
    // 90.
    painter.drawPolygon(kArrow.translated(face.right() - kArrowRoom / 2, face.center().y()));
}

} // namespace game
