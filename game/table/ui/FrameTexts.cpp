/*
 * Writes a card's texts onto an empty frame picture. Every place is given in pixels of the big
 * card view, and the painter is scaled once so that the same numbers suit a frame of another size.
 * Each text then goes through Draw, which shrinks the font until the text fits its field. The cost
 * must be drawn before the name, because its width decides how much of their shared line is left.
 */
#include "game/table/ui/FrameTexts.h"

#include "game/foundation/clsCardInfo.h"

#include <QFontDatabase>
#include <QPainter>

namespace game {

namespace {

/// A place on the frame, in pixels of the big card view.
struct Field {
    QRectF Rect;
    int FontPixels;
    int Flags;
};

constexpr int kLeftLine = int(Qt::AlignLeft | Qt::AlignVCenter) | Qt::TextSingleLine;
constexpr int kRightLine = int(Qt::AlignRight | Qt::AlignVCenter) | Qt::TextSingleLine;
constexpr Field lblCardName = {{25, 18, 262, 32}, 19, kLeftLine};
constexpr Field lblCardCost = {{25, 18, 262, 32}, 17, kRightLine};
constexpr Field lblCardType = {{25, 254, 262, 25}, 15, kLeftLine};
constexpr Field lblCardText = {{27, 287, 258, 112}, 15, int(Qt::AlignLeft | Qt::AlignTop) | Qt::TextWordWrap};
constexpr Field lblCardPT = {{231, 399, 63, 30}, 19, Qt::AlignCenter};
// Measured on the big card like the other fields, so the 44 pixels shrink along with the frame.
constexpr Field kSmallTitle = {{20, 53, 272, 160}, 44, int(Qt::AlignCenter) | Qt::TextWordWrap};

constexpr int kSmallestFontPixels = 8;
constexpr qreal kCostGap = 8;
constexpr qreal kPlateRadius = 6;
constexpr QColor kInk(24, 20, 16);
constexpr QColor kPlate(240, 234, 218);
constexpr auto kPlainFamily = "Times New Roman";

bool IsGiven(const QString& value)
{
    // Blanks alone and the exact text "N/A" both count as no value.
    return !value.trimmed().isEmpty() && value.trimmed() != "N/A";
}

/// The symbols go with the name font: without that one, both are plain.
QFont CardFont(const QString& family)
{
    QFont font(QFontDatabase::hasFamily("Goudy Medieval") ? family : kPlainFamily);
    font.setBold(true);
    return font;
}

/// In the largest size that fits the field. Yields the width taken.
qreal Draw(QPainter& painter, QFont font, const Field& field, const QString& text)
{
    const auto needed = [&] { return QFontMetricsF(font).boundingRect(field.Rect, field.Flags, text).size(); };
    font.setPixelSize(field.FontPixels);
    // boundedTo takes the smaller of each side, so the result differs from the needed size just
    // when the text is too wide or too high. The loop steps down one pixel at a time and stops at
    // 8, where a text that is still too large is drawn all the same.
    while (font.pixelSize() > kSmallestFontPixels && needed().boundedTo(field.Rect.size()) != needed())
        font.setPixelSize(font.pixelSize() - 1);
    painter.setFont(font);
    painter.setPen(kInk);
    painter.drawText(field.Rect, field.Flags, text);
    return needed().width();
}

/// For where the frame has no plate to write on.
void DrawPlate(QPainter& painter, const QRectF& rect)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(kInk);
    painter.setBrush(kPlate);
    painter.drawRoundedRect(rect, kPlateRadius, kPlateRadius);
}

void ScaleToFrame(QPainter& painter, const QPixmap& frame)
{
    // A frame 156 pixels wide gives a horizontal scale of 0.5, half of the 312 of the big card.
    // Width and height are scaled apart, so the fields keep their places even if the proportions
    // differ a little.
    painter.scale(qreal(frame.width()) / kBigCardPixels.width(), qreal(frame.height()) / kBigCardPixels.height());
}

QString TypeLine(const clsCardInfo& info)
{
    QString type = info.SpellTypeName.trimmed();
    if (!IsGiven(info.CreatureClassName))
        return type;
    const QChar dash(0x2014);
    // The dash is added only where the type does not end in one: "Summon" and "Summon —" with the
    // class "Elf" both give "Summon — Elf".
    if (!type.endsWith(dash))
        type += QString(" ") + dash;
    return type + " " + info.CreatureClassName.trimmed();
}

} // namespace

void DrawTextsOnFrame(QPixmap& frame, const clsCardInfo& info)
{
    QPainter painter(&frame);
    ScaleToFrame(painter, frame);

    const qreal costWidth = Draw(painter, CardFont("MystralSymbols"), lblCardCost, info.CastingCost);
    Field name = lblCardName;
    // Name and cost share one rectangle, 262 wide from x 25. A cost 40 wide leaves the name 262 -
    // 40 - 8 = 214, so it ends at x 239 and shrinks its font before it can run into the cost.
    name.Rect.adjust(0, 0, -costWidth - kCostGap, 0);
    Draw(painter, CardFont("Goudy Medieval"), name, info.CardTitle);

    QFont plain(kPlainFamily);
    QString text = info.OracleText.isEmpty() ? info.RulesText : info.OracleText;
    // text is a copy, so replacing the signs leaves the card info as it was.
    Draw(painter, plain, lblCardText, text.replace(u'@', u','));
    plain.setBold(true);
    Draw(painter, plain, lblCardType, TypeLine(info));
    if (IsGiven(info.Power)) {
        DrawPlate(painter, lblCardPT.Rect);
        Draw(painter, plain, lblCardPT, PowerToughnessText(info));
    }
}

void DrawTitleOnFrame(QPixmap& frame, const clsCardInfo& info)
{
    QPainter painter(&frame);
    ScaleToFrame(painter, frame);
    QFont font;
    font.setBold(true);
    DrawPlate(painter, kSmallTitle.Rect);
    Draw(painter, font, kSmallTitle, info.CardTitle);
}

// Power alone decides: "2" with a toughness of " 3 " gives "2/3", while a power of "N/A" gives an
// empty string.
QString PowerToughnessText(const clsCardInfo& info)
{
    return IsGiven(info.Power) ? info.Power.trimmed() + "/" + info.Toughness.trimmed() : QString();
}

} // namespace game
