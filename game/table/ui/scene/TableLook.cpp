/*
 * Supplies the colours, fonts, unit conversions and painting helpers that the table's items share.
 * The helpers paint with the painter they are given and may leave its pen and brush changed, so
 * callers set their own before drawing further. Filled shapes, including shadow layers and card
 * pictures, end in FillRounded; shadows are also kept as images between calls, because layering
 * them each time costs more.
 */
#include "game/table/ui/scene/TableLook.h"

#include "platform/Units.h"

#include <QHash>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr double kSmallestReadablePixels = 8.3;
constexpr int kShadowLayers = 4;
constexpr qsizetype kMostShadows = 256;
constexpr QColor kShadowLayer(0, 0, 0, 26);
constexpr QColor kInk(0, 0, 0);
constexpr QColor kMissingPicture(48, 44, 56);

constexpr StripColors kColorlessStrip = {{176, 176, 176}, kInk};
const QHash<QString, StripColors> kStrips = {
    {"R", {{255, 96, 96}, kInk}},   {"G", {{0, 224, 0}, kInk}},          {"U", {{160, 160, 255}, kInk}},
    {"W", {{239, 239, 191}, kInk}}, {"B", {{0, 0, 0}, {170, 170, 170}}}, {"Z", {{167, 157, 84}, kInk}},
};

} // namespace

StripColors ColorsOfCode(const QString& colorCode)
{
    // Codes must match exactly, case included; an empty or unknown one gets the grey strip.
    return kStrips.value(colorCode, kColorlessStrip);
}

QFont TableFont(int pixels, double screenScale, bool bold)
{
    QFont font;
    // At a scale of 0.5, 8.3 / 0.5 rounds up to 17, so an 11 pixel font becomes 17 and a 20 pixel
    // font stays as it is. The scale must be above zero.
    font.setPixelSize(std::max(pixels, int(std::ceil(kSmallestReadablePixels / screenScale))));
    font.setBold(bold);
    // Hinted widths would not hold once the view is scaled.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

QRectF SceneRect(const QRect& twips)
{
    // The QRect in between keeps items on whole scene pixels.
    return QRect(TwipsToPixels(twips.x()), TwipsToPixels(twips.y()), TwipsToPixels(twips.width()),
                 TwipsToPixels(twips.height()));
}

QPoint TablePoint(const QPointF& scenePoint)
{
    return {PixelsToTwips(scenePoint.x()), PixelsToTwips(scenePoint.y())};
}

void DrawShadow(QPainter& painter, const QRectF& rect, qreal radius)
{
    const auto drawLayers = [](QPainter& on, const QRectF& body, qreal corner) {
        // Each layer is one pixel larger on every side than the last, and all are shifted by 1 to
        // the right and 2 down. Where they overlap they add up, so the shadow is darkest under the
        // body and fades outwards.
        for (int spread = 0; spread < kShadowLayers; ++spread)
            FillRounded(on, body.adjusted(1 - spread, 2 - spread, 1 + spread, 2 + spread), corner + spread,
                        kShadowLayer);
    };
    const QTransform device = painter.deviceTransform();
    const qreal scale = device.m11();
    // The stored image is copied in device pixels, which is right only for an even, positive scale
    // plus a shift, with no further mapping between the painter's transform and the device. In all
    // other cases the layers are drawn directly.
    if (device.type() > QTransform::TxScale || scale != device.m22() || scale <= 0
        || painter.worldTransform() != device) {
        drawLayers(painter, rect, radius);
        return;
    }

    // Drawn once for each size, scale and pixel phase: a busy table draws its cards anew many times a second.
    static QHash<QString, QImage> drawn;
    // Exactly the largest layer: with 4 layers the last spread is 3, which adjusts the rectangle
    // by -2, -1, 4 and 5. A change to the offsets above has to be repeated here.
    const QRectF outer = rect.adjusted(2 - kShadowLayers, 3 - kShadowLayers, kShadowLayers, kShadowLayers + 1);
    const QPointF corner = device.map(outer.topLeft());
    const QPoint pixel(int(std::floor(corner.x())), int(std::floor(corner.y())));
    // A corner at 10.25 gives pixel 10 and phase 0.25. The image is copied to the whole pixel, and
    // the fraction is drawn into it, so edges look as if painted in place.
    const QPointF phase = corner - pixel;
    const QString key = QString("%1 %2 %3 %4 %5 %6 %7")
                            .arg(rect.width())
                            .arg(rect.height())
                            .arg(radius)
                            .arg(scale)
                            .arg(phase.x(), 0, 'f', 3)
                            .arg(phase.y(), 0, 'f', 3)
                            .arg(int(painter.renderHints()));
    // Texts shown whole come in any size.
    if (drawn.size() > kMostShadows && !drawn.contains(key))
        drawn.clear();
    // A missing key inserts a null image, which marks it as still to be drawn. The reference holds
    // only while the hash is left alone, so any clearing has to come before it.
    QImage& shadow = drawn[key];
    if (shadow.isNull()) {
        // The 2 spare pixels leave room for the phase and for smoothed edges.
        const QSizeF size = outer.size() * scale + QSizeF(2, 2);
        shadow =
            QImage(int(std::ceil(size.width())), int(std::ceil(size.height())), QImage::Format_ARGB32_Premultiplied);
        shadow.fill(Qt::transparent);
        QPainter on(&shadow);
        on.setRenderHints(painter.renderHints());
        on.translate(phase);
        on.scale(scale, scale);
        drawLayers(on, rect.translated(-outer.topLeft()), radius);
    }
    painter.save();
    painter.resetTransform();
    // Smoothing would take the slow way even for pixels copied one to one.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(pixel, shadow);
    painter.restore();
}

void FillRounded(QPainter& painter, const QRectF& rect, qreal radius, const QBrush& brush)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(brush);
    painter.drawRoundedRect(rect, radius, radius);
}

void OutlineRounded(QPainter& painter, const QRectF& rect, qreal radius, const QColor& color, qreal width)
{
    // A pen is centred on its path, so the path moves in by half the width: 1.5 for a line of 3.
    // The radius shrinks along with it to keep the corners concentric.
    const qreal inset = width / 2;
    painter.setPen(QPen(color, width));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(rect.adjusted(inset, inset, -inset, -inset), radius - inset, radius - inset);
}

void DrawCardPicture(QPainter& painter, const QRectF& rect, const QPixmap& picture, qreal radius)
{
    if (picture.isNull())
        return FillRounded(painter, rect, radius, kMissingPicture);

    // A brush, not a clip: only a filled shape gets smooth corners.
    QBrush brush(picture);
    // The scaling applies to the picture first and the shift afterwards. A picture 150 wide on a
    // rectangle of 75 is halved and then moved to the rectangle's corner; without the shift the
    // brush would start at the painter's origin.
    brush.setTransform(QTransform::fromTranslate(rect.x(), rect.y())
                           .scale(rect.width() / picture.width(), rect.height() / picture.height()));
    FillRounded(painter, rect, radius, brush);
}

void DrawLine(QPainter& painter, const QRectF& rect, const QString& text, const QColor& color, Qt::Alignment alignment)
{
    painter.setPen(color);
    painter.drawText(rect, int(alignment | Qt::AlignVCenter) | Qt::TextSingleLine | Qt::TextDontClip,
                     QFontMetricsF(painter.font()).elidedText(text, Qt::ElideRight, rect.width()));
}

} // namespace game
