#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QRectF>
#include <QSize>

class QPainter;

namespace game {

// What the things on the table share in their look. The scene counts in pixels of the virtual table.

inline constexpr QSize kCardPixels(75, 105);
inline constexpr qreal kCardRadius = 4;

struct StripColors {
    QColor Back;
    QColor Text;
};

/// The colours that stand for a card's colour code.
StripColors ColorsOfCode(const QString& colorCode);

/// A font of that height in the scene, or larger where the screen's scale would make it too small to read.
QFont TableFont(int pixels, double screenScale, bool bold = false);

QRectF SceneRect(const QRect& twips);
QPoint TablePoint(const QPointF& scenePoint);

void DrawShadow(QPainter& painter, const QRectF& rect, qreal radius);
void FillRounded(QPainter& painter, const QRectF& rect, qreal radius, const QBrush& brush);
/// A line of that width along the inside of the rectangle.
void OutlineRounded(QPainter& painter, const QRectF& rect, qreal radius, const QColor& color, qreal width = 1);
/// The picture stretched over the rectangle, with a card's corners.
void DrawCardPicture(QPainter& painter, const QRectF& rect, const QPixmap& picture, qreal radius = kCardRadius);
/// One line in the painter's font, shortened to fit.
void DrawLine(QPainter& painter, const QRectF& rect, const QString& text, const QColor& color,
              Qt::Alignment alignment = Qt::AlignLeft);

} // namespace game
