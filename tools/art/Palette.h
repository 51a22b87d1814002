#pragma once

#include <QColor>

/// The colours of one card colour: its frame, and the light of the land behind its subject.
struct Palette {
    QColor Frame;
    QColor Paper;
    QColor Zenith;
    QColor Horizon;
    QColor Ground;
    QColor Glow;
};

/// By colour code; an unknown one gets the artifacts' steel.
Palette PaletteOf(QChar colorCode);

QColor Mix(const QColor& from, const QColor& to, double share);
QColor WithAlpha(QColor color, double alpha);
