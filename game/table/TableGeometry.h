#pragma once

#include "platform/Units.h"

#include <QRect>

// The table's measures in wire units: twips of the virtual table, from the window's top left corner.

namespace game {

inline constexpr QSize kCardSize{75 * kTwipsPerPixel, 105 * kTwipsPerPixel};
/// From an upright card's corner to its centre.
inline constexpr QPoint kHalfCard{kCardSize.width() / 2, kCardSize.height() / 2};
/// The width of the left panel.
inline constexpr int kPlayAreaLeft = 312 * kTwipsPerPixel + 40;

/// The last pile that a player's area is wide enough to show.
enum class ShownPiles { Graveyard, Removed, TempStack, Sideboard };

/// Stands for the position of an area that nobody has moved, and which so follows the edges of the play area.
inline constexpr QPoint kUnmovedArea{-1, -1};

QSize PlayerAreaSize(ShownPiles shown);
/// Where a seat's area lies until it is moved: the first two face each other, and no two overlap.
QRect DefaultPlayerArea(int seat, const QSize& size, const QRect& playArea);

/// What is too large for the play area ends at its right and bottom edges.
QRect KeepInPlayArea(QRect item, const QRect& playArea);

/// A position from outside, brought into a range in which sums of positions cannot overflow.
QPoint BoundedPosition(qint64 x, qint64 y);

} // namespace game
