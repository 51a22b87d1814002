#pragma once

#include "chat/foundation/ui/SettingsDialogs.h"
#include "chat/irc/IrcClient.h"
#include "chat/irc/ui/IrcWindows.h"
#include "chat/servers/ServerDirectory.h"
#include "chat/servers/ui/ServerWindows.h"

#include <QIcon>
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

    IrcClient& Client() { return m_client; }
    ServerDirectory& Directory() { return m_directory; }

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
    void ConnectIrcClient();
    void ConnectDirectory();
    void OnIdentitySaved();
    void OnIrcClosed();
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
    IrcClient m_client;
    IrcWindows m_ircWindows;
    ServerDirectory m_directory;
    ServerWindows m_serverWindows;
    QTimer m_blinkTimer;
    bool m_blinkState = false;
    /// Made once: each icon made anew would draw and keep its pictures anew, at every blink.
    const QIcon m_normalIcon;
    const QIcon m_blinkIcon;
    /// A nickname was stored while another was in use.
    bool m_nicknameWaits = false;
    bool m_ending = false;
};

} // namespace chat
