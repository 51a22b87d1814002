/*
 * Connects the server directory's signals to the panel, menus, dialogs and message boxes, and
 * sends the user's choices back to the launcher, the pickup or the owner of this object. The
 * constructor builds the menu and the hidden panel before it connects the directory, so a signal
 * finds them ready. The start and manage dialogs exist at most once at a time and are tracked by
 * guarded pointers, whereas Users and listening windows are looked up among the main window's
 * children. Text from a server opens a listening window when there is none, but a link error is
 * shown only in one that is already open.
 */
#include "chat/servers/ui/ServerWindows.h"

#include "chat/foundation/Utilities.h"
#include "chat/foundation/modGlobals.h"
#include "chat/foundation/ui/Forms.h"
#include "chat/servers/ServerDirectory.h"
#include "chat/servers/ui/ServerListMenu.h"
#include "chat/servers/ui/ServerPanel.h"
#include "chat/servers/ui/frmConnect.h"
#include "chat/servers/ui/frmServerListen.h"
#include "chat/servers/ui/frmServerStart.h"
#include "chat/servers/ui/frmUsers.h"
#include "common/HistoryMarkers.h"
#include "common/ui/Controls.h"
#include "common/ui/Prompts.h"
#include "platform/Sockets.h"

#include <QMainWindow>

