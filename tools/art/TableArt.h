#pragma once

#include "tools/art/Canvas.h"

#include <QMap>

/// The pictures around the cards, by their path in the program folder.
QMap<QString, QImage> PaintTableArt(Figures& figures);
