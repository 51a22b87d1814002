/*
 * Paints a card's illustration from back to front: the sky, the ranges from far to near, water for
 * U, the subject, and last the motes and a darkened edge. Each step paints over the ones before
 * it, so their order in Paint decides what stays visible. One Dice, made from the card's title,
 * version and set, serves all steps, so a roll that is added, dropped or moved changes what the
 * later steps get. The land chosen in the constructor sets the palette and the shapes on the
 * ridges, while the card's own class, type and colour choose the subject.
 */
#include "tools/art/Scenery.h"

#include <QHash>
#include <QPainterPath>
#include <QRegularExpression>

namespace {

// Also the divisor that turns a range's number into its depth.
constexpr int kRanges = 4;

// Several classes share a figure. A class that is not listed here leaves PaintSubject to decide by
// type and colour.
const QHash<QString, QString> kFigureOfClass = {
    {"Soldier", "soldier"}, {"Warrior", "soldier"}, {"Knight", "knight"}, {"Skeleton", "knight"}, {"Wizard", "mage"},
    {"Cleric", "mage"},     {"Shaman", "mage"},     {"Druid", "mage"},    {"Ranger", "archer"},   {"Rogue", "archer"},
    {"Bird", "bird"},       {"Dragon", "dragon"},   {"Wolf", "wolf"},     {"Hound", "wolf"},      {"Elk", "elk"},
    {"Serpent", "serpent"}, {"Golem", "golem"},     {"Spirit", "spirit"}, {"Shade", "spirit"},    {"Treefolk", "tree"},
    {"Elemental", "flame"},
};

/// A land shows the country of the mana that it gives.
QChar LandOf(const Card& card)
{
    // Only the first match counts: an L card whose rules say "Add G or W" is painted as G. Without
    // a match the capture is empty, and front() may not be called on an empty string, hence the
    // test.
    static const QRegularExpression mana("Add ([WUBRG])");
    const QString given = mana.match(card.Rules).captured(1);
    return card.Color == u'L' && !given.isEmpty() ? given.front() : card.Color;
}

/// No two cards get quite the same light.
Palette Varied(Palette palette, Dice& dice)
{
    const auto shift = [&dice](const QColor& color, double hueRange) {
        // Adding 360 before the remainder keeps the hue within 0 to 359: hue 10 shifted by -24
        // gives 346. It also covers the -1 that Qt reports as the hue of a grey.
        const int hue = (color.hsvHue() + 360 + qRound(dice.Between(-hueRange, hueRange))) % 360;
        // A factor below 100 makes darker() lighten, so the colour may turn out slightly brighter
        // or darker.
        return QColor::fromHsv(hue, color.hsvSaturation(), color.value()).darker(qRound(dice.Between(88, 118)));
    };
    palette.Zenith = shift(palette.Zenith, 24);
    palette.Horizon = shift(palette.Horizon, 16);
    return palette;
}

/// Heights along a ridge, by displacing midpoints less and less.
QList<double> Ridge(Dice& dice, double swing, double roughness)
{
    // Must be a power of two, or halving the distance would skip some heights and leave them at
    // zero.
    constexpr int kSteps = 64;
    QList<double> heights(kSteps + 1);
    heights.first() = dice.Between(-swing, swing) / 2;
    heights.last() = dice.Between(-swing, swing) / 2;
    // The first round sets height 32 from 0 and 64, the next sets 16 and 48, and so on down to the
    // odd ones, so both neighbours are known each time. With a roughness of 0.6 the sixth and last
    // round swings by about 0.08 of the first.
    for (int half = kSteps / 2; half >= 1; half /= 2, swing *= roughness) {
        for (int at = half; at < kSteps; at += 2 * half)
            heights[at] = (heights[at - half] + heights[at + half]) / 2 + dice.Between(-swing, swing);
    }
    return heights;
}

// Features are one unit high, with the foot at the origin.

QPainterPath Fir()
{
    QPainterPath path;
    for (const double tier : {0.0, 0.25, 0.5}) {
        // The tiers narrow from 0.24 to 0.185 to 0.13 on each side, and the topmost tip reaches
        // -1, as y grows downwards. Each tier starts below the tip of the one beneath, so they
        // overlap.
        const double half = 0.24 - tier * 0.22;
        path.addPolygon(QPolygonF({{-half, 0.05 - tier}, {0, -0.5 - tier}, {half, 0.05 - tier}}));
    }
    return path;
}

QPainterPath Tower()
{
    QPainterPath path;
    // The base goes 0.3 below the foot, which keeps it in the ground where the ridge falls away
    // beside it.
    path.addPolygon(QPolygonF({{-0.09, 0.3},
                               {-0.07, -0.6},
                               {-0.12, -0.64},
                               {0, -1},
                               {0.12, -0.64},
                               {0.07, -0.6},
                               {0.08, -0.25},
                               {0.2, -0.25},
                               {0.26, -0.45},
                               {0.32, -0.25},
                               {0.32, 0.3}}));
    return path;
}

QPainterPath DeadTree(Dice& dice)
{
    QPainterPath branches({0, 0.2});
    branches.quadTo({dice.Between(-0.15, 0.15), -0.5}, {dice.Between(-0.1, 0.1), -1});
    // Branches leave the trunk at -0.3, -0.43, -0.56 and -0.69, by turns to the left and right.
    for (int branch = 0; branch < 4; ++branch) {
        const double height = -0.3 - branch * 0.13;
        const double reach = (branch % 2 ? 1 : -1) * dice.Between(0.15, 0.32);
        branches.moveTo(0, height);
        branches.quadTo({reach, height - 0.04}, {reach, height - 0.28});
    }
    // The strokes become an outline, so that the tree can be filled with the brush like the other
    // features.
    return QPainterPathStroker(QPen(Qt::black, 0.04)).createStroke(branches);
}

QPainterPath Spire(Dice& dice)
{
    QPainterPath path;
    path.addPolygon(QPolygonF({{-0.22, 0.3}, {-0.1, -0.4}, {dice.Between(-0.1, 0.1), -1}, {0.1, -0.5}, {0.24, 0.3}}));
    return path;
}

} // namespace