namespace chat {
namespace {

constexpr int kPanelHeight = 120;
/// A history line, which begins with its colour mark.
constexpr int kConnectionFailedText = 9003;

template <typename Window>
Window* DeletedOnClose(Window* window)
{
    // Closing such a window deletes it, which resets the guarded pointers to the dialogs. The
    // deletion waits for the event loop, so a closed window can still be found among its parent's
    // children for a moment.
    window->setAttribute(Qt::WA_DeleteOnClose);
    return window;
}

} // namespace

ServerWindows::ServerWindows(modGlobals& globals, ServerDirectory& directory, QMainWindow& owner)
    : m_globals(globals)
    , m_directory(directory)
    , m_owner(owner)
    , m_launcher(globals)
    , m_pickup(globals, directory)
    , mnuServer(Named<QMenu>("mnuServer", "Server Commands", &owner))
    , picServers(new ServerPanel(globals, directory, &owner))
{
    BuildMenu();
    BuildPanel();
    connect(&m_pickup, &ServerPickup::Offered, this, &ServerWindows::OfferLocalServer);
    connect(&directory, &ServerDirectory::PanelWanted, this, [this] { ShowServerPanel(true); });
    connect(&directory, &ServerDirectory::LocalServerUnreachable, this, &ServerWindows::ReportUnreachable);
    connect(&directory, &ServerDirectory::TextReceived, this, &ServerWindows::ShowText);
    connect(&directory, &ServerDirectory::LinkBroken, this, &ServerWindows::ShowLinkError);
    connect(&directory, &ServerDirectory::SavedGameRefused, this, &ServerWindows::ReportRefusal);
    // A refusal can come seconds after the change, when the Users window that says why may have closed.
    connect(&directory, &ServerDirectory::BanRefused, this, [this](const ServerPtr& server, const QString& text) {
        // An open Users window for this server shows the refusal itself, so a message box appears
        // only without one.
        if (!UsersWindowOf(*server))
            ReportRefusal(server, text);
    });
}

void ServerWindows::ShowServerPanel(bool show)
{
    // Returns when the panel is already as wanted: with `show` true and the panel showing,
    // isHidden() is false and differs from `show`. PanelToggled therefore reports real changes
    // only.
    if (picServers->isHidden() != show)
        return;
    picServers->setVisible(show);
    if (show)
        m_owner.resizeDocks({picServers}, {kPanelHeight}, Qt::Vertical);
    // Comes after setVisible, because the menu item reads the panel's new state to choose its
    // caption.
    emit PanelToggled();
}

void ServerWindows::BuildMenu()
{
    // `act` may be a slot, a signal of this class or a lambda. Given a signal, as for "Get Public
    // Servers", the item simply emits it.
    const auto add = [this](const char* name, const char* caption, auto act) {
        QAction* item = mnuServer->addAction(caption, this, act);
        item->setObjectName(name);
        return item;
    };
    add("mnuServersGetPublic", "Get Public Servers", &ServerWindows::PublicServersWanted);
    add("mnuServerStart", "Start Server/s", &ServerWindows::ShowStartDialog);
    QAction* toggle =
        add("mnuServerShowHideServers", "Show Server Panel", [this] { ShowServerPanel(picServers->isHidden()); });
    add("mnuServerManage", "Manage a server", &ServerWindows::ShowManageDialog);
    add("mnuServerAdvertiseNOW", "Advertise NOW!", [this] { emit FirstNoticeChosen(true); });

    // The caption names what the next click will do. It starts as "Show Server Panel", which fits
    // because BuildPanel hides the panel without emitting PanelToggled.
    connect(this, &ServerWindows::PanelToggled, toggle,
            [this, toggle] { toggle->setText(picServers->isHidden() ? "Show Server Panel" : "Hide Server Panel"); });
}

void ServerWindows::BuildPanel()
{
    m_owner.addDockWidget(Qt::TopDockWidgetArea, picServers);
    picServers->hide();

    auto* menu = new ServerListMenu(m_globals, m_directory, &m_owner);
    connect(picServers, &ServerPanel::MenuRequested, menu, &ServerListMenu::PopUp);
    connect(picServers, &ServerPanel::Activated, this,
            [this](const ServerPtr& server) { Join(server, JoinAs::Player); });
    connect(menu, &ServerListMenu::JoinRequested, this, &ServerWindows::Join);
    connect(menu, &ServerListMenu::UsersRequested, this, &ServerWindows::ShowUsers);
    connect(menu, &ServerListMenu::ViewChanged, picServers, &ServerPanel::ApplyView);
}

void ServerWindows::ShowStartDialog()
{
    // The pointer is null before the first use and again once the closed dialog has been deleted.
    // Otherwise the open dialog is brought up with what the user has typed.
    if (!m_startDialog)
        m_startDialog = DeletedOnClose(new frmServerStart(m_globals, m_launcher, &m_owner));
    BringUp(*m_startDialog);
}

void ServerWindows::ShowManageDialog()
{
    if (!m_manageDialog) {
        m_manageDialog = DeletedOnClose(new frmConnect(m_globals, m_directory, &m_owner));
        // Connected only when the dialog is created; doing it on each call would deliver the
        // choice several times.
        connect(m_manageDialog, &frmConnect::FirstNoticeChosen, this, &ServerWindows::FirstNoticeChosen);
    }
    BringUp(*m_manageDialog);
}

void ServerWindows::ShowUsers(const ServerPtr& server)
{
    BringUp(*DeletedOnClose(new frmUsers(m_globals, m_directory, server, &m_owner)));
}

void ServerWindows::Join(const ServerPtr& server, JoinAs role)
{
    if (const Result joined = m_launcher.Join(server, role); !joined)
        ReportError(&m_owner, joined.Error());
}

void ServerWindows::OfferLocalServer()
{
    const Message question{"A server has started on your computer, would you like to Manage it?", "Server Started",
                           QMessageBox::Question, QMessageBox::Yes | QMessageBox::No};
    // A window of its own rather than a dialog of ours, so that the task bar shows it and a full-screen table, which
    // may well be the one that started the server, cannot cover it.
    QMessageBox* box = OpenMessage(nullptr, question, [self = QPointer(this)](QMessageBox::StandardButton answer) {
        // The box has no parent and can outlive this object, so the answer is passed on only while
        // the object exists.
        if (self)
            self->m_pickup.Answer(answer == QMessageBox::Yes);
    });
    // The mask clears the old window type before Qt::Window is put in, since the type is a value
    // within the flags and not a single bit.
    box->setWindowFlags((box->windowFlags() & ~Qt::WindowType_Mask) | Qt::Window | Qt::WindowStaysOnTopHint);
    // Nothing else would close the parentless box when this object goes. The guarded pointer is
    // already null when `destroyed` is emitted, so this closing cannot reach m_pickup.
    connect(this, &QObject::destroyed, box, &QWidget::close);
    // Changing the flags hides a widget that is showing, so the box has to be brought up after
    // that.
    BringUp(*box);
}

void ServerWindows::ReportUnreachable(const ServerPtr& server)
{
    // The first character is the colour mark, which has no place in a message box. The rest serves
    // both as the title and as the first line.
    const QString title = m_globals.LanguageTexts.GetLangText(kConnectionFailedText).mid(1);
    const QStringList lines = {title, server->Address(), "This is a local server.",
                               "Please check your Router/Firewall Settings"};
    OpenMessage(&m_owner, {lines.join(u'\n'), title, QMessageBox::Warning});
}

void ServerWindows::ReportRefusal(const ServerPtr& server, const QString& text)
{
    // The administrator gave the command, so the answer comes to him, and not only to a window of listening.
    const HistoryLine line = SplitHistoryLine(text, true);
    // A line may refer to a language text instead of spelling it out. If that cannot be resolved,
    // the segments of the line itself are shown. A resolved text is split once more, so that its
    // own marks are not shown.
    const std::optional<QString> resolved =
        line.LanguageMessage ? ResolveLangMessage(m_globals.LanguageTexts, *line.LanguageMessage) : std::nullopt;
    const QString plain = resolved ? PlainText(SplitHistoryLine(*resolved, true).Segments) : PlainText(line.Segments);
    OpenMessage(&m_owner, {plain, server->Address(), QMessageBox::Warning});
}

frmUsers* ServerWindows::UsersWindowOf(const clsServer& server) const
{
    for (frmUsers* window : m_owner.findChildren<frmUsers*>(Qt::FindDirectChildrenOnly)) {
        // Hidden windows are passed over, since one that was closed may still be waiting for its
        // deletion.
        if (!window->isHidden() && window->Server().get() == &server)
            return window;
    }
    return nullptr;
}

frmServerListen* ServerWindows::ListenWindowOf(const clsServer& server) const
{
    for (frmServerListen* window : m_owner.findChildren<frmServerListen*>(Qt::FindDirectChildrenOnly)) {
        // A listening window is known by its title, which ShowText sets to the server's address.
        if (!window->isHidden() && window->windowTitle().compare(server.Address(), Qt::CaseInsensitive) == 0)
            return window;
    }
    return nullptr;
}

void ServerWindows::ShowText(const ServerPtr& server, const QString& text)
{
    frmServerListen* window = ListenWindowOf(*server);
    if (!window) {
        // The address given here becomes the title by which ListenWindowOf finds the window for
        // the next text.
        window = DeletedOnClose(new frmServerListen(m_globals, server->Address(), &m_owner));
        window->show();
        window->raise();
    }
    window->AddText(text, true);
}

void ServerWindows::ShowLinkError(const ServerPtr& server, int error, const QString& description)
{
    if (frmServerListen* window = ListenWindowOf(*server)) {
        // Both lines are added without `playSound`, so they appear grey, unlike what the server
        // says.
        window->AddText("Disconnected...   ");
        window->AddText("Error: " + SocketErrorText(QAbstractSocket::SocketError(error), description));
    }
}

} // namespace chat
