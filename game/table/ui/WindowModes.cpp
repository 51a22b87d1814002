#include "game/table/ui/WindowModes.h"

#include "common/ui/Controls.h"
#include "game/foundation/Startup.h"
#include "game/foundation/ui/FormLayout.h"
#include "game/table/Table.h"
#include "platform/Units.h"
#include "platform/WindowProperties.h"

#include <QAction>
#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace game {

namespace {

// A window manager tells the size of its frame only once it has shown the window.
constexpr QMargins kUsualFrame(1, 24, 1, 5);
constexpr double kWindowedShare = 0.9;

bool HasTitleBar(WindowMode mode)
{
    return mode != WindowMode::FullScreen && mode != WindowMode::Startbar;
}

/// A framed window of a fixed size, placed by the size of its frame.
bool FitsInsideFrame(WindowMode mode)
{
    return mode == WindowMode::Titlebar || mode == WindowMode::PlayArea;
}

/// No buttons in the frame: minimising and leaving are in the main menu.
Qt::WindowFlags FlagsOf(WindowMode mode)
{
    return Qt::Window | (HasTitleBar(mode) ? Qt::CustomizeWindowHint | Qt::WindowTitleHint : Qt::FramelessWindowHint);
}

QRect Centred(const QSize& size, const QRect& within)
{
    const QSize spare = (within.size() - size).expandedTo({0, 0});
    return {within.topLeft() + QPoint(spare.width() / 2, spare.height() / 2), size};
}

/// With the left panel, in twips of the virtual table.
QSize CommonSize(const Table& table)
{
    const QRect area = table.PlayArea();
    return {area.x() + area.width(), area.height()};
}

} // namespace

WindowModes::WindowModes(QWidget& window, Startup& startup, const Table& table)
    : m_window(window)
    , m_startup(startup)
    , m_table(table)
    , m_mode(WindowMode(ReadWindowMode(startup.Settings)))
{
    const QRect room = ClientRect(WindowMode::Titlebar);
    m_windowed = Centred(room.size() * kWindowedShare, room);
    CreateActions();

    connect(&TrayIcon, &Tray::LDblClick, this, &WindowModes::Restore);
    connect(&TrayIcon, &Tray::MouseUp, this, [this](Qt::MouseButton button) {
        if (button == Qt::RightButton)
            emit MainMenuRequested();
    });
}

void WindowModes::CreateActions()
{
    const auto action = [this](const QString& name, int textId) {
        return Named<QAction>(name, m_startup.GetLangText(textId), this);
    };
    const auto modeAction = [&](const QString& name, int textId, WindowMode mode) {
        QAction* created = action(name, textId);
        created->setCheckable(true);
        created->setData(int(mode));
        connect(created, &QAction::triggered, this, [this, mode] { Choose(mode); });
        m_modeActions << created;
        return created;
    };
    mnuMainFullscreen = modeAction("mnuMainFullscreen", 1031, WindowMode::FullScreen);
    mnuMainFullscreenTitlebar = modeAction("mnuMainFullscreenTitlebar", 1032, WindowMode::Titlebar);
    mnuMainFullscreenStartbar = modeAction("mnuMainFullscreenStartbar", 1033, WindowMode::Startbar);
    mnuMainPlayArea = modeAction("mnuMainPlayArea", 1034, WindowMode::PlayArea);
    mnuMainPlayArea->setVisible(false);
    mnuMainWindowed = modeAction("mnuMainWindowed", 1035, WindowMode::Windowed);

    mnuMainMinimize = action("mnuMainMinimize", 1036);
    mnuMainMinimize->setCheckable(true);
    connect(mnuMainMinimize, &QAction::triggered, this, &WindowModes::Minimize);
    mnuMainExit = action("mnuMainExit", 1041);
    connect(mnuMainExit, &QAction::triggered, &m_window, &QWidget::close, Qt::QueuedConnection);
}

QSize WindowModes::MeasurePlayArea() const
{
    return ClientRect(m_mode == WindowMode::Windowed ? WindowMode::Titlebar : m_mode).size();
}

void WindowModes::Start(bool minimized)
{
    Choose(m_mode);
    if (minimized)
        Minimize();
    m_window.installEventFilter(this);
    // A window that had no frame learns the size of its new one only once the window manager has put it on.
    const auto* frameWatch = new WindowPropertyWatch([this] { return m_window.internalWinId(); }, this);
    connect(frameWatch, &WindowPropertyWatch::Changed, this, &WindowModes::FollowFrame);
    connect(&m_table, &Table::PlayAreaChanged, this, &WindowModes::FollowPlayArea);
}

void WindowModes::Choose(WindowMode mode)
{
    if (mode != WindowMode::Windowed)
        RememberWindowedGeometry();
    m_mode = mode;
    m_startup.Settings.SetNumber("WindowMode", int(mode));
    for (QAction* action : m_modeActions)
        action->setChecked(action->data() == int(mode));

    m_minimized = false;
    mnuMainMinimize->setChecked(false);
    TrayIcon.Hide();
    UpdateCaption();
    Place();
}

void WindowModes::RememberWindowedGeometry()
{
    if (m_mode == WindowMode::Windowed && !m_minimized && m_window.isVisible())
        m_windowed = m_window.geometry();
}

