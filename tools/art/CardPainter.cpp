/*
 * Paints finished cards, wordless frames and the card back, each on a fresh canvas of the large
 * card size. A card is built from the bottom up: the frame with its picture and plates, then
 * title, type, rules and credit, and last the plate for the figures, which overlaps the text box.
 * A wordless frame uses the same frame step, so its panels lie where those of a full card do. The
 * helpers that change the painter's pen or font restore them, because later shapes count on having
 * no outline.
 */
#include "tools/art/CardPainter.h"

#include "tools/art/Palette.h"
#include "tools/art/Scenery.h"

#include <QRegularExpression>
#include <QTextDocument>

namespace {

// Leaves a border of 11 pixels on each side: 11 + 353 + 11 = 375 and 11 + 503 + 11 = 525, the size
// of kLargeCard.
constexpr QRectF kFace(11, 11, 353, 503);
constexpr QRectF kTitleBar(20, 21, 335, 38);
// In whole pixels, unlike the other boxes, because its size is also the size of the image asked of
// Scenery.
constexpr QRect kArt(24, 63, 327, 232);
constexpr QRectF kTypeBar(20, 299, 335, 30);
constexpr QRectF kTextBox(24, 333, 327, 150);
constexpr QRectF kFiguresBox(278, 468, 76, 38);
constexpr QRectF kCredit(26, 488, 245, 20);
constexpr double kGemRadius = 13;

const QColor kInk(0x1A1612);
const QColor kBorder(0x121014);
const QColor kGold(0xE2C275);
// The order here is the order of the gems on the card back and in the ring.
const QString kColorCodes = "WUBRG";

QFont Serif(int pixels, bool bold = true)
{
    QFont font("Liberation Serif");
    // The size must be set in pixels: DrawLine() reads pixelSize(), which is -1 for a font sized
    // in points, and would then never shrink it.
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

void DrawLine(QPainter& painter, const QRectF& box, const QString& text, QFont font, Qt::Alignment alignment,
              const QColor& color = kInk)
{
    // Shrinks the text a pixel at a time until it fits, but not below 8, so a very long text can
    // still be wider than its box. The font is a copy, and the caller's keeps its size.
    while (font.pixelSize() > 8 && QFontMetricsF(font).horizontalAdvance(text) > box.width())
        font.setPixelSize(font.pixelSize() - 1);
    painter.save();
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(box, static_cast<int>(alignment | Qt::AlignVCenter), text);
    painter.restore();
}

/// A plate with its corners cut off.
void DrawPlate(QPainter& painter, const QRectF& box, const Palette& palette)
{
    constexpr double kCut = 7;
    // One rectangle is shortened at top and bottom, the other at the sides. Their corners, taken
    // in turn, make the eight corners of the plate.
    const QRectF wide = box.adjusted(0, kCut, 0, -kCut);
    const QRectF tall = box.adjusted(kCut, 0, -kCut, 0);
    painter.save();
    painter.setPen(QPen(palette.Frame.darker(220), 1.5));
    painter.setBrush(Downwards(box, palette.Paper, Mix(palette.Paper, palette.Frame, 0.3)));
    painter.drawPolygon(QPolygonF({tall.topLeft(), tall.topRight(), wide.topRight(), wide.bottomRight(),
                                   tall.bottomRight(), tall.bottomLeft(), wide.bottomLeft(), wide.topLeft()}));
    painter.restore();
}

void DrawLattice(QPainter& painter, const QRectF& area, const QColor& color)
{
    painter.save();
    painter.setClipRect(area);
    painter.setPen(QPen(color, 1));
    // Starts a full card height to the left, because a diagonal from there still reaches the lower
    // left corner: from x = -525 it ends at 0, 525.
    for (int x = -kLargeCard.height(); x < kLargeCard.width(); x += 9) {
        painter.drawLine(x, 0, x + kLargeCard.height(), kLargeCard.height());
        painter.drawLine(x, kLargeCard.height(), x + kLargeCard.height(), 0);
    }
    painter.restore();
}

void DrawFrame(QPainter& painter, const Card& card, Figures& figures)
{
    const Palette palette = PaletteOf(card.Color);
    painter.setBrush(Downwards(kFace, palette.Frame.lighter(118), palette.Frame.darker(150)));
    painter.drawRoundedRect(kFace, 7, 7);
    DrawLattice(painter, kFace, WithAlpha(Qt::black, 0.1));

    // The dark panels are 2 pixels larger on each side than the picture and paper painted over
    // them, which leaves a thin rim.
    for (const QRectF& panel : {QRectF(kArt), kTextBox})
        painter.fillRect(panel.adjusted(-2, -2, 2, 2), palette.Frame.darker(240));
    painter.drawImage(kArt, Scenery::Paint(card, kArt.size(), figures));
    painter.fillRect(kTextBox, Downwards(kTextBox, palette.Paper, Mix(palette.Paper, palette.Frame, 0.12)));
    DrawPlate(painter, kTitleBar, palette);
    DrawPlate(painter, kTypeBar, palette);
}

void DrawTitle(QPainter& painter, const Card& card, Figures& figures)
{
    // Digits that stand together make one symbol and any other character makes its own. "10RR"
    // becomes 10, R, R, stored backwards because the gems are laid from the right.
    static const QRegularExpression symbol("\\d+|.");
    QStringList symbols;
    for (const QRegularExpressionMatch& match : symbol.globalMatch(card.Cost))
        symbols.prepend(match.captured());

    QRectF room = kTitleBar.adjusted(11, 0, -6, 0);
    for (const QString& each : symbols) {
        DrawGem(painter, each, {room.right() - kGemRadius, room.center().y()}, kGemRadius, figures);
        // A six-sided gem of radius 13 is about 22.5 wide, so steps of 1.85 * 13 = 24.05 leave a
        // small gap. The title gets the room that remains, so a long cost may shrink it.
        room.setRight(room.right() - 1.85 * kGemRadius);
    }
    DrawLine(painter, room.adjusted(0, 0, -4, 0), card.Title, Serif(23), Qt::AlignLeft);
}

void DrawType(QPainter& painter, const Card& card)
{
    const QString type = card.Class.isEmpty() ? card.Type : card.Type + " — " + card.Class;
    // The 34 pixels kept free on the right hold the rarity mark, whose left corner lies 19 + 9 =
    // 28 from the edge.
    DrawLine(painter, kTypeBar.adjusted(11, 0, -34, 0), type, Serif(18), Qt::AlignLeft);

    // Rarities other than R and U, an empty one included, get the ink colour.
    const QColor metal = card.Rarity == "R" ? QColor(0xE0A92B) : card.Rarity == "U" ? QColor(0xB9C6D0) : kInk;
    painter.save();
    painter.setPen(QPen(kInk, 1.2));
    painter.setBrush(metal);
    painter.drawPolygon(Star({kTypeBar.right() - 19, kTypeBar.center().y()}, 9, 4));
    painter.restore();
}

void DrawText(QPainter& painter, const Card& card)
{
    QString html;
    // Escaping comes before the tags are added, so a "<" in the rules prints as itself while the
    // italics for bracketed text still work.
    for (const QString& line : card.Rules.split(u'\n', Qt::SkipEmptyParts))
        html += "<p>" + line.trimmed().toHtmlEscaped().replace("(", "<i>(").replace(")", ")</i>") + "</p>";
    if (!card.Flavor.isEmpty())
        html += "<p><i>" + card.Flavor.toHtmlEscaped() + "</i></p>";

    const QRectF room = kTextBox.adjusted(8, 2, -8, -12);
    QTextDocument text;
    text.setDefaultStyleSheet("p { margin: 5px 0; color: " + kInk.name() + " }");
    text.setHtml(html);
    text.setTextWidth(room.width());
    // The first pass always runs, since the font must be set before the height means anything.
    // Each smaller font lays the text out anew for the next test.
    for (int pixels = 20; pixels == 20 || text.size().height() > room.height(); --pixels)
        text.setDefaultFont(Serif(pixels, false));

    painter.save();
    // Moves the origin so that the text block stands in the middle of the room, however few lines
    // it has.
    painter.translate(room.left(), room.center().y() - text.size().height() / 2);
    text.drawContents(&painter);
    painter.restore();
}

} // namespace

QImage PaintCard(const Card& card, Figures& figures)
{
    Canvas canvas(kLargeCard, kBorder);
    QPainter& painter = canvas.Painter();
    DrawFrame(painter, card, figures);
    DrawTitle(painter, card, figures);
    DrawType(painter, card);
    DrawText(painter, card);
    DrawLine(painter, kCredit, card.Set + " · " + card.Artist, Serif(13, false), Qt::AlignLeft, Qt::white);
    if (!card.Figures.isEmpty()) {
        DrawPlate(painter, kFiguresBox, PaletteOf(card.Color));
        DrawLine(painter, kFiguresBox.adjusted(4, 0, -4, 0), card.Figures, Serif(28), Qt::AlignHCenter);
    }
    return canvas.Finish();
}

QImage PaintFrame(QChar colorCode, Figures& figures)
{
    Canvas canvas(kLargeCard, kBorder);
    DrawFrame(canvas.Painter(), {.Color = colorCode, .Type = "Enchantment"}, figures);
    return canvas.Finish();
}

QImage PaintCardBack(Figures& figures)
{
    Canvas canvas(kLargeCard, kBorder);
    QPainter& painter = canvas.Painter();
    const QPointF centre = kFace.center();
    painter.setBrush(QColor(0x14233F));
    painter.drawRoundedRect(kFace, 7, 7);
    DrawLattice(painter, kFace, WithAlpha(kGold, 0.07));
    DrawGlow(painter, centre, 180, WithAlpha(QColor(0x4F8FD0), 0.8));
    DrawSigil(painter, centre, 132, 8, kGold);
    DrawLine(painter, kFace, "T", Serif(130), Qt::AlignHCenter, kGold);

    QFont spaced = Serif(38);
    spaced.setLetterSpacing(QFont::AbsoluteSpacing, 7);
    DrawLine(painter, {kFace.left(), 50, kFace.width(), 50}, "TAVRUNE", spaced, Qt::AlignHCenter, kGold);
    // Subtracting 2 centres the five gems: their offsets are -96, -48, 0, 48 and 96.
    for (int gem = 0; gem < kColorCodes.size(); ++gem)
        DrawGem(painter, kColorCodes[gem], {centre.x() + (gem - 2) * 48, 450}, 19, figures);

    painter.setBrush(Qt::NoBrush);
    for (const auto& [inset, width] : {std::pair{9, 3}, {16, 1}}) {
        painter.setPen(QPen(kGold, width));
        painter.drawRoundedRect(kFace.adjusted(inset, inset, -inset, -inset), 5, 5);
    }
    return canvas.Finish();
}

void DrawGem(QPainter& painter, const QString& symbol, QPointF centre, double radius, Figures& figures)
{
    // The figure sheet decides: a symbol with an element of that name gets its colour and mark,
    // and anything else is written as text on a grey gem.
    const bool isColor = figures.Has(symbol);
    const QColor color = isColor ? PaletteOf(symbol.front()).Frame : QColor(0xCFCAC2);
    const QRectF box = SquareAround(centre, radius);
    painter.save();
    painter.setPen(QPen(kInk, radius / 11));
    painter.setBrush(Downwards(box, color.lighter(135), color.darker(112)));
    painter.drawPolygon(Star(centre, radius, 6));
    painter.restore();
    if (isColor)
        figures.Draw(painter, symbol, SquareAround(centre, radius * 0.8), symbol == "W" ? kInk : QColor(Qt::white));
    else
        DrawLine(painter, box, symbol, Serif(qRound(radius * 1.45)), Qt::AlignHCenter);
}

void DrawGemRing(QPainter& painter, QPointF centre, double ringRadius, double gemRadius, Figures& figures)
{
    // The first gem stands at the top and the rest follow anticlockwise, evenly spaced.
    const QPolygonF places = Star(centre, ringRadius, static_cast<int>(kColorCodes.size()));
    for (int gem = 0; gem < kColorCodes.size(); ++gem)
        DrawGem(painter, kColorCodes[gem], places[gem], gemRadius, figures);
}
