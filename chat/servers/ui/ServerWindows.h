/*
 * Declares the object that ties the server directory to its user interface; its requests to the
 * rest of the program leave as signals.
 */
#pragma once

#include "chat/servers/GameLauncher.h"
#include "chat/servers/ServerPickup.h"

#include <QObject>
#include <QPointer>

class QMainWindow;
class QMenu;

namespace chat {

class frmConnect;
class frmServerListen;
class frmServerStart;
class frmUsers;
class ServerPanel;

/// Gives the server directory its panel, menus, dialogs and windows, all of which belong to the main window.
class ServerWindows : public QObject {
    Q_OBJECT

public:
    ServerWindows(modGlobals& globals, ServerDirectory& directory, QMainWindow& owner);

    /// The "Server Commands" menu.
    QMenu* Menu() const { return mnuServer; }
    // Does nothing when the panel is already in the wanted state.
    void ShowServerPanel(bool show);

signals:
    // Emitted after the panel has been shown or hidden, so receivers can read its new state.
    void PanelToggled();
    // For every open channel.
    void PublicServersWanted();
    // Comes from the manage dialog with the user's choice, or from "Advertise NOW!" with true.
    void FirstNoticeChosen(bool post);

private:
    void BuildMenu();
    void BuildPanel();
    void ShowStartDialog();
    void ShowManageDialog();
    void ShowUsers(const ServerPtr& server);
    void Join(const ServerPtr& server, JoinAs role);

    void OfferLocalServer();
    void ReportUnreachable(const ServerPtr& server);
    // Matches by address, ignoring case, and returns null when no such window is showing.
    frmServerListen* ListenWindowOf(const clsServer& server) const;
    // Matches the very same server object, and returns null when no such window is showing.
    frmUsers* UsersWindowOf(const clsServer& server) const;
    void ShowText(const ServerPtr& server, const QString& text);
    void ShowLinkError(const ServerPtr& server, int error, const QString& description);
    void ReportRefusal(const ServerPtr& server, const QString& text);

    modGlobals& m_globals;
    ServerDirectory& m_directory;
    QMainWindow& m_owner;
    GameLauncher m_launcher;
    ServerPickup m_pickup;
    QMenu* mnuServer;
    ServerPanel* picServers;
    // Becomes null by itself when the closed dialog is deleted, which lets the next request create
    // a new one.
    QPointer<frmServerStart> m_startDialog;
    QPointer<frmConnect> m_manageDialog;
};

} // namespace chat
