/*
 * Keeps a table row for each server that the directory reports as changed, and shows that table
 * through a column tree and an icon list, stacked so that one is in view. ServerChanged leads to
 * UpdateServerItem, which finds or inserts the row and rewrites its cells, while ServerRemoved
 * takes the row away. Rows are ordered by address, so each carries its server's index in
 * `GameServers` as item data, and the way back from a row to its server goes through
 * ServerIndexAt. The views share one selection model, whose changes are passed on to
 * `GameServers`.
 */
#include "chat/servers/ui/ServerPanel.h"

#include "chat/foundation/modGlobals.h"
#include "chat/servers/ServerDirectory.h"
#include "common/ui/Controls.h"

#include <QListView>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTreeView>

namespace chat {
namespace {

constexpr int kServerIndexRole = Qt::UserRole;
constexpr int kWideColumn = 160;
// Seven tenths of the wide column: 160 * 7 / 10 = 112 pixels. Multiplying first keeps the integer
// division exact.
constexpr int kNarrowColumn = kWideColumn * 7 / 10;
constexpr QSize kLargeIcon(32, 32);
constexpr QSize kIconCell(150, 60);

constexpr std::pair<const char*, int> kColumns[] = {
    {"Server Name", kWideColumn},  {"Server Port", kWideColumn},  {"Players", kNarrowColumn},
    {"Spectators", kNarrowColumn}, {"Server State", kWideColumn},
};

QString StateText(ServerState state)
{
    // Indexed by the value of ServerState, so the texts must stay in the order of its enumerators,
    // and a new state needs a text here.
    static constexpr std::array kTexts = {
        "Public Server:",         "Connected",
        "Disconnected",           "Admin Already Connected",
        "Admin Password Refused", "Administration Switched Off",
    };
    return kTexts[static_cast<size_t>(state)];
}

} // namespace

ServerPanel::ServerPanel(modGlobals& globals, const ServerDirectory& directory, QWidget* parent)
    : QDockWidget(parent)
    , m_globals(globals)
    , m_directory(directory)
    , m_rows(new QStandardItemModel(this))
    , m_views(new QStackedWidget)
    , lvServers(Named<QTreeView>("lvServers"))
    , lvServerIcons(Named<QListView>("lvServerIcons"))
    , m_upIcon(globals.Folder.File("Images/ServerUp.svg"))
    , m_downIcon(globals.Folder.File("Images/ServerDown.svg"))
{
    setObjectName("picServers");
    setFeatures(NoDockWidgetFeatures);
    // An empty widget takes the place of the title bar, so the dock shows none.
    setTitleBarWidget(new QWidget);
    setWidget(m_views);
    SetUpColumns();
    SetUpIcons();
    ApplyView();

    // One connection serves both views, because they share this selection model. An emptied
    // selection yields an invalid index, which ServerIndexAt turns into kNone.
    connect(lvServers->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        m_globals.GameServers.Select(ServerIndexAt(lvServers->selectionModel()->selectedIndexes().value(0)));
    });
    connect(&directory, &ServerDirectory::ServerChanged, this, &ServerPanel::UpdateServerItem);
    connect(&directory, &ServerDirectory::ServerRemoved, this,
            [this](const ServerPtr& server) { m_rows->removeRow(RowOf(server)); });
}

void ServerPanel::ApplyView()
{
    m_views->setCurrentWidget(m_globals.Settings.ListViewIcon ? static_cast<QWidget*>(lvServerIcons) : lvServers);
}

void ServerPanel::SetUpColumns()
{
    AddView(lvServers);
    lvServers->setRootIsDecorated(false);
    for (int column = 0; column < std::ssize(kColumns); ++column) {
        // Setting the header item also creates the column in the model, so it must come before the
        // width, which has no effect on a column that does not exist.
        m_rows->setHorizontalHeaderItem(column, new QStandardItem(kColumns[column].first));
        lvServers->setColumnWidth(column, kColumns[column].second);
    }
}

void ServerPanel::SetUpIcons()
{
    AddView(lvServerIcons);
    // A view accepts only a selection model that works on its own model, so this must follow
    // AddView for both views. It keeps the selection when the user switches between them.
    lvServerIcons->setSelectionModel(lvServers->selectionModel());
    lvServerIcons->setViewMode(QListView::IconMode);
    lvServerIcons->setMovement(QListView::Static);
    lvServerIcons->setResizeMode(QListView::Adjust);
    lvServerIcons->setIconSize(kLargeIcon);
    lvServerIcons->setGridSize(kIconCell);
}

void ServerPanel::AddView(QAbstractItemView* view)
{
    view->setModel(m_rows);
    view->setAccessibleName("Game servers");
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    m_views->addWidget(view);

    connect(view, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& item) { emit Activated(m_globals.GameServers.At(ServerIndexAt(item))); });
    connect(view, &QWidget::customContextMenuRequested, this, [this, view](const QPoint& position) {
        // The menu is for the selected server, and without a selection none is requested. The
        // position is relative to the viewport, hence the mapping through it.
        if (const ServerPtr server = m_globals.GameServers.Selected())
            emit MenuRequested(server, view->viewport()->mapToGlobal(position));
    });
}

void ServerPanel::UpdateServerItem(const ServerPtr& server)
{
    int row = RowOf(server);
    if (row < 0)
        row = InsertRow(*server);

    const ServerState state = m_directory.StateOf(*server);
    const QStringList cells = {server->Address(), server->Port, QString::number(server->RPCount),
                               QString::number(server->RSCount), StateText(state)};
    for (int column = 0; column < cells.size(); ++column)
        m_rows->setData(m_rows->index(row, column), cells[column]);
    // Public and connected servers get the "up" icon; the other states, such as a refused
    // password, get the "down" icon.
    m_rows->item(row)->setIcon(state == ServerState::Public || state == ServerState::Connected ? m_upIcon : m_downIcon);
}

int ServerPanel::InsertRow(const clsServer& server)
{
    const QString address = server.Address();
    int row = 0;
    while (row < m_rows->rowCount() && m_rows->item(row)->text().compare(address, Qt::CaseInsensitive) < 0)
        ++row;

    auto* item = new QStandardItem(address);
    // Only the item in column 0 carries the index, which is why ServerIndexAt goes to that column
    // whichever cell it is given.
    item->setData(m_globals.GameServers.Find(server.IpAddress, server.Port), kServerIndexRole);
    m_rows->insertRow(row, item);
    return row;
}

int ServerPanel::RowOf(const ServerPtr& server) const
{
    for (int row = 0; row < m_rows->rowCount(); ++row) {
        if (m_globals.GameServers.At(ServerIndexAt(m_rows->index(row, 0))) == server)
            return row;
    }
    return -1;
}

int ServerPanel::ServerIndexAt(const QModelIndex& item) const
{
    return item.isValid() ? item.siblingAtColumn(0).data(kServerIndexRole).toInt() : GameServerList::kNone;
}

} // namespace chat
