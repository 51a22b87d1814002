/*
 * Paints the pictures that are not cards and gathers them in a map under the paths they are to be
 * saved at. Each helper paints on a canvas of its own and returns the finished image, so the
 * helpers do not depend on each other's order. Nothing is written here, but the suffix in each
 * path matters, because it later chooses the file format.
 */
#include "tools/art/TableArt.h"

#include "tools/art/CardPainter.h"
#include "tools/art/Palette.h"
#include "tools/art/Scenery.h"

namespace {

const QColor kGold(0xE2C275);
const QColor kDialogGrey(0xEFEFEF);

QImage PaintBackground()
{
    const QRect area(0, 0, 1480, 1080);
    Canvas canvas(area.size());
    QPainter& painter = canvas.Painter();
    QRadialGradient lamp(area.center(), area.width() * 0.62);
    lamp.setStops({{0, QColor(0x2A5A5C)}, {0.6, QColor(0x1B3E46)}, {1, QColor(0x0E2029)}});
    painter.fillRect(area, lamp);

    // Fibres make it cloth, and hide the steps of the gradient.
    Dice dice("cloth");
    // Directions alternate, and two fibres in three are black, so every mix of direction and shade
    // occurs in each run of six. At an opacity of 0.025 only their pile-up is visible.
    for (int fibre = 0; fibre < 60000; ++fibre) {
        const QSizeF size = fibre % 2 ? QSizeF(7, 1) : QSizeF(1, 7);
        painter.fillRect(QRectF(dice.Within(area), size).toRect(), WithAlpha(fibre % 3 ? Qt::black : Qt::white, 0.025));
    }
    DrawSigil(painter, area.center(), 330, 8, WithAlpha(kGold, 0.055));
    return canvas.Finish();
}

QImage PaintButton(const QColor& color)
{
    const QRectF area(0, 0, 180, 60);
    Canvas canvas(area.size().toSize(), color.darker(230));
    QPainter& painter = canvas.Painter();
    painter.setPen(QPen(WithAlpha(Qt::white, 0.25), 2));
    painter.setBrush(Downwards(area, color.lighter(118), color.darker(118)));
    // The inset leaves room for the pen, which reaches 1 pixel beyond the rectangle and would be
    // cut off at the edge.
    painter.drawRoundedRect(area.adjusted(2, 2, -2, -2), 5, 5);
    return canvas.Finish();
}

/// An empty symbol stands for all colours.
QImage PaintColorMark(const QString& symbol, Figures& figures)
{
    Canvas canvas({64, 64}, kDialogGrey);
    if (symbol.isEmpty())
        DrawGemRing(canvas.Painter(), {32, 33}, 19, 12, figures);
    else
        DrawGem(canvas.Painter(), symbol, {32, 32}, 30, figures);
    return canvas.Finish();
}

QImage PaintAvatar(Figures& figures)
{
    // Painted wider than needed and cut to the middle 200 columns. Scenery puts a figure's foot
    // between 0.36 and 0.64 of the width, here 108 to 192, which is 58 to 142 after the cut.
    return Scenery::Paint({.Title = "Avatar", .Color = u'Z', .Class = "Wizard"}, {300, 280}, figures)
        .copy(50, 0, 200, 280);
}

QImage PaintIcon(Figures& figures)
{
    const QPointF centre(128, 128);
    Canvas canvas({256, 256});
    QPainter& painter = canvas.Painter();
    painter.setPen(QPen(kGold, 14));
    painter.setBrush(Downwards(SquareAround(centre, 118), QColor(0x2F5C99), QColor(0x14233F)));
    painter.drawPolygon(Star(centre, 118, 6));
    figures.Draw(painter, "W", SquareAround(centre, 104), kGold);
    return canvas.Finish();
}

} // namespace

QMap<QString, QImage> PaintTableArt(Figures& figures)
{
    const QImage back = PaintCardBack(figures);
    QMap<QString, QImage> pictures = {
        {"Images/tessmark.jpg", back},
        {"Images/tessmark.bmp", back.scaled(kSmallCard, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)},
        {"Images/background.jpg", PaintBackground()},
        {"Images/Tavrune.png", PaintIcon(figures)},
        {"Avatars/Avatar.jpg", PaintAvatar(figures)},
    };
    // Gives paths such as Images/wfrm.jpg. PaletteOf has no entry for A and answers it with its
    // fallback colours.
    for (const QChar code : QString("WUBRGZA"))
        pictures[QString("Images/%1frm.jpg").arg(code.toLower())] = PaintFrame(code, figures);

    // The light ones carry dark captions.
    const std::pair<QString, QColor> buttons[] = {{"Default", 0x35506B}, {"Red", 0xE59A86},   {"Blue", 0x9CBCE6},
                                                  {"Green", 0xA3CF9B},   {"White", 0xDEDAD0}, {"Black", 0x2B2A30}};
    for (const auto& [name, color] : buttons)
        pictures["buttons/" + name + ".bmp"] = PaintButton(color);

    // The name goes into the path and the symbol chooses the gem; the empty symbol of All leads to
    // the ring.
    const std::pair<QString, QString> marks[] = {{"White", "W"}, {"Blue", "U"},  {"Black", "B"},
                                                 {"Red", "R"},   {"Green", "G"}, {"Colorless", "X"},
                                                 {"Land", "L"},  {"Multi", "Z"}, {"All", ""}};
    for (const auto& [name, symbol] : marks)
        pictures["Images/Color" + name + ".bmp"] = PaintColorMark(symbol, figures);
    return pictures;
}
