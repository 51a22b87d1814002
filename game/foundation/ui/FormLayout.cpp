/*
 * Scales single controls to the screen and governs how windows stand and start. ApplyFormLayout
 * leaves a control alone unless the screen is scaled; otherwise it multiplies the control's
 * present geometry, icon size and font, and keeps no record of having done so. The window helpers
 * are independent of it.
 */
#include "game/foundation/ui/FormLayout.h"

#include "game/foundation/Startup.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWindow>

#include <algorithm>

namespace game {
namespace {

constexpr int kTinyFontSize = 7;

// Qt's "no limit" is a size like any other, and must stay what it is.
int ScaledLimit(int limit, const ScreenMetrics& screen)
{
    return limit == QWIDGETSIZE_MAX ? limit : screen.VirtualToScreen(limit);
}

void ScaleGeometry(QWidget& control, const ScreenMetrics& screen)
{
    // Taken first, because Qt resizes a control at once when a new limit rules out its size, and
    // scaling must start from the design.
    const QRect designed = control.geometry();
    const bool keepsHeight = qobject_cast<QComboBox*>(&control) != nullptr;
    const auto scaled = [&](const QSize& size) {
        return QSize(ScaledLimit(size.width(), screen),
                     keepsHeight ? size.height() : ScaledLimit(size.height(), screen));
    };

    const QSize maximum = scaled(control.maximumSize());
    control.setMinimumSize(scaled(control.minimumSize()));
    control.setMaximumSize(maximum);
    control.resize(scaled(designed.size()));
    // The search panel is placed by its window, which works in screen pixels.
    if (control.objectName() != "fraSearch")
        control.move(screen.VirtualToScreen(designed.left()), screen.VirtualToScreen(designed.top()));
}

void ScaleFont(QWidget& control, const ScreenMetrics& screen)
{
    // Editors and the cost labels keep their font family even on a tiny screen; they are only
    // scaled.
    const bool isRichText = qobject_cast<QTextEdit*>(&control) || qobject_cast<QPlainTextEdit*>(&control);
    const bool showsSymbols = control.objectName().startsWith("lblCardCost");

    QFont font = control.font();
    if (screen.ScreenIsTiny && !isRichText && !showsSymbols) {
        font.setFamilies({"Small Fonts"});
        font.setPointSize(kTinyFontSize);
    } else if (font.pointSizeF() > 0) {
        // A font sized in pixels reports -1 points and never gets here. Qt does not accept a point
        // size of 0, hence the lower bound.
        font.setPointSize(std::max(1, screen.VirtualToScreen(font.pointSizeF())));
    }
    control.setFont(font);
}

} // namespace

void ApplyFormLayout(QWidget& control, const Startup& startup)
{
    if (!startup.Screen.ScreenIsScaled)
        return;

    ScaleGeometry(control, startup.Screen);
    if (auto* button = qobject_cast<QAbstractButton*>(&control))
        button->setIconSize(button->iconSize() * startup.Screen.ScreenScale);
    ScaleFont(control, startup.Screen);
}

void SetTopMost(QWidget& window, bool onTop)
{
    // QWidget::setWindowFlag would hide a window that is already there.
    if (QWindow* handle = window.windowHandle()) {
        // This changes only what the widget remembers; the call on the handle changes the real
        // window. Both are needed to keep the two in agreement.
        window.overrideWindowFlags(window.windowFlags().setFlag(Qt::WindowStaysOnTopHint, onTop));
        handle->setFlag(Qt::WindowStaysOnTopHint, onTop);
    } else {
        window.setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    }
}

void BringUp(QWidget& window)
{
    // Only the minimised bit goes, so a maximised window comes back maximised.
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
}

int ReadWindowMode(const SettingsStore& settings)
{
    const int mode = settings.LeadingNumber("WindowMode");
    // Any other number, such as 1 or 3, is read as 0.
    return mode == 2 || mode == 4 || mode == 5 ? mode : 0;
}

} // namespace game
