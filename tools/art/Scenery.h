#pragma once

#include "tools/art/Canvas.h"
#include "tools/art/Card.h"
#include "tools/art/Palette.h"

/// A card's illustration: the land of its colour, with a subject that follows from its type.
class Scenery {
public:
    static QImage Paint(const Card& card, QSize size, Figures& figures);

private:
    Scenery(const Card& card, QSize size, Figures& figures);

    void PaintSky();
    void PaintRange(double depth);
    void PaintFeature(QPointF foot, double height);
    void PaintWater();
    void PaintSubject();
    void PaintFigure(const QString& name);
    void PaintSpell();
    void PaintMotes();

    const Card& m_card;
    Figures& m_figures;
    QRectF m_area;
    Canvas m_canvas;
    QPainter& m_painter;
    Dice m_dice;
    QChar m_land;
    Palette m_palette;
    QPointF m_sun;
};
