#include "game/table/ui/scene/TableLook.h"

#include "platform/Units.h"

#include <QHash>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr double kSmallestReadablePixels = 8.3;
constexpr int kShadowLayers = 4;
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
    return kStrips.value(colorCode, kColorlessStrip);
}

QFont TableFont(int pixels, double screenScale, bool bold)
{
    QFont font;
    font.setPixelSize(std::max(pixels, int(std::ceil(kSmallestReadablePixels / screenScale))));
    font.setBold(bold);
    // Hinted widths would not hold once the view is scaled.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

QRectF SceneRect(const QRect& twips)
{
    return QRect(TwipsToPixels(twips.x()), TwipsToPixels(twips.y()), TwipsToPixels(twips.width()),
                 TwipsToPixels(twips.height()));
}

QPoint TablePoint(const QPointF& scenePoint)
{
    return {PixelsToTwips(scenePoint.x()), PixelsToTwips(scenePoint.y())};
}

void DrawShadow(QPainter& painter, const QRectF& rect, qreal radius)
{
    for (int spread = 0; spread < kShadowLayers; ++spread)
        FillRounded(painter, rect.adjusted(1 - spread, 2 - spread, 1 + spread, 2 + spread), radius + spread,
                    kShadowLayer);
}

void FillRounded(QPainter& painter, const QRectF& rect, qreal radius, const QBrush& brush)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(brush);
    painter.drawRoundedRect(rect, radius, radius);
}

void OutlineRounded(QPainter& painter, const QRectF& rect, qreal radius, const QColor& color, qreal width)
{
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
