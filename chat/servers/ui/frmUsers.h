#pragma once

#include "chat/foundation/GameServerList.h"

#include <QWidget>

class QLabel;
class QMenu;
class QTreeWidget;

namespace chat {

class ServerDirectory;
struct modGlobals;

/// The players, spectators and bans of a managed server. It closes when another window of the program is used.
class frmUsers : public QWidget {
    Q_OBJECT

public:
    frmUsers(modGlobals& globals, ServerDirectory& directory, ServerPtr server, QWidget* parent);

    const ServerPtr& Server() const { return m_server; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildLayout();
    void BuildMenus();
    void Refill();
    void OnFocusWindowChanged(const QWindow* focused);
    void PopUp(QMenu& menu, const QTreeWidget& list, const QPoint& position);

    void Kick(const QString& name);
    void BanAndKick();
    void RemoveBan();

    modGlobals& m_globals;
    ServerDirectory& m_directory;
    ServerPtr m_server;
    QTreeWidget* lvPlayers;
    QTreeWidget* lvSpectators;
    QTreeWidget* lvBans;
    /// Why the last ban or unban did not take; the server may speak another language than this program.
    QLabel* lblBanRefused;
    QMenu* mnuUsers;
    QMenu* mnuBans;
    /// The cells of the row over which a menu was opened; the lists may be refilled before its item is chosen.
    QStringList m_menuRow;
    bool m_wasActive = false;
};

} // namespace chat