void WindowModes::Place()
{
    const QRect client = ClientRect(m_mode);
    m_placedFrame = Frame();
    if (m_window.windowFlags().testFlag(Qt::FramelessWindowHint) == HasTitleBar(m_mode) || !m_window.isVisible())
        SetFlags(FlagsOf(m_mode));

    // A window manager gives the whole screen only to a window that may be resized.
    const bool fixed = m_mode != WindowMode::Windowed && m_mode != WindowMode::FullScreen;
    if (m_mode != WindowMode::FullScreen)
        m_window.setWindowState(Qt::WindowNoState);
    m_window.setMinimumSize(fixed ? client.size() : QSize(0, 0));
    m_window.setMaximumSize(fixed ? client.size() : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    m_window.setGeometry(client);
    if (m_mode == WindowMode::FullScreen)
        m_window.setWindowState(Qt::WindowFullScreen);
    m_window.setVisible(true);
}

void WindowModes::SetFlags(Qt::WindowFlags flags)
{
    // The widget's own way hides the window and shows it again at once, and a busy window manager may then keep the
    // old frame or none. A shown window changes its frame in place.
    if (m_window.isVisible() && m_window.windowHandle()) {
        m_window.overrideWindowFlags(flags);
        m_window.windowHandle()->setFlags(flags);
    } else {
        m_window.setWindowFlags(flags);
    }
}

QRect WindowModes::ClientRect(WindowMode mode) const
{
    const QRect desktop = m_window.screen()->availableGeometry();
    switch (mode) {
    case WindowMode::FullScreen:
        return m_window.screen()->geometry();
    case WindowMode::Startbar:
        return desktop;
    case WindowMode::Titlebar:
        return desktop - Frame();
    case WindowMode::PlayArea: {
        // A table as large as the screen would push the title bar or the bottom edge off it.
        const QRect room = desktop - Frame();
        const QSize table = CommonSize(m_table) * (m_startup.Screen.ScreenScale / kTwipsPerPixel);
        return Centred(table.boundedTo(room.size()), room);
    }
    case WindowMode::Windowed:
        break;
    }
    return m_windowed;
}

QMargins WindowModes::Frame() const
{
    const QMargins known = m_window.windowHandle() ? m_window.windowHandle()->frameMargins() : QMargins();
    return known.isNull() ? kUsualFrame : known;
}

void WindowModes::Minimize()
{
    NoteMinimized();
    if (!TrayIcon.IsVisible())
        m_window.showMinimized();
}

void WindowModes::NoteMinimized()
{
    RememberWindowedGeometry();
    m_minimized = true;
    mnuMainMinimize->setChecked(true);
    UpdateCaption();

    // Without a notification area a hidden window could never be brought back.
    if (m_startup.Options.MinimizeToTray && Tray::IsAvailable()) {
        TrayIcon.TrayImage = m_window.windowIcon();
        TrayIcon.TrayToolTip = m_window.windowTitle();
        TrayIcon.Show();
        m_window.hide();
    }
}

void WindowModes::Restore()
{
    Choose(m_mode == WindowMode::PlayArea ? WindowMode::Windowed : m_mode);
    m_window.activateWindow();
}

bool WindowModes::eventFilter(QObject*, QEvent* event)
{
    // Only what the window manager did: the commands above do their own bookkeeping.
    if (event->type() == QEvent::WindowStateChange && event->spontaneous() && m_window.isVisible()
        && m_window.isMinimized() != m_minimized)
        QMetaObject::invokeMethod(this, &WindowModes::FollowWindowState, Qt::QueuedConnection);
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Move)
        QMetaObject::invokeMethod(this, &WindowModes::FollowFrame, Qt::QueuedConnection);
    return false;
}

void WindowModes::FollowFrame()
{
    if (FitsInsideFrame(m_mode) && !m_minimized && Frame() != m_placedFrame)
        Place();
}

void WindowModes::FollowWindowState()
{
    if (!m_window.isVisible() || m_window.isMinimized() == m_minimized)
        return;
    if (m_minimized)
        Restore();
    else
        NoteMinimized();
}

void WindowModes::FollowPlayArea()
{
    // While we change tables no seat reports our width, and the common area is briefly the whole screen.
    const int myWidth = m_table.MyPlayAreaWidth;
    const bool fits = myWidth >= std::min(CommonSize(m_table).width(), m_startup.Screen.ScreenToVirtual(myWidth));
    mnuMainPlayArea->setVisible(true);
    mnuMainWindowed->setVisible(fits);
    UpdateCaption();

    // Somebody joining is no reason to pop up.
    if (m_minimized)
        return;
    if (!fits && (m_mode == WindowMode::PlayArea || m_mode == WindowMode::Windowed))
        Choose(WindowMode::FullScreen);
    else if (fits && (m_startup.Options.OptionsDefaultPlayarea || m_mode == WindowMode::PlayArea))
        Choose(WindowMode::PlayArea);
}

void WindowModes::SetConnectionText(const QString& text)
{
    m_connectionText = text;
    UpdateCaption();
}

void WindowModes::UpdateCaption()
{
    const QSize size = CommonSize(m_table);
    QString text = QString("Tavrune - %1x%2 - %3 %4")
                       .arg(TwipsToPixels(size.width()))
                       .arg(TwipsToPixels(size.height()))
                       .arg(m_minimized ? "Ver." : "Version", Startup::GetVersionString());
    if (!m_connectionText.isEmpty())
        text += " - " + m_connectionText;
    m_window.setWindowTitle(m_minimized || HasTitleBar(m_mode) ? text : QString());
    emit CaptionChanged(text);
}

} // namespace game
