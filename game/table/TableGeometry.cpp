/*
 * Works out where rectangles go on the virtual table: the size of a player's area, its starting
 * place, and how an item is pushed back inside the play area. Everything here is pure arithmetic
 * on its arguments.
 */
#include "game/table/TableGeometry.h"

#include <algorithm>

namespace game {
namespace {

constexpr int kAreaWidth = 312 * kTwipsPerPixel;
constexpr int kAreaHeight = 160 * kTwipsPerPixel;
constexpr int kPileWidth = 81 * kTwipsPerPixel;
constexpr int kAreaMargin = 8 * kTwipsPerPixel;
constexpr qint64 kFarthest = 10'000'000;

// For each seat, how far across and down the free room its area lies, in halves.
constexpr QPoint kAreaAnchors[] = {{0, 2}, {0, 0}, {2, 2}, {2, 0}, {0, 1}, {2, 1}};

} // namespace

// Graveyard counts as 0 and adds no width; Sideboard counts as 3, giving 312 + 3 * 81 = 555
// pixels.
QSize PlayerAreaSize(ShownPiles shown)
{
    return {kAreaWidth + int(shown) * kPileWidth, kAreaHeight};
}

// The seat must be 0 to 5, as it indexes kAreaAnchors unchecked.
QRect DefaultPlayerArea(int seat, const QSize& size, const QRect& playArea)
{
    const QRect room = playArea.adjusted(kAreaMargin, kAreaMargin, -kAreaMargin, -kAreaMargin);
    const QSize spare = room.size() - size;
    const QPoint anchor = kAreaAnchors[seat];
    return {room.topLeft() + QPoint(spare.width() * anchor.x() / 2, spare.height() * anchor.y() / 2), size};
}

QRect KeepInPlayArea(QRect item, const QRect& playArea)
{
    item.moveTo(std::max(item.left(), playArea.left()), std::max(item.top(), playArea.top()));
    // Done last so that the right and bottom edges win for an oversized item.
    item.moveBottomRight({std::min(item.right(), playArea.right()), std::min(item.bottom(), playArea.bottom())});
    return item;
}

QPoint BoundedPosition(qint64 x, qint64 y)
{
    return {int(std::clamp(x, -kFarthest, kFarthest)), int(std::clamp(y, -kFarthest, kFarthest))};
}

} // namespace game
