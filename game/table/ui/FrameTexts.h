#pragma once

#include <QSize>
#include <QString>

class QPixmap;

// A card without a picture is shown as its texts on an empty frame.

namespace game {

struct clsCardInfo;

inline constexpr QSize kBigCardPixels(312, 445);

/// Name, cost, type, text, and power and toughness.
void DrawTextsOnFrame(QPixmap& frame, const clsCardInfo& info);
/// At the size of a card in play only the name could be read.
void DrawTitleOnFrame(QPixmap& frame, const clsCardInfo& info);

/// As "2/3"; empty for a card that has none.
QString PowerToughnessText(const clsCardInfo& info);

} // namespace game
