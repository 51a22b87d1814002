/*
 * Draws a card in play with its borders, picture, text strip and badges, and a separate item with
 * the card's whole text. SetLook takes a finished description, sets the size and lays out the
 * badges once; drawing and hit testing then use the same rectangles. The strip's rectangle is
 * worked out from the look when needed, and the badges are stacked above it.
 */
#include "game/table/ui/scene/CardItem.h"

#include <QPainter>

#include <algorithm>

namespace game {

namespace {

constexpr qreal kActionBorderWidth = 4;
constexpr qreal kControllerBorderWidth = 1;

constexpr int kStripFontPixels = 9;
constexpr int kStripLines = 2;
constexpr qreal kStripInset = 2;

constexpr int kFiguresFontPixels = 11;
constexpr int kTextFontPixels = 9;
constexpr qreal kBadgeRadius = 3;
constexpr QMarginsF kBadgePadding(3, 0.5, 3, 0.5);
constexpr qreal kBadgeGap = 2;
constexpr QColor kDarkBadge(14, 16, 20, 225);
constexpr QColor kCounterBadge(255, 205, 80);
constexpr QColor kTextBadge(250, 246, 230, 240);
constexpr int kBadgeFlags = int(Qt::AlignHCenter | Qt::AlignTop) | Qt::TextWordWrap;

constexpr int kWholeTextFontPixels = 11;
constexpr qreal kWholeTextWidth = 2 * kCardPixels.width();
constexpr qreal kWholeTextMaxHeight = 4 * kCardPixels.height();
constexpr qreal kWholeTextPadding = 5;

QRectF Grown(const QRectF& rect, qreal by)
{
    return rect.adjusted(-by, -by, by, by);
}

/// The card's text keeps its first lines together with no-break spaces, which only a fixed label needs.
QStringList TextLines(QString text)
{
    // Blank lines at both ends are dropped, so the strip's few rows are not wasted on them; those
    // in between remain.
    QStringList lines = text.replace(QChar::Nbsp, u' ').trimmed().split(u'\n');
    for (QString& line : lines)
        line = line.trimmed();
    return lines;
}

} // namespace

void CardItem::SetLook(const CardLook& look)
{
    m_look = look;
    // A tapped card lies on its side, so width and height change places. The size must be set
    // before the badges are laid out, because they are placed within the body.
    SetSize(look.Tapped ? kCardPixels.transposed() : kCardPixels);
    LayOutBadges();
    update();
}

QRectF CardItem::StripRect() const
{
    if (m_look.Strip.isEmpty())
        return {};
    // With a 9 pixel font, two lines take 2 * (9 + 2) + 2 = 24 pixels at the lower edge.
    const qreal height = kStripLines * (Font(kStripFontPixels).pixelSize() + 2) + kStripInset;
    return {0, Body().height() - height, Body().width(), height};
}

QRectF CardItem::FiguresRect() const
{
    QRectF all;
    for (const Badge& badge : m_badges)
        all |= badge.Rect;
    return all;
}

Control CardItem::ControlAt(const QPointF& point) const
{
    // Badges are drawn last, so they are also asked first. Without a strip its rectangle is empty
    // and contains no point, which leaves the picture.
    if (std::ranges::any_of(m_badges, [&](const Badge& badge) { return badge.Rect.contains(point); }))
        return Control::lblTapped;
    return StripRect().contains(point) ? Control::lblPlayCard : Control::imgPlayCard;
}

void CardItem::LayOutBadges()
{
    // The order decides who gets the room: power and toughness sit lowest and are placed first,
    // the free text last.
    m_badges = {{m_look.PowerToughness, kDarkBadge, Qt::white, Font(kFiguresFontPixels, true)},
                {m_look.Counter, kCounterBadge, Qt::black, Font(kFiguresFontPixels, true)},
                {m_look.Text, kTextBadge, Qt::black, Font(kTextFontPixels)}};

    // They stack upwards from the strip, along the right edge, for as long as there is room.
    QRectF room = Grown(Body(), -kBadgeGap).adjusted(0, 0, 0, -StripRect().height());
    for (Badge& badge : m_badges) {
        // A badge that is skipped keeps its empty rectangle and is removed after the loop, so
        // drawing and hit testing meet only badges that are shown.
        if (badge.Text.isEmpty() || room.height() < badge.Font.pixelSize())
            continue;
        const QRectF text = QFontMetricsF(badge.Font).boundingRect(room - kBadgePadding, kBadgeFlags, badge.Text);
        // A long text is cut to the room that is left instead of running over the strip or out of
        // the card.
        badge.Rect.setSize((text + kBadgePadding).size().boundedTo(room.size()));
        badge.Rect.moveBottomRight(room.bottomRight());
        // If the room ends at 100 and the badge is 14 high, it covers 86 to 100 and the next one
        // has to end at 84.
        room.setBottom(badge.Rect.top() - kBadgeGap);
    }
    m_badges.removeIf([](const Badge& badge) { return badge.Rect.isEmpty(); });
}

void CardItem::Draw(QPainter& painter) const
{
    DrawShadow(painter, Body(), kCardRadius);
    DrawBorders(painter);
    DrawPicture(painter);
    DrawStrip(painter);
    for (const Badge& badge : m_badges) {
        FillRounded(painter, badge.Rect, kBadgeRadius, badge.Back);
        painter.setFont(badge.Font);
        painter.setPen(badge.Ink);
        // Only half the padding is taken off, which leaves the text 3 pixels more width than it
        // was measured with, so rounding does not wrap it anew.
        painter.drawText(badge.Rect - kBadgePadding / 2, kBadgeFlags, badge.Text);
    }
}

void CardItem::DrawBorders(QPainter& painter) const
{
    // The borders are larger shapes that the picture later covers. The wide one must come first:
    // the narrow one then covers its innermost pixel, and both stay visible as rings.
    for (const auto& [color, width] : {std::pair(m_look.ActionBorder, kActionBorderWidth),
                                       std::pair(m_look.ControllerBorder, kControllerBorderWidth)}) {
        if (color.isValid())
            FillRounded(painter, Grown(Body(), width), kCardRadius + width, color);
    }
}

void CardItem::DrawPicture(QPainter& painter) const
{
    // The picture keeps its upright size and is centred on the origin, so turning it about the
    // middle of the body makes it fill a tapped card too. Tapped and flipped together give 270
    // degrees.
    QRectF upright({}, kCardPixels);
    upright.moveCenter({});
    painter.save();
    painter.translate(Body().center());
    painter.rotate((m_look.Tapped ? 90 : 0) + (m_look.Flipped ? 180 : 0));
    DrawCardPicture(painter, upright, m_look.Picture);
    painter.restore();
}

void CardItem::DrawStrip(QPainter& painter) const
{
    if (m_look.Strip.isEmpty())
        return;
    const StripColors colors = ColorsOfCode(m_look.ColorCode);
    const QRectF strip = StripRect().adjusted(1, 0, -1, -1);
    FillRounded(painter, strip, kCardRadius - 1, colors.Back);

    const QStringList lines = TextLines(m_look.Strip);
    QRectF row = strip.adjusted(kStripInset, 0, -1, 0);
    row.setHeight(strip.height() / kStripLines);
    painter.setFont(Font(kStripFontPixels));
    // Lines beyond the second are left out here; CardTextItem shows the text in full width and
    // with wrapping.
    for (const QString& line : lines.mid(0, kStripLines)) {
        DrawLine(painter, row, line, colors.Text);
        row.translate(0, row.height());
    }
}

CardTextItem::CardTextItem(int cardNumber, double screenScale, const CardLook& look)
    : TableItem(cardNumber, screenScale)
    , m_text(TextLines(look.Strip).join(u'\n'))
    , m_colors(ColorsOfCode(look.ColorCode))
{
    // The text is measured at the width that remains inside the padding, with the same font and
    // wrapping as in Draw; if one changes, the other must follow, or the height no longer fits.
    const QRectF room(0, 0, kWholeTextWidth - 2 * kWholeTextPadding, kWholeTextMaxHeight);
    const qreal height =
        QFontMetricsF(Font(kWholeTextFontPixels)).boundingRect(room, Qt::TextWordWrap, m_text).height();
    // The height follows the text up to four card heights, and the padding is added after that
    // limit.
    SetSize({kWholeTextWidth, std::min(height, kWholeTextMaxHeight) + 2 * kWholeTextPadding});
}

void CardTextItem::Draw(QPainter& painter) const
{
    DrawShadow(painter, Body(), kCardRadius);
    FillRounded(painter, Body(), kCardRadius, m_colors.Back);
    OutlineRounded(painter, Body(), kCardRadius, m_colors.Text);
    painter.setFont(Font(kWholeTextFontPixels));
    painter.setPen(m_colors.Text);
    painter.drawText(Grown(Body(), -kWholeTextPadding), Qt::TextWordWrap, m_text);
}

} // namespace game
