#pragma once

#include "tools/art/Canvas.h"
#include "tools/art/Card.h"

constexpr QSize kLargeCard(375, 525);
constexpr QSize kSmallCard(150, 210);

QImage PaintCard(const Card& card, Figures& figures);
/// A card without words, for the table to write on when a card has no picture.
QImage PaintFrame(QChar colorCode, Figures& figures);
QImage PaintCardBack(Figures& figures);

/// One symbol of a cost: the mark of a colour, or a number, on a six-sided gem.
void DrawGem(QPainter& painter, const QString& symbol, QPointF centre, double radius, Figures& figures);
/// The five colours' gems in a ring.
void DrawGemRing(QPainter& painter, QPointF centre, double ringRadius, double gemRadius, Figures& figures);
