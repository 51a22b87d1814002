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
constexpr Field lblCardName = {{26, 20, 260, 28}, 19, kLeftLine};
constexpr Field lblCardCost = {{26, 20, 260, 28}, 17, kRightLine};
constexpr Field lblCardType = {{26, 250, 260, 24}, 15, kLeftLine};
constexpr Field lblCardText = {{30, 284, 252, 114}, 15, int(Qt::AlignLeft | Qt::AlignTop) | Qt::TextWordWrap};
constexpr Field lblCardPT = {{186, 402, 100, 26}, 20, kRightLine};
constexpr Field kSmallTitle = {{28, 56, 256, 188}, 44, int(Qt::AlignCenter) | Qt::TextWordWrap};

constexpr int kSmallestFontPixels = 8;
constexpr qreal kCostGap = 8;
constexpr QColor kTextInk(24, 20, 16);

bool IsGiven(const QString& value)
{
    return !value.trimmed().isEmpty() && value.trimmed() != "N/A";
}

/// The symbols go with the name font: without that one, both are plain.
QFont CardFont(const QString& family)
{
    QFont font(QFontDatabase::hasFamily("Goudy Medieval") ? family : "Times New Roman");
    font.setBold(true);
    return font;
}

void FitFont(QPainter& painter, QFont font, const Field& field, const QString& text)
{
    const auto fits = [&] {
        const QSizeF needed = QFontMetricsF(font).boundingRect(field.Rect, field.Flags, text).size();
        return needed.width() <= field.Rect.width() && needed.height() <= field.Rect.height();
    };
    font.setPixelSize(field.FontPixels);
    while (font.pixelSize() > kSmallestFontPixels && !fits())
        font.setPixelSize(font.pixelSize() - 1);
    painter.setFont(font);
}

/// White on its own shadow, which can be read on a frame of any colour. Yields the width taken.
qreal DrawRaised(QPainter& painter, const QFont& font, const Field& field, const QString& text)
{
    FitFont(painter, font, field, text);
    const qreal depth = 1 / painter.transform().m11();
    painter.setPen(Qt::black);
    painter.drawText(field.Rect.translated(depth, depth), field.Flags, text);
    painter.setPen(Qt::white);
    painter.drawText(field.Rect, field.Flags, text);
    return QFontMetricsF(painter.font()).horizontalAdvance(text);
}

void ScaleToFrame(QPainter& painter, const QPixmap& frame)
{
    painter.scale(qreal(frame.width()) / kBigCardPixels.width(), qreal(frame.height()) / kBigCardPixels.height());
}

QString TypeLine(const clsCardInfo& info)
{
    QString type = info.SpellTypeName.trimmed();
    if (!IsGiven(info.CreatureClassName))
        return type;
    const QChar dash(0x2014);
    if (!type.endsWith(dash))
        type += QString(" ") + dash;
    return type + " " + info.CreatureClassName.trimmed();
}

} // namespace

void DrawTextsOnFrame(QPixmap& frame, const clsCardInfo& info)
{
    QPainter painter(&frame);
    ScaleToFrame(painter, frame);

    Field name = lblCardName;
    name.Rect.adjust(0, 0, -DrawRaised(painter, CardFont("MystralSymbols"), lblCardCost, info.CastingCost) - kCostGap,
                     0);
    DrawRaised(painter, CardFont("Goudy Medieval"), name, info.CardTitle);

    QFont plain("Times New Roman");
    plain.setBold(true);
    DrawRaised(painter, plain, lblCardType, TypeLine(info));
    DrawRaised(painter, plain, lblCardPT, PowerToughnessText(info));

    const QString text = QString(info.OracleText.isEmpty() ? info.RulesText : info.OracleText).replace(u'@', u',');
    plain.setBold(false);
    FitFont(painter, plain, lblCardText, text);
    painter.setPen(kTextInk);
    painter.drawText(lblCardText.Rect, lblCardText.Flags, text);
}

void DrawTitleOnFrame(QPixmap& frame, const clsCardInfo& info)
{
    QPainter painter(&frame);
    ScaleToFrame(painter, frame);
    QFont font;
    font.setBold(true);
    DrawRaised(painter, font, kSmallTitle, info.CardTitle);
}

QString PowerToughnessText(const clsCardInfo& info)
{
    return IsGiven(info.Power) ? info.Power.trimmed() + "/" + info.Toughness.trimmed() : QString();
}

} // namespace game
