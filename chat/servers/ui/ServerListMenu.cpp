/*
 * Offers the commands for one server of the list in a context menu. The items are made once, each
 * with the kinds of server it suits stored in its data; PopUp then takes the server and shows the
 * items that fit it. A chosen item acts on that stored server, through ServerDirectory, by a
 * signal to the owner or on the record itself, so PopUp has to come before any item is triggered.
 */
#include "chat/servers/ui/ServerListMenu.h"

#include "chat/foundation/modGlobals.h"
#include "chat/servers/ServerDirectory.h"
#include "common/ui/Prompts.h"

namespace chat {

ServerListMenu::ServerListMenu(modGlobals& globals, ServerDirectory& directory, QWidget* parent)
    : QMenu("ServerList", parent)
    , m_globals(globals)
    , m_directory(directory)
{
    setObjectName("mnuServerList");
    // The order of these calls is the order of the items on screen.
    AddLinkItems();
    Add("mnusep", Any);
    Add("mnuServerListJoinPlayer", Any, "Join as Player", [this] { emit JoinRequested(m_server, JoinAs::Player); });
    Add("mnuServerListJoinSpec", Any, "Join as Spectator", [this] { emit JoinRequested(m_server, JoinAs::Spectator); });
    Add("mnusep3", LoggedIn);
    Add("mnuServerListRestart", LoggedIn, "Restart", Sender(AdminWord::Restart));
    Add("mnuServerListDown", LoggedIn, "Down", Sender(AdminWord::Down));
    Add("mnusep4", LoggedIn);
    AddTableItems();
    Add("Mnusep1", Any);
    mnuServerListViewswitch = Add("mnuServerListViewswitch", Any, "Icon View", [this] { SwitchView(); });

    // The three pointers are set by AddLinkItems, AddTableItems and the line above, so this has to
    // come after them.
    for (QAction* item : {mnuServerListAdvertise, mnuServerListListen, mnuServerListViewswitch})
        item->setCheckable(true);
}

void ServerListMenu::PopUp(const ServerPtr& server, const QPoint& position)
{
    m_server = server;
    const Kinds managedKind = server->Connected ? LoggedIn : LoggedOut;
    // A server without a link counts as Learned, whatever its other state. An item shows when its
    // bits include the kind: Remove, with LoggedOut and Learned, is hidden once the server is
    // logged in.
    const Kinds kind = server->HasLink() ? managedKind : Learned;
    for (QAction* item : actions())
        item->setVisible(item->data().toInt() & kind);
    // The ticks belong to the server and are loaded at each opening. Setting them does not trigger
    // the items, so nothing is switched by it.
    mnuServerListAdvertise->setChecked(server->Advertise);
    mnuServerListListen->setChecked(server->Listen);
    mnuServerListViewswitch->setChecked(m_globals.Settings.ListViewIcon);
    popup(position);
}

void ServerListMenu::AddLinkItems()
{
    Add("mnuServerListReconnect", LoggedOut, "Reconnect", [this] { m_directory.Connect(m_server); });
    Add("mnuServerListRemove", LoggedOut | Learned, "Remove", [this] { m_directory.Remove(m_server); });
    Add("mnuServerListDisconnect", LoggedIn, "Disconnect", Sender(AdminWord::Disconnect));
    // Nothing is sent here: ServerDirectory::Tick sees the count on its next pass, within about
    // five seconds, and keeps it while a login is in progress.
    Add("mnuServerListRefresh", Managed, "Refresh", [this] { m_server->Update = 1; });
    mnuServerListAdvertise =
        Add("mnuServerListAdvertise", Managed, "Advertise", [this] { m_server->Advertise = !m_server->Advertise; });
}

void ServerListMenu::AddTableItems()
{
    Add("mnuServerListUsers", Managed, "View Users / Bans", [this] { emit UsersRequested(m_server); });
    Add("mnuServerListSetPassword", Managed, "Set Password", [this] { SetPassword(); });
    mnuServerListListen =
        Add("mnuServerListListen", Managed, "Listen To Chat", [this] { m_server->Listen = !m_server->Listen; });
    Add("mnuServerListSaveGame", Managed, "Save Game", [this] { SendWithGameName(AdminWord::Save, "Save game:"); });
    Add("mnuServerListLoadGame", Managed, "Load Game", [this] { SendWithGameName(AdminWord::Load, "Load game:"); });
}

QAction* ServerListMenu::Add(const QString& name, int kinds, const QString& caption, std::function<void()> act)
{
    // An item without an action becomes a separator. It carries kinds too, so it disappears along
    // with its group.
    QAction* item = act ? addAction(caption, this, std::move(act)) : addSeparator();
    item->setObjectName(name);
    item->setData(kinds);
    return item;
}

std::function<void()> ServerListMenu::Sender(AdminWord word)
{
    // The server is read when the item is chosen; while the menu is being built there is none yet.
    return [this, word] { m_directory.SendServerCommand(*m_server, word); };
}

void ServerListMenu::SetPassword()
{
    const std::optional<QString> password = AskText(
        parentWidget(), {.Text = "Enter New Server Password:", .Title = "New Server Password:", .Secret = true});
    // No answer changes nothing, whereas an empty password is a valid answer: it marks the server
    // as having none and is sent as an empty argument.
    if (!password)
        return;
    m_server->Password = *password;
    m_server->PServer = password->isEmpty();
    m_directory.SendServerCommand(*m_server, AdminWord::SetPassword, password);
}

void ServerListMenu::SendWithGameName(AdminWord word, const QString& prompt)
{
    // An empty name sends the command without an argument, which Save and Load allow; a prompt
    // without an answer sends nothing.
    if (const std::optional<QString> name = AskText(parentWidget(), {prompt, "Save Game"}))
        m_directory.SendServerCommand(*m_server, word, name->isEmpty() ? std::nullopt : name);
}

void ServerListMenu::SwitchView()
{
    // The setting is changed and stored before the signal, so a receiver already reads the new
    // view.
    m_globals.Settings.ListViewIcon = !m_globals.Settings.ListViewIcon;
    m_globals.ChatKey().SetBoolean("ListViewIcon", m_globals.Settings.ListViewIcon);
    emit ViewChanged();
}

} // namespace chat
