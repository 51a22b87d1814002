/*
 * Puts the current image and tooltip on the notification area icon, and passes clicks on it on as
 * LDblClick and MouseUp.
 */
#include "game/table/ui/Tray.h"

namespace game {

namespace {

constexpr int kMaxToolTipLength = 63;

} // namespace

Tray::Tray(QObject* parent)
    : QObject(parent)
{
    connect(&m_icon, &QSystemTrayIcon::activated, this, &Tray::Report);
}

void Tray::Show()
{
    m_icon.setIcon(TrayImage);
    // The blank in front counts too, so a text of 62 letters loses only the blank behind it.
    m_icon.setToolTip(TrayToolTip.isEmpty() ? QString() : (" " + TrayToolTip + " ").left(kMaxToolTipLength));
    m_icon.show();
}

void Tray::Report(QSystemTrayIcon::ActivationReason reason)
{
    if (reason == QSystemTrayIcon::DoubleClick)
        emit LDblClick();
    else if (reason == QSystemTrayIcon::Context)
        emit MouseUp(Qt::RightButton);
    else if (reason == QSystemTrayIcon::Trigger)
        emit MouseUp(Qt::LeftButton);
}

} // namespace game