QImage Scenery::Paint(const Card& card, QSize size, Figures& figures)
{
    Scenery scenery(card, size, figures);
    scenery.PaintSky();
    // The depths are 0, 0.25, 0.5 and 0.75, from the farthest range to the nearest. U keeps only
    // the farthest, because water takes the place of the others.
    for (int range = 0; range < kRanges; ++range) {
        if (scenery.m_land != u'U' || range == 0)
            scenery.PaintRange(static_cast<double>(range) / kRanges);
    }
    if (scenery.m_land == u'U')
        scenery.PaintWater();
    scenery.PaintSubject();
    scenery.PaintMotes();
    return scenery.m_canvas.Finish();
}

// Members are initialised in the order of their declaration in the class, and several need earlier
// ones: the painter needs the canvas, the palette needs the land and the dice, and the sun is
// rolled after the palette. The card and the figures are held by reference and must outlive the
// scenery.
Scenery::Scenery(const Card& card, QSize size, Figures& figures)
    : m_card(card)
    , m_figures(figures)
    , m_area({}, size)
    , m_canvas(size)
    , m_painter(m_canvas.Painter())
    , m_dice(card.Title + card.Version + card.Set)
    , m_land(LandOf(card))
    , m_palette(Varied(PaletteOf(m_land), m_dice))
    , m_sun(m_dice.Within({size.width() * 0.2, size.height() * 0.2, size.width() * 0.6, size.height() * 0.22}))
{
}

void Scenery::PaintSky()
{
    const QRectF sky(0, 0, m_area.width(), m_area.height() * 0.68);
    m_painter.fillRect(m_area, Downwards(sky, m_palette.Zenith, m_palette.Horizon));
    for (int star = 0; star < 50; ++star) {
        const QPointF place = m_dice.Within(sky);
        // Stars fade towards the horizon: halfway down the sky the strongest has an opacity of 0.4
        // instead of 0.8.
        m_painter.setBrush(WithAlpha(Qt::white, m_dice.Between(0, 0.8) * (1 - place.y() / sky.height())));
        m_painter.drawEllipse(place, 0.8, 0.8);
    }

    const double radius = m_area.height() * m_dice.Between(0.07, 0.2);
    DrawGlow(m_painter, m_sun, m_area.height() * 0.7, WithAlpha(m_palette.Glow, 0.6));
    m_painter.setBrush(WithAlpha(m_palette.Glow, 0.85));
    m_painter.drawEllipse(m_sun, radius, radius);

    for (int cloud = 0; cloud < 9; ++cloud) {
        m_painter.setBrush(WithAlpha(Mix(m_palette.Zenith, m_palette.Horizon, m_dice.Between(0.4, 1)), 0.3));
        const QPointF place = m_dice.Within(sky);
        const double length = m_dice.Between(30, 90);
        // These are radii, so a length of 90 gives a streak 180 wide and 10 high.
        m_painter.drawEllipse(place, length, length / 18);
    }
}

