/*
 * Derives the scale between the virtual table and the screen, and converts positions both ways
 * with it.
 */
#include "game/foundation/ScreenMetrics.h"

#include "platform/Numbers.h"

namespace game {
namespace {

constexpr int kTinyBelowWidth = 900;

} // namespace

ScreenMetrics ScreenMetrics::For(const QSize& screen, int virtualWidth)
{
    ScreenMetrics metrics;
    metrics.ScreenWidth = screen.width();
    metrics.ScreenHeight = screen.height();
    // An empty screen stays at scale 1; a scale of 0 would make ScreenToVirtual divide by zero.
    metrics.ScreenIsScaled = screen.width() > 0 && screen.width() < virtualWidth;
    if (metrics.ScreenIsScaled) {
        metrics.ScreenIsTiny = screen.width() < kTinyBelowWidth;
        // Width 960 on a table of 1920 gives 0.5: virtual 100 shows at 50.
        metrics.ScreenScale = double(screen.width()) / virtualWidth;
    }
    return metrics;
}

int ScreenMetrics::ScreenToVirtual(double value) const
{
    return RoundHalfEven(value / ScreenScale);
}

int ScreenMetrics::VirtualToScreen(double value) const
{
    return RoundHalfEven(value * ScreenScale);
}

} // namespace game
