#pragma once

#include <QSize>

namespace game {

/// The screen as the table sees it. Positions travel in the coordinates of a virtual table, and a screen that is
/// narrower than that table shows it scaled down.
struct ScreenMetrics {
    int ScreenWidth = 1920;
    int ScreenHeight = 1080;
    bool ScreenIsScaled = false;
    bool ScreenIsTiny = false;
    double ScreenScale = 1;
    /// A copy without a screen, such as a server on the offscreen platform: its size limits no table.
    bool NoScreen = false;

    static ScreenMetrics For(const QSize& screen, int virtualWidth);

    int ScreenToVirtual(double value) const;
    int VirtualToScreen(double value) const;
};

} // namespace game