// Depth 0 is the farthest range. A greater depth puts the ridge lower in the picture, from 0.58 to
// 0.895 of its height, and makes its colour stronger and its features larger.
void Scenery::PaintRange(double depth)
{
    const bool rugged = m_land == u'R' || depth == 0;
    const double level = m_area.height() * (0.58 + depth * 0.42);
    const QList<double> heights = Ridge(m_dice, m_area.height() * (rugged ? 0.16 : 0.08), rugged ? 0.6 : 0.42);
    // Spreads the heights over the full width: index 0 lies on the left edge and the last index on
    // the right.
    const auto crest = [&](qsizetype at) {
        return QPointF(m_area.width() * static_cast<double>(at) / static_cast<double>(heights.size() - 1),
                       level + heights[at]);
    };

    const QColor haze = Mix(m_palette.Horizon, m_palette.Zenith, 0.4);
    // The ground colour has a share of 0.18 in the farthest range and about 0.74 in the nearest;
    // the rest is haze.
    const QColor color = Mix(haze, m_palette.Ground, 0.18 + depth * 0.75);
    m_painter.setBrush(Downwards({0, level - 10, 1, 70}, color, Mix(color, m_palette.Horizon, 0.35)));
    // Runs along the bottom from right to left, then along the crest from left to right, so that
    // the polygon closes down the right edge without crossing itself.
    QPolygonF outline({m_area.bottomRight(), m_area.bottomLeft()});
    for (qsizetype at = 0; at < heights.size(); ++at)
        outline << crest(at);
    m_painter.drawPolygon(outline);

    // The farthest range stays bare, G grows a forest of 16, and other lands get one to three
    // features.
    const int features = depth == 0 ? 0 : m_land == u'G' ? 16 : 1 + m_dice.Below(3);
    m_painter.setBrush(color);
    for (int feature = 0; feature < features; ++feature) {
        const QPointF foot = crest(m_dice.Below(static_cast<int>(heights.size())));
        PaintFeature(foot, m_area.height() * m_dice.Between(0.12, 0.24) * (0.6 + depth));
    }
}

void Scenery::PaintFeature(QPointF foot, double height)
{
    QPainterPath shape = m_land == u'G'   ? Fir()
                         : m_land == u'B' ? DeadTree(m_dice)
                         : m_land == u'R' ? Spire(m_dice)
                                          : Tower();
    // With the default odd-even rule, the places where a fir's tiers or a tree's branches overlap
    // would become holes.
    shape.setFillRule(Qt::WindingFill);
    // The scaling applies to the shape before the move, so a tip at -1 ends up exactly the given
    // height above the foot.
    m_painter.drawPath(QTransform::fromTranslate(foot.x(), foot.y()).scale(height, height).map(shape));
}

void Scenery::PaintWater()
{
    // Starts at 0.68 of the height, where the gradient of the sky ends.
    const QRectF water = m_area.adjusted(0, m_area.height() * 0.68, 0, 0);
    m_painter.fillRect(water, Downwards(water, Mix(m_palette.Horizon, m_palette.Zenith, 0.35), m_palette.Zenith));
    for (int ripple = 0; ripple < 110; ++ripple) {
        QPointF place = m_dice.Within(water);
        const double nearness = (place.y() - water.top()) / water.height();
        // Every second ripple is moved below the sun, in a track that widens from 10 to 46 pixels
        // on either side as it comes nearer. The others stay scattered and fainter.
        const bool sunlit = ripple % 2 == 0;
        if (sunlit)
            place.setX(m_sun.x() + m_dice.Between(-1, 1) * (10 + 36 * nearness));
        m_painter.setBrush(WithAlpha(m_palette.Glow, sunlit ? 0.45 : 0.14));
        m_painter.drawEllipse(place, 4 + 14 * nearness, 0.4 + 0.7 * nearness);
    }
}

