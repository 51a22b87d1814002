/*
 * Provides the drawing tools that the card pictures share: a canvas that pairs an image with its
 * painter, repeatable chance, recoloured figures from an SVG sheet, and a few shapes and glows.
 * Figures are first rendered on a small canvas of their own, recoloured pixel by pixel and then
 * drawn into the target.
 */
#include "tools/art/Canvas.h"

#include "tools/art/Palette.h"

#include <QLineF>

#include <numeric>
#include <span>

namespace {

constexpr double kSheetSize = 100;

// The sum depends on the text alone and wraps round in 32 bits. "A" gives 17 * 31 + 65 = 592.
quint32 SeedOf(const QString& text)
{
    return std::accumulate(text.begin(), text.end(), 17U,
                           [](quint32 sum, QChar character) { return sum * 31 + character.unicode(); });
}

QPointF OnCircle(QPointF centre, double radius, double turn)
{
    return centre + QLineF::fromPolar(radius, 90 + 360 * turn).p2();
}

} // namespace

Canvas::Canvas(QSize size, const QColor& ground)
    : m_image(size, QImage::Format_ARGB32_Premultiplied)
{
    m_image.fill(ground);
    m_painter.begin(&m_image);
    m_painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // Without a pen, shapes have no outline unless the drawing code sets one.
    m_painter.setPen(Qt::NoPen);
}

QImage Canvas::Finish()
{
    // The painter has to let go of the image before it is handed out, so nothing more can be drawn
    // after this.
    m_painter.end();
    return m_image;
}

Dice::Dice(const QString& seed)
    : m_generator(SeedOf(seed))
{
}

QPointF Dice::Within(const QRectF& area)
{
    // Braces fix the order of evaluation, x before y. With parentheses a compiler could swap the
    // two draws and change the picture.
    return {Between(area.left(), area.right()), Between(area.top(), area.bottom())};
}

Figures::Figures(const QString& path)
    : m_sheet(path)
{
}

void Figures::Draw(QPainter& painter, const QString& name, const QRectF& box, const QColor& body, const QColor& light,
                   bool mirrored)
{
    // Rounds up to whole pixels: a box 20.8 wide is rendered at 21 and scaled down slightly when
    // drawn.
    const int size = qCeil(box.width());
    Canvas canvas({size, size});
    canvas.Painter().scale(size / kSheetSize, size / kSheetSize);
    m_sheet.render(&canvas.Painter(), name, m_sheet.boundsOnElement(name));

    // In the premultiplied format a half-transparent white would read as mid grey. Converting
    // first makes red the true shade.
    QImage image = canvas.Finish().convertToFormat(QImage::Format_ARGB32).mirrored(mirrored, false);
    auto* pixels = reinterpret_cast<QRgb*>(image.bits());
    for (QRgb& pixel : std::span(pixels, static_cast<size_t>(size) * size)) {
        // Red alone serves as the shade, and the pixel keeps its own alpha, so soft edges stay
        // soft.
        if (qAlpha(pixel) != 0)
            pixel = (Mix(body, light, qRed(pixel) / 255.0).rgb() & RGB_MASK) | (pixel & ~RGB_MASK);
    }
    painter.drawImage(box, image);
}

QRectF SquareAround(QPointF centre, double radius)
{
    return {centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius)};
}

QPolygonF Star(QPointF centre, double radius, int points, int stride)
{
    QPolygonF corners;
    // A stride of 1 gives a regular polygon. Five points with a stride of 2 visit corners 0, 2, 4,
    // 1, 3 and make a pentagram.
    for (int point = 0; point < points; ++point)
        corners << OnCircle(centre, radius, static_cast<double>(point * stride) / points);
    return corners;
}

QLinearGradient Downwards(const QRectF& area, const QColor& top, const QColor& bottom)
{
    QLinearGradient gradient(area.topLeft(), area.bottomLeft());
    gradient.setStops({{0, top}, {1, bottom}});
    return gradient;
}

void DrawGlow(QPainter& painter, QPointF centre, double radius, const QColor& color)
{
    QRadialGradient glow(centre, radius);
    // The glow reaches full transparency at the radius, so the corners of the filled square do not
    // show.
    glow.setStops({{0, color}, {0.4, WithAlpha(color, color.alphaF() * 0.35)}, {1, WithAlpha(color, 0)}});
    painter.fillRect(SquareAround(centre, radius), glow);
}

void DrawSigil(QPainter& painter, QPointF centre, double radius, int points, const QColor& color)
{
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(color, radius / 32));
    painter.drawEllipse(centre, radius, radius);
    painter.setPen(QPen(color, radius / 64));
    painter.drawEllipse(centre, radius * 0.86, radius * 0.86);

    const QPolygonF corners = Star(centre, radius * 0.86, points);
    // Joining each corner to the next but one draws two squares when there are eight points.
    for (int point = 0; point < points; ++point)
        painter.drawLine(corners[point], corners[(point + 2) % points]);
    // Each third tick is longer and starts at the inner ring: eight points give 48 ticks, 16 of
    // them long.
    const int ticks = points * 6;
    for (int tick = 0; tick < ticks; ++tick) {
        const double turn = static_cast<double>(tick) / ticks;
        painter.drawLine(OnCircle(centre, radius * (tick % 3 ? 0.91 : 0.86), turn),
                         OnCircle(centre, radius * 0.95, turn));
    }
    painter.restore();
}
