#pragma once

#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QSvgRenderer>

/// A picture with its painter.
class Canvas {
public:
    explicit Canvas(QSize size, const QColor& ground = Qt::transparent);

    QPainter& Painter() { return m_painter; }
    QImage Finish();

private:
    QImage m_image;
    QPainter m_painter;
};

/// Chance that follows from a name, so that every build draws the same picture.
class Dice {
public:
    explicit Dice(const QString& seed);

    double Between(double low, double high) { return low + m_generator.bounded(high - low); }
    int Below(int limit) { return m_generator.bounded(limit); }
    QPointF Within(const QRectF& area);

private:
    QRandomGenerator m_generator;
};

/// The silhouettes and marks of figures.svg.
class Figures {
public:
    explicit Figures(const QString& path);

    bool Has(const QString& name) const { return m_sheet.elementExists(name); }
    /// Fills the square `box`: black becomes `body` and white becomes `light`.
    void Draw(QPainter& painter, const QString& name, const QRectF& box, const QColor& body, const QColor& light = {},
              bool mirrored = false);

private:
    QSvgRenderer m_sheet;
};

QRectF SquareAround(QPointF centre, double radius);
QPolygonF Star(QPointF centre, double radius, int points, int stride = 1);
QLinearGradient Downwards(const QRectF& area, const QColor& top, const QColor& bottom);
void DrawGlow(QPainter& painter, QPointF centre, double radius, const QColor& color);
/// Concentric rings around a star, as on the card back and in the pictures of spells.
void DrawSigil(QPainter& painter, QPointF centre, double radius, int points, const QColor& color);
