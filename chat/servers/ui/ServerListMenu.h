#pragma once

#include "chat/servers/GameLauncher.h"
#include "chat/servers/ServerCommands.h"

#include <QMenu>

#include <functional>

namespace chat {

class ServerDirectory;

/// The pop-up menu of the server panel. It shows the commands that fit the server over which it opens.
class ServerListMenu : public QMenu {
    Q_OBJECT

public:
    ServerListMenu(modGlobals& globals, ServerDirectory& directory, QWidget* parent);

    void PopUp(const ServerPtr& server, const QPoint& position);

signals:
    void JoinRequested(const chat::ServerPtr& server, chat::JoinAs role);
    void UsersRequested(const chat::ServerPtr& server);
    void ViewChanged();

private:
    /// The kinds of server for which an item is shown.
    enum Kinds { LoggedIn = 1, LoggedOut = 2, Learned = 4, Managed = LoggedIn | LoggedOut, Any = Managed | Learned };

    void AddLinkItems();
    void AddTableItems();
    /// Without `act` it is a separator.
    QAction* Add(const QString& name, int kinds, const QString& caption = {}, std::function<void()> act = {});
    std::function<void()> Sender(AdminWord word);

    void SetPassword();
    void SendWithGameName(AdminWord word, const QString& prompt);
    void SwitchView();

    modGlobals& m_globals;
    ServerDirectory& m_directory;
    ServerPtr m_server;
    QAction* mnuServerListAdvertise = nullptr;
    QAction* mnuServerListListen = nullptr;
    QAction* mnuServerListViewswitch = nullptr;
};

} // namespace chat
