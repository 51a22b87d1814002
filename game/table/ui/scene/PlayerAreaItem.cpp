/*
 * Paints a seat's plate with its name, life, hand and piles, and tells which control lies at a
 * point. SetLook stores the whole appearance at once and asks for as little repainting as the
 * change allows; Draw then works from that stored look and the HandList, plate first because
 * everything else lies on it. RectOf is the common source of places: hit testing goes through it,
 * and the piles and captions are drawn where it says.
 */
#include "game/table/ui/scene/PlayerAreaItem.h"

#include "game/table/ui/scene/TableLook.h"

#include <QPainter>

namespace game {

namespace {

constexpr qreal kGap = 6;
constexpr qreal kPlateRadius = 8;
constexpr qreal kHeaderHeight = 31;
constexpr QRectF kNameRect(22, 4, 188, 24);
constexpr QRectF kMinusRect(216, 6, 20, 20);
constexpr QRectF kLifeRect(236, 3, 50, 26);
constexpr QRectF kPlusRect(286, 6, 20, 20);
constexpr QRectF kColorDot(8, 11, 10, 10);
constexpr QRectF kHandRect(kGap, 35, 138, kCardPixels.height());
constexpr qreal kCountHeight = 19;

constexpr int kNameFontPixels = 14;
constexpr int kLifeFontPixels = 20;
constexpr int kHandFontPixels = 11;
constexpr int kCountFontPixels = 11;
constexpr int kSmallestFontPixels = 8;

constexpr QColor kPlateTop(38, 42, 50, 238);
constexpr QColor kPlateBottom(20, 22, 27, 238);
constexpr QColor kPlateEdge(255, 255, 255, 46);
constexpr QColor kActiveGold(255, 205, 96);
constexpr QColor kTargetRed(255, 64, 64);
constexpr QColor kInk(244, 244, 240);
constexpr QColor kFaintInk(178, 184, 190);
constexpr QColor kLowLifeInk(255, 120, 110);
constexpr QColor kButtonFace(255, 255, 255, 34);
constexpr int kLowLife = 5;
constexpr int kHeaderTint = 105;
constexpr qreal kFadedOpacity = 0.22;

// The first match wins in ControlAt. The header's background spans its full width, so it must come
// after the name, the life and the buttons, or it would hide them from the pointer. On an edge
// that two controls share, the earlier one gets the point.
constexpr Control kFrontToBack[] = {Control::imgLibrary,   Control::imgGraveyard,  Control::imgRemoved,
                                    Control::imgTempStack, Control::imgSideboard,  Control::lstHand,
                                    Control::lblCount,     Control::cmdMinus,      Control::cmdPlus,
                                    Control::lblLife,      Control::lblPlayerName, Control::lblPlayerBack};

} // namespace

PlayerAreaItem::PlayerAreaItem(int seat, double screenScale)
    : TableItem(seat, screenScale)
    , m_hand(kHandRect, Font(kHandFontPixels))
{
}

void PlayerAreaItem::SetLook(const AreaLook& look)
{
    if (look == m_look)
        return;
    // A copy of the old look that is given the new life equals the new look only if nothing else
    // differs. This has to be worked out before m_look is overwritten.
    AreaLook otherLife = m_look;
    otherLife.Life = look.Life;
    const bool lifeAlone = look == otherLife;

    m_look = look;
    m_hand.SetEntries(look.Hand);
    SetSize(look.Size);
    // Life changes most often, and alone it needs only its figure drawn anew.
    if (lifeAlone)
        update(RectOf(Control::lblLife));
    else
        update();
}

QRectF PlayerAreaItem::RectOf(Control control) const
{
    switch (control) {
    case Control::picPlayer:
        return Body();
    case Control::lblPlayerBack:
        return {0, 0, Body().width(), kHeaderHeight};
    case Control::lblPlayerName:
        return kNameRect;
    case Control::cmdMinus:
        return kMinusRect;
    case Control::lblLife:
        return kLifeRect;
    case Control::cmdPlus:
        return kPlusRect;
    case Control::lstHand:
        return kHandRect;
    case Control::lblCount:
        // One strip below the hand and the piles takes in all their captions.
        return {kGap, kHandRect.bottom(), Body().width() - 2 * kGap, kCountHeight - kGap};
    default:
        break;
    }

    // Piles follow the hand in the order of the list: the hand ends at x = 144, so the first pile
    // starts at 150 and the next at 150 + 75 + 6 = 231. A pile missing from the list falls through
    // to the empty rectangle, which contains no point, so ControlAt passes over it.
    QRectF place(kHandRect.topRight() + QPointF(kGap, 0), kCardPixels);
    for (const PileLook& pile : m_look.Piles) {
        if (pile.Name == control)
            return place;
        place.translate(place.width() + kGap, 0);
    }
    return {};
}

Control PlayerAreaItem::ControlAt(const QPointF& point) const
{
    for (const Control control : kFrontToBack) {
        if (RectOf(control).contains(point))
            return control;
    }
    // The caller has made sure that the point lies within the body, so whatever no other control
    // claims belongs to the area itself.
    return Control::picPlayer;
}

QFont PlayerAreaItem::Fitted(QFont font, const QString& text, qreal width) const
{
    // The limit goes through Font as well, so it rises with the starting size on a small screen
    // scale. At a scale of 0.5 both 8 and 11 pixels become 17 and nothing shrinks, while a 20
    // pixel font can still go down to 17.
    const int smallest = Font(kSmallestFontPixels).pixelSize();
    while (font.pixelSize() > smallest && QFontMetricsF(font).horizontalAdvance(text) > width)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

void PlayerAreaItem::Draw(QPainter& painter) const
{
    DrawPlate(painter);
    DrawName(painter);
    DrawLife(painter);
    m_hand.Draw(painter);
    DrawCount(painter, Control::lstHand, m_look.HandCaption, int(m_look.Hand.size()));
    for (const PileLook& pile : m_look.Piles)
        DrawPile(painter, pile);
}

void PlayerAreaItem::DrawPlate(QPainter& painter) const
{
    DrawShadow(painter, Body(), kPlateRadius);
    QLinearGradient plate(Body().topLeft(), Body().bottomLeft());
    plate.setStops({{0, kPlateTop}, {1, kPlateBottom}});
    FillRounded(painter, Body(), kPlateRadius, plate);

    // The player's colour only tints the header, so that the name can be read on any colour.
    const QRectF header = RectOf(Control::lblPlayerBack);
    QColor tint = m_look.Targeted ? kTargetRed : m_look.Color;
    tint.setAlpha(kHeaderTint);
    QLinearGradient fade(header.topLeft(), header.topRight());
    fade.setStops({{0, tint}, {1, m_look.Targeted ? tint : QColor(0, 0, 0, kHeaderTint / 2)}});
    painter.save();
    // Filling the whole body under a clip gives the tint the plate's rounded corners at the top
    // and a straight edge at the bottom. The restore lifts the clip again for the outlines that
    // follow.
    painter.setClipRect(header);
    FillRounded(painter, Body(), kPlateRadius, fade);
    painter.restore();

    OutlineRounded(painter, Body(), kPlateRadius, m_look.Active ? kActiveGold : kPlateEdge, m_look.Active ? 2 : 1);
    // OutlineRounded draws inside its rectangle, so this frame fills just the 3 pixels around the
    // body and leaves the active player's outline visible. It must stay within kMargin, since the
    // item's bounding rectangle ends there.
    if (m_look.Targeted)
        OutlineRounded(painter, Body().adjusted(-3, -3, 3, 3), kPlateRadius + 3, kTargetRed, 3);
}

void PlayerAreaItem::DrawName(QPainter& painter) const
{
    painter.setPen(kFaintInk);
    painter.setBrush(m_look.Disconnected ? QBrush() : QBrush(m_look.Color));
    painter.drawEllipse(kColorDot);

    QFont font = Font(kNameFontPixels, !m_look.Disconnected);
    font.setItalic(m_look.Disconnected);
    painter.setFont(font);
    // A lost connection outranks the turn: the name of an active but disconnected player is faint,
    // not gold.
    DrawLine(painter, kNameRect, m_look.Name, m_look.Disconnected ? kFaintInk : m_look.Active ? kActiveGold : kInk);
}

void PlayerAreaItem::DrawLife(QPainter& painter) const
{
    const QString life = QString::number(m_look.Life);
    painter.setFont(Fitted(Font(kLifeFontPixels, true), life, kLifeRect.width()));
    DrawLine(painter, kLifeRect, life, m_look.Life <= kLowLife ? kLowLifeInk : kInk, Qt::AlignHCenter);

    // Only one's own buttons work.
    painter.save();
    painter.setOpacity(m_look.Own ? 1 : kFadedOpacity);
    const QPointF arm(4.5, 0);
    for (const QRectF& button : {kMinusRect, kPlusRect}) {
        FillRounded(painter, button, button.width() / 2, kButtonFace);
        // FillRounded leaves the painter without a pen, so it is set anew for each button. The
        // last one also serves the upright stroke that turns the second minus into a plus.
        painter.setPen(QPen(kInk, 2, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(button.center() - arm, button.center() + arm);
    }
    painter.drawLine(kPlusRect.center() - arm.transposed(), kPlusRect.center() + arm.transposed());
    painter.restore();
}

void PlayerAreaItem::DrawPile(QPainter& painter, const PileLook& pile) const
{
    const QRectF place = RectOf(pile.Name);
    painter.setOpacity(pile.Faded ? kFadedOpacity : 1);
    DrawCardPicture(painter, place, pile.Picture);
    // Only the picture fades; the outline and the caption of an empty pile keep their full
    // strength.
    painter.setOpacity(1);
    OutlineRounded(painter, place, kCardRadius, kPlateEdge);
    DrawCount(painter, pile.Name, pile.Caption, pile.Count);
}

void PlayerAreaItem::DrawCount(QPainter& painter, Control above, const QString& caption, int count) const
{
    const QRectF over = RectOf(above);
    // The label reaches 2 pixels past the picture on either side. Under a pile that makes 79
    // pixels, and as piles stand 81 apart, 2 pixels still separate neighbouring captions.
    const QRectF label(over.x() - kGap / 3, over.bottom(), over.width() + 2 * kGap / 3, kCountHeight);
    const QString number = QString(" %1").arg(count);

    // A long caption gets smaller and then shorter; the number always shows.
    const QFont font = Fitted(Font(kCountFontPixels), caption + number, label.width());
    const QFontMetricsF metrics(font);
    // The number's width is set aside before the caption is shortened. The extra pixel gives slack
    // to a caption that just fits, as a joined text need not measure exactly the sum of its parts.
    const QString shown =
        metrics.elidedText(caption, Qt::ElideRight, label.width() - metrics.horizontalAdvance(number) + 1);

    // Text is drawn from its baseline, so half the height of a capital below the middle centres it
    // vertically. Caption and number are centred as one text but drawn in two steps, because their
    // inks differ.
    const QPointF start(label.center().x() - metrics.horizontalAdvance(shown + number) / 2,
                        label.center().y() + metrics.capHeight() / 2);
    painter.setFont(font);
    painter.setPen(kFaintInk);
    painter.drawText(start, shown);
    painter.setPen(kInk);
    painter.drawText(start + QPointF(metrics.horizontalAdvance(shown), 0), number);
}

} // namespace game
