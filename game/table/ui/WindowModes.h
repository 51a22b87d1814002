#pragma once

#include "game/table/ui/Tray.h"

#include <QMargins>
#include <QObject>
#include <QRect>

class QAction;

namespace game {

class Startup;
class Table;

/// With the numbers under which they are stored.
enum class WindowMode { FullScreen = 0, Titlebar = 2, PlayArea = 3, Windowed = 4, Startbar = 5 };

/// The frame, place and caption of the table window, and its way to the task bar or the notification area.
class WindowModes : public QObject {
    Q_OBJECT

public:
    WindowModes(QWidget& window, Startup& startup, const Table& table);

    /// The window's inside on the whole screen in the stored mode, in pixels.
    QSize MeasurePlayArea() const;
    /// Shows the window in the stored mode. From then on it follows the common play area.
    void Start(bool minimized);

    WindowMode Mode() const { return m_mode; }
    void Choose(WindowMode mode);
    void Minimize();

    /// What the caption says after the version; empty for nothing.
    void SetConnectionText(const QString& text);

    QAction* mnuMainFullscreen;
    QAction* mnuMainFullscreenTitlebar;
    QAction* mnuMainFullscreenStartbar;
    QAction* mnuMainPlayArea;
    QAction* mnuMainWindowed;
    QAction* mnuMainMinimize;
    QAction* mnuMainExit;
    Tray TrayIcon;

signals:
    /// The whole text, also in the modes that show no caption.
    void CaptionChanged(const QString& text);
    void MainMenuRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateActions();
    void RememberWindowedGeometry();
    void Place();
    void SetFlags(Qt::WindowFlags flags);
    /// Places the window anew once the window manager's frame turns out other than allowed for.
    void FollowFrame();
    QRect ClientRect(WindowMode mode) const;
    QMargins Frame() const;
    void NoteMinimized();
    void Restore();
    void FollowWindowState();
    void FollowPlayArea();
    void UpdateCaption();

    QWidget& m_window;
    Startup& m_startup;
    const Table& m_table;
    WindowMode m_mode;
    QList<QAction*> m_modeActions;
    QRect m_windowed;
    QString m_connectionText;
    bool m_minimized = false;
    /// What Place allowed for around a window that must fit the desktop.
    QMargins m_placedFrame;
};

} // namespace game
