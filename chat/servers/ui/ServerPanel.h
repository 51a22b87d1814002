#pragma once

#include "chat/foundation/GameServerList.h"

#include <QDockWidget>
#include <QIcon>

class QAbstractItemView;
class QListView;
class QStackedWidget;
class QStandardItemModel;
class QTreeView;

namespace chat {

class ServerDirectory;
struct modGlobals;

/// Lists the known game servers, in columns or as icons, and keeps `GameServers` told which is selected.
class ServerPanel : public QDockWidget {
    Q_OBJECT

public:
    ServerPanel(modGlobals& globals, const ServerDirectory& directory, QWidget* parent);

    /// Takes up the setting `ListViewIcon`.
    void ApplyView();

signals:
    void Activated(const chat::ServerPtr& server);
    void MenuRequested(const chat::ServerPtr& server, const QPoint& globalPosition);

private:
    void SetUpColumns();
    void SetUpIcons();
    void AddView(QAbstractItemView* view);
    void UpdateServerItem(const ServerPtr& server);
    /// Keeps the rows in the order of their addresses.
    int InsertRow(const clsServer& server);
    /// -1 when the server has none.
    int RowOf(const ServerPtr& server) const;
    int ServerIndexAt(const QModelIndex& item) const;

    modGlobals& m_globals;
    const ServerDirectory& m_directory;
    QStandardItemModel* m_rows;
    QStackedWidget* m_views;
    QTreeView* lvServers;
    QListView* lvServerIcons;
    QIcon m_upIcon;
    QIcon m_downIcon;
};

} // namespace chat
