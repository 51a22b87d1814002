/*
 * Shows the players, spectators and banned addresses of one server and lets the user kick, ban and
 * unban. The lists are refilled as a whole whenever the directory reports a change to this server;
 * commands go to the directory and do not touch the lists themselves. PopUp copies the selected
 * row into m_menuRow, from which the menu actions take their target. The window closes when its
 * server is removed, or when the focus moves from it to an unrelated window of the program.
 */
#include "chat/servers/ui/frmUsers.h"

#include "chat/foundation/modGlobals.h"
#include "chat/foundation/ui/ApplyTheme.h"
#include "chat/foundation/ui/Forms.h"
#include "chat/servers/ServerDirectory.h"
#include "common/HistoryMarkers.h"
#include "common/ui/Controls.h"
#include "common/ui/Prompts.h"
#include "platform/Numbers.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>
#include <QWindow>

namespace chat {
namespace {

// These number both the columns of the user lists and the entries of m_menuRow. The third column,
// "Connected", is only displayed and never read back, so it has no name here.
enum UserColumn { Name, IpAddress };

constexpr QSize kFirstSize(580, 400);

const QStringList kUserColumns = {"Name", "IP Address", "Connected"};

QTreeWidget* List(const QString& name, const QStringList& columns)
{
    auto* list = Named<QTreeWidget>(name);
    list->setHeaderLabels(columns);
    list->header()->setSectionResizeMode(QHeaderView::Stretch);
    list->setRootIsDecorated(false);
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    return list;
}

QLabel* LabelOf(QTreeWidget* list, const QString& name, const QString& caption)
{
    auto* label = Named<QLabel>(name, caption);
    label->setBuddy(list);
    return label;
}

void Fill(QTreeWidget& list, const QList<clsPlayer>& users)
{
    list.clear();
    for (const clsPlayer& user : users)
        list.addTopLevelItem(new QTreeWidgetItem({user.Name, user.IpAddress, BooleanText(user.Connected)}));
}

} // namespace

frmUsers::frmUsers(modGlobals& globals, ServerDirectory& directory, ServerPtr server, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_globals(globals)
    , m_directory(directory)
    , m_server(std::move(server))
    , lvPlayers(List("lvPlayers", kUserColumns))
    , lvSpectators(List("lvSpectators", kUserColumns))
    , lvBans(List("lvBans", {"Banned IPs"}))
    , lblBanRefused(Named<QLabel>("lblBanRefused"))
    , mnuUsers(Named<QMenu>("mnuUsers", "Users", this))
    , mnuBans(Named<QMenu>("mnuBans", "Bans", this))
{
    setObjectName("frmUsers");
    setWindowTitle("Users / Bans For Server " + m_server->Address());
    BuildLayout();
    BuildMenus();
    ApplyTheme(*this, globals.Theme);
    resize(kFirstSize);
    RestoreFormPosition(*this, globals);
    // Shows what is already known about the server; later changes arrive through ServerChanged.
    Refill();

    connect(&directory, &ServerDirectory::ServerChanged, this, [this](const ServerPtr& changed) {
        if (changed == m_server)
            Refill();
    });
    connect(&directory, &ServerDirectory::ServerRemoved, this, [this](const ServerPtr& removed) {
        if (removed == m_server)
            close();
    });
    // The text is split as a history line and reduced to plain text, since a label cannot show the
    // colour marks.
    connect(&directory, &ServerDirectory::BanRefused, this, [this](const ServerPtr& server, const QString& text) {
        if (server == m_server)
            lblBanRefused->setText(PlainText(SplitHistoryLine(text, true).Segments));
    });
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &frmUsers::OnFocusWindowChanged);
}

void frmUsers::closeEvent(QCloseEvent* event)
{
    // Reset first, so that the focus change caused by closing does not make OnFocusWindowChanged
    // close the window again.
    m_wasActive = false;
    SaveFormPosition(*this, m_globals);
    QWidget::closeEvent(event);
}

void frmUsers::BuildLayout()
{
    auto* cmdRefresh = Named<QPushButton>("cmdRefresh", "Refresh");
    connect(cmdRefresh, &QPushButton::clicked, this, [this] { m_directory.Refresh(m_server); });
    lvBans->setAccessibleName("Banned IPs");
    // Text from a server is shown literally, even if it looks like markup.
    lblBanRefused->setTextFormat(Qt::PlainText);
    lblBanRefused->setWordWrap(true);

    auto* grid = new QGridLayout(this);
    grid->addWidget(LabelOf(lvPlayers, "lblPlayers", "Players:"), 0, 0);
    grid->addWidget(lvPlayers, 1, 0);
    grid->addWidget(LabelOf(lvSpectators, "lblSpec", "Spectators:"), 2, 0);
    grid->addWidget(lvSpectators, 3, 0);
    // Begins in row 1 of the second column and spans three rows, so the bans stand beside both
    // user lists.
    grid->addWidget(lvBans, 1, 1, 3, 1);
    grid->addWidget(lblBanRefused, 4, 0);
    grid->addWidget(cmdRefresh, 4, 1, Qt::AlignRight);
    // Spare width is shared 5 to 2: of 70 extra pixels the user lists get 50 and the bans 20.
    grid->setColumnStretch(0, 5);
    grid->setColumnStretch(1, 2);
}

void frmUsers::BuildMenus()
{
    // The name is read when the item is clicked, not when the menu is built, so it is that of the
    // row last passed to PopUp.
    mnuUsers->addAction("Kick", this, [this] { Kick(m_menuRow[Name]); })->setObjectName("mnuUsersKick");
    mnuUsers->addAction("Ban && Kick", this, &frmUsers::BanAndKick)->setObjectName("mnuUsersBan");
    mnuBans->addAction("Remove", this, &frmUsers::RemoveBan)->setObjectName("mnuBansRemove");
    for (QTreeWidget* list : {lvPlayers, lvSpectators, lvBans}) {
        connect(list, &QWidget::customContextMenuRequested, this, [this, list](const QPoint& position) {
            PopUp(list == lvBans ? *mnuBans : *mnuUsers, *list, position);
        });
    }
}

void frmUsers::Refill()
{
    Fill(*lvPlayers, m_server->GetPlayers());
    Fill(*lvSpectators, m_server->GetSpectators());
    lvBans->clear();
    for (const QString& address : m_server->GetBannedIPs())
        lvBans->addTopLevelItem(new QTreeWidgetItem(QStringList{address}));
}

void frmUsers::OnFocusWindowChanged(const QWindow* focused)
{
    // A null `focused` means that no window of this program has the focus, as when the user turns
    // to another program; the Users window then stays open. Its own handle is null until the
    // native window exists.
    if (!focused || !windowHandle())
        return;
    // Until the window has once had the focus, changes elsewhere are ignored, so it is not closed
    // while opening. Its own menus and message boxes count as its descendants and do not close it
    // either.
    if (focused == windowHandle())
        m_wasActive = true;
    else if (m_wasActive && !windowHandle()->isAncestorOf(focused))
        close();
}

void frmUsers::PopUp(QMenu& menu, const QTreeWidget& list, const QPoint& position)
{
    const QTreeWidgetItem* row = list.selectedItems().value(0);
    if (!row)
        return;
    // The texts are copied because a Refill while the menu is open deletes the row. In the ban
    // list the address is in column 0, so it lands in the entry `Name` and the second entry is
    // empty.
    m_menuRow = {row->text(Name), row->text(IpAddress)};
    menu.popup(list.viewport()->mapToGlobal(position));
}

void frmUsers::Kick(const QString& name)
{
    m_directory.SendServerCommand(*m_server, AdminWord::Kick, name);
    // Asks for the lists after the kick, so that the answer can show its effect.
    m_directory.RequestLists(*m_server);
}

void frmUsers::BanAndKick()
{
    const Message question{"You are about to ban Ip Address: " + m_menuRow[IpAddress] + "\r\nAre you sure ?",
                           "Warning!", QMessageBox::NoIcon, QMessageBox::Ok | QMessageBox::Cancel};
    // The row is captured by value: m_menuRow may already describe another user by the time the
    // question is answered.
    OpenMessage(this, question, [this, row = m_menuRow](QMessageBox::StandardButton answer) {
        if (answer != QMessageBox::Ok)
            return;
        // Removes an earlier refusal, which could be taken for the answer to this ban.
        lblBanRefused->clear();
        m_directory.ChangeBan(*m_server, AdminWord::BanIP, row[IpAddress], row[Name]);
    });
}

void frmUsers::RemoveBan()
{
    lblBanRefused->clear();
    // The first entry holds the banned address, as the ban list has a single column.
    m_directory.ChangeBan(*m_server, AdminWord::UnbanIP, m_menuRow.first());
}

} // namespace chat
