#pragma once

#include <QIcon>
#include <QSystemTrayIcon>

namespace game {

/// An icon in the notification area.
class Tray : public QObject {
    Q_OBJECT

public:
    /// Changes show with the next Show.
    QIcon TrayImage;
    QString TrayToolTip = "Tavrune";

    explicit Tray(QObject* parent = nullptr);

    /// Not every desktop has a notification area.
    static bool IsAvailable() { return QSystemTrayIcon::isSystemTrayAvailable(); }

    /// Adds the icon, or brings it up to date.
    void Show();
    void Hide() { m_icon.hide(); }
    bool IsVisible() const { return m_icon.isVisible(); }

signals:
    void LDblClick();
    void MouseUp(Qt::MouseButton button);

private:
    void Report(QSystemTrayIcon::ActivationReason reason);

    QSystemTrayIcon m_icon{this};
};

} // namespace game
