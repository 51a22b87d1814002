#pragma once

#include "chat/foundation/ui/SettingsDialogs.h"

#include <QMainWindow>
#include <QTimer>

class QMdiArea;

namespace chat {

class WindowMenu;
struct modGlobals;

/// The main window, which puts the IRC client and the server directory together. Closing it ends the program.
class frmMDIMain : public QMainWindow {
    Q_OBJECT

public:
    explicit frmMDIMain(modGlobals& globals);

    /// While set, the icon alternates, until the user looks at the window.
    bool Blink = false;

signals:
    /// Everything is closed and saved.
    void Ended();

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenus();
    void OnIdentitySaved();
    void OnMentioned();
    void AlternateIcon();
    void StopBlinking();
    void CloseOtherWindows();
    void End();

    modGlobals& m_globals;
    QMdiArea* m_area;
    WindowMenu* mnuWindow;
    QAction* FileConnect = nullptr;
    SettingsDialogs m_dialogs;
    QTimer m_blinkTimer;
    bool m_showsBlinkIcon = false;
};

} // namespace chat
