#include "chat/ui/frmMDIMain.h"

#include "chat/foundation/modGlobals.h"
#include "chat/foundation/ui/ApplyTheme.h"
#include "chat/foundation/ui/Forms.h"
#include "chat/foundation/ui/frmAbout.h"
#include "chat/ui/Backdrop.h"
#include "chat/ui/CustomScriptsMenu.h"
#include "chat/ui/WindowMenu.h"
#include "platform/Units.h"

#include <QCloseEvent>
#include <QMenuBar>

using namespace std::chrono_literals;

namespace chat {
namespace {

constexpr QSize kSmallestSize(7470 / kTwipsPerPixel, 4710 / kTwipsPerPixel);
constexpr QSize kFirstSize(960, 660);
constexpr auto kBlinkInterval = 1s;

} // namespace

frmMDIMain::frmMDIMain(modGlobals& globals)
    : m_globals(globals)
    , m_area(new Backdrop(NormalIcon(globals.Folder)))
    , mnuWindow(new WindowMenu(*m_area, this))
    , m_dialogs(globals, this)
    , m_client(globals)
    , m_ircWindows(m_client, *m_area)
    , m_directory(globals)
    , m_serverWindows(globals, m_directory, *this)
    , m_normalIcon(NormalIcon(globals.Folder))
    , m_blinkIcon(BlinkIcon(globals.Folder))
{
    setObjectName("frmMDIMain");
    setWindowTitle("Tavrune Chat");
    setWindowIcon(m_normalIcon);
    setMinimumSize(kSmallestSize);
    resize(kFirstSize);
    setCentralWidget(m_area);
    // The default menu would list the server panel, which has no title.
    setContextMenuPolicy(Qt::NoContextMenu);
    BuildMenus();
    ConnectIrcClient();
    ConnectDirectory();

    connect(&m_dialogs, &SettingsDialogs::IdentitySaved, this, &frmMDIMain::OnIdentitySaved);
    connect(&m_dialogs, &SettingsDialogs::ExitRequested, this, &QWidget::close, Qt::QueuedConnection);
    connect(&m_dialogs, &SettingsDialogs::ThemeEditorClosed, this, [this] { ApplyTheme(*this, m_globals.Theme); });
    m_blinkTimer.callOnTimeout(this, &frmMDIMain::AlternateIcon);
    m_blinkTimer.start(kBlinkInterval);

    ApplyTheme(*this, globals.Theme);
    RestoreFormPosition(*this, globals);
}

void frmMDIMain::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange || (event->type() == QEvent::ActivationChange && isActiveWindow()))
        StopBlinking();
}

void frmMDIMain::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    StopBlinking();
}

void frmMDIMain::closeEvent(QCloseEvent* event)
{
    event->accept();
    // The server closes the connection after our QUIT; the client gives up on it before long. It goes before the
    // windows close, which would otherwise say goodbye to their channels one by one.
    m_ending = m_client.Quit();
    CloseOtherWindows();
    SaveFormPosition(*this, m_globals);
    if (!m_ending)
        End();
}

void frmMDIMain::BuildMenus()
{
    QMenu* mnuFile = menuBar()->addMenu("&File");
    mnuFile->setObjectName("mnuFile");
    FileConnect = mnuFile->addAction("&Connect", &m_client, &IrcClient::FileConnect_Click);
    FileConnect->setObjectName("FileConnect");
    mnuFile->addAction("&Setup", &m_dialogs, &SettingsDialogs::ShowSetup)->setObjectName("FileSetup");
    mnuFile->addAction("&Theme", this, [this] { m_dialogs.ShowTheme(true); })->setObjectName("mnuFileTheme");
    mnuFile->addSeparator()->setObjectName("dash");
    mnuFile->addAction("E&xit", this, &QWidget::close)->setObjectName("FileExit");

    menuBar()->addMenu(m_serverWindows.Menu());
    menuBar()->addMenu(new CustomScriptsMenu(this));
    menuBar()->addMenu(mnuWindow);

    QMenu* mnuHelp = menuBar()->addMenu("&Help");
    mnuHelp->setObjectName("mnuHelp");
    mnuHelp->addAction("&About", this, [this] { frmAbout(m_globals, this).exec(); })->setObjectName("HelpAbout");
}

void frmMDIMain::ConnectIrcClient()
{
    connect(&m_client, &IrcClient::CaptionChanged, FileConnect, &QAction::setText);
    connect(&m_client, &IrcClient::Mentioned, this, &frmMDIMain::OnMentioned);
    connect(&m_client, &IrcClient::Closed, this, &frmMDIMain::OnIrcClosed);
}

void frmMDIMain::ConnectDirectory()
{
    const auto learn = [this](int index) {
        m_directory.UpdateServerItem(m_globals.GameServers.At(index));
        if (m_globals.Settings.AutoShowServerList)
            m_serverWindows.ShowServerPanel(true);
    };
    connect(&m_client, &IrcClient::ServerLearned, this, learn);
    connect(&m_client, &IrcClient::ConnectServer, this, [this, learn](int index) {
        learn(index);
        m_directory.Connect(m_globals.GameServers.At(index));
    });
    connect(&m_serverWindows, &ServerWindows::PublicServersWanted, &m_client, &IrcClient::AskForServers);
    connect(&m_serverWindows, &ServerWindows::FirstNoticeChosen, &m_client, &IrcClient::SetFirstNotice);
    connect(&m_serverWindows, &ServerWindows::PanelToggled, mnuWindow, &WindowMenu::FitChildren, Qt::QueuedConnection);
}

void frmMDIMain::OnIdentitySaved()
{
    m_nicknameWaits = m_client.IsConnected();
    if (m_nicknameWaits)
        return;
    m_globals.Settings.PlayerName = StoredPlayerName(m_globals.Store);
    m_client.FileConnect_Click();
}

void frmMDIMain::OnIrcClosed()
{
    if (std::exchange(m_nicknameWaits, false))
        m_globals.Settings.PlayerName = StoredPlayerName(m_globals.Store);
    if (std::exchange(m_ending, false))
        End();
}

void frmMDIMain::OnMentioned()
{
    if (isMinimized() || !isActiveWindow())
        Blink = true;
}

void frmMDIMain::AlternateIcon()
{
    if (!Blink)
        return;
    m_blinkState = !m_blinkState;
    setWindowIcon(m_blinkState ? m_normalIcon : m_blinkIcon);
}

void frmMDIMain::StopBlinking()
{
    if (!isMinimized() && std::exchange(Blink, false))
        setWindowIcon(m_normalIcon);
}

void frmMDIMain::CloseOtherWindows()
{
    m_area->closeAllSubWindows();
    for (QWidget* child : findChildren<QWidget*>()) {
        if (child->isWindow() && child->isVisible())
            child->close();
    }
}

void frmMDIMain::End()
{
    WriteIgnoreList(m_globals.Folder, m_globals.IgnoreList);
    m_globals.Store.Sync();
    emit Ended();
}

} // namespace chat