// The class goes first, so an artifact of class Golem shows the golem and not a relic. A card of
// colour L with neither a listed class nor the type Artifact gets no subject and stays a bare
// landscape.
void Scenery::PaintSubject()
{
    if (kFigureOfClass.contains(m_card.Class))
        PaintFigure(kFigureOfClass[m_card.Class]);
    else if (m_card.Type == "Artifact")
        PaintFigure(m_card.Title.contains("Crown") ? "crown" : "relic");
    else if (m_card.Color != u'L')
        PaintSpell();
}

void Scenery::PaintFigure(const QString& name)
{
    const bool airborne = name == "bird" || name == "spirit";
    const double size = m_area.height() * (m_card.Rarity == "R" ? 0.86 : m_dice.Between(0.66, 0.8));
    const QPointF foot(m_area.width() * m_dice.Between(0.36, 0.64), m_area.height() * 0.93);
    // A grounded figure sinks 2 pixels below its foot point; an airborne one hovers above it by
    // 0.04 of the picture's height.
    const QRectF box(foot.x() - size / 2, foot.y() - size - (airborne ? m_area.height() * 0.04 : -2), size, size);
    const bool mirrored = foot.x() > m_area.center().x();

    DrawGlow(m_painter, box.center(), size * 0.75, WithAlpha(m_palette.Glow, 0.55));
    // The same figure, shifted towards the sun, leaves a rim of light.
    const QPointF rim(m_sun.x() < foot.x() ? -1.3 : 1.3, -1);
    // Must come before the dark figure, which covers all of it but the shifted edge.
    m_figures.Draw(m_painter, name, box.translated(rim), m_palette.Glow, m_palette.Glow, mirrored);
    m_figures.Draw(m_painter, name, box, m_palette.Ground, m_palette.Glow, mirrored);
    if (!airborne) {
        m_painter.setBrush(m_palette.Ground);
        // The mound's top lies 0.02 of the size above the foot, so it covers the figure's lowest
        // part and joins it to the ground.
        m_painter.drawEllipse(foot + QPointF(0, size * 0.25), size * 1.3, size * 0.27);
    }
}

void Scenery::PaintSpell()
{
    const QPointF centre(m_area.width() * m_dice.Between(0.4, 0.6), m_area.height() * 0.46);
    const double radius = m_area.height() * m_dice.Between(0.28, 0.38);
    // Dims the landscape, so that the rays and the sigil stand out.
    m_painter.fillRect(m_area, WithAlpha(m_palette.Ground, 0.3));

    if (m_card.Type != "Enchantment") {
        const QPolygonF rim = Star(centre, m_area.width(), 90);
        // Each ray spans the point and the one before it, hence the start at 1. A step of at least
        // 2 keeps neighbouring rays from sharing an edge, and the shorter steps of an Instant give
        // it more rays.
        for (qsizetype ray = 1; ray < rim.size(); ray += 2 + m_dice.Below(m_card.Type == "Instant" ? 4 : 12)) {
            m_painter.setBrush(WithAlpha(m_palette.Glow, m_dice.Between(0.06, 0.26)));
            m_painter.drawPolygon(QPolygonF({centre, rim[ray - 1], rim[ray]}));
        }
    }
    DrawGlow(m_painter, centre, radius * 1.7, WithAlpha(m_palette.Glow, 0.7));
    m_painter.setBrush(WithAlpha(m_palette.Ground, 0.72));
    m_painter.drawEllipse(centre, radius, radius);
    DrawSigil(m_painter, centre, radius, 7 + m_dice.Below(4), m_palette.Glow);
    // A colour without a figure of its own shows the mark of W.
    const QString mark = m_figures.Has(m_card.Color) ? QString(m_card.Color) : "W";
    m_figures.Draw(m_painter, mark, SquareAround(centre, radius * 0.48), m_palette.Glow);
}

void Scenery::PaintMotes()
{
    for (int mote = 0; mote < 16; ++mote) {
        const QPointF place = m_dice.Within(m_area);
        DrawGlow(m_painter, place, m_dice.Between(1.5, 5), WithAlpha(m_palette.Glow, 0.8));
    }
    // The shade starts at 0.55 of the radius: in a picture 300 wide the radius is 204, so the
    // middle stays clear for about 112 pixels around. Painted last, it darkens the motes too.
    QRadialGradient shade(m_area.center(), m_area.width() * 0.68);
    shade.setStops({{0.55, Qt::transparent}, {1, WithAlpha(m_palette.Ground, 0.5)}});
    m_painter.fillRect(m_area, shade);
}
