#include "chat/ui/frmMDIMain.h"

#include "chat/foundation/modGlobals.h"
#include "chat/foundation/ui/ApplyTheme.h"
#include "chat/foundation/ui/Forms.h"
#include "chat/foundation/ui/frmAbout.h"
#include "chat/ui/CustomScriptsMenu.h"
#include "chat/ui/WindowMenu.h"
#include "platform/Units.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMenuBar>

using namespace std::chrono_literals;

namespace chat {
namespace {

constexpr QSize kSmallestSize(7470 / kTwipsPerPixel, 4710 / kTwipsPerPixel);
constexpr QSize kFirstSize(960, 660);
constexpr QColor kBackdrop(0xC9, 0xD3, 0xDF);
constexpr auto kBlinkInterval = 1s;

} // namespace

frmMDIMain::frmMDIMain(modGlobals& globals)
    : m_globals(globals)
    , m_area(new QMdiArea)
    , mnuWindow(new WindowMenu(*m_area, this))
    , m_dialogs(globals, this)
{
    setObjectName("frmMDIMain");
    setWindowTitle("Tavrune Chat");
    setWindowIcon(NormalIcon(globals.Folder));
    setMinimumSize(kSmallestSize);
    resize(kFirstSize);
    m_area->setBackground(kBackdrop);
    setCentralWidget(m_area);
    BuildMenus();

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
    CloseOtherWindows();
    SaveFormPosition(*this, m_globals);
    End();
}

void frmMDIMain::BuildMenus()
{
    QMenu* mnuFile = menuBar()->addMenu("&File");
    mnuFile->setObjectName("mnuFile");
    FileConnect = mnuFile->addAction("&Connect");
    FileConnect->setObjectName("FileConnect");
    mnuFile->addAction("&Setup", &m_dialogs, &SettingsDialogs::ShowSetup)->setObjectName("FileSetup");
    mnuFile->addAction("&Theme", this, [this] { m_dialogs.ShowTheme(true); })->setObjectName("mnuFileTheme");
    mnuFile->addSeparator()->setObjectName("dash");
    mnuFile->addAction("E&xit", this, &QWidget::close)->setObjectName("FileExit");

    menuBar()->addMenu(new CustomScriptsMenu(this));
    menuBar()->addMenu(mnuWindow);

    QMenu* mnuHelp = menuBar()->addMenu("&Help");
    mnuHelp->setObjectName("mnuHelp");
    mnuHelp->addAction("&About", this, [this] { frmAbout(m_globals, this).exec(); })->setObjectName("HelpAbout");
}

void frmMDIMain::OnIdentitySaved()
{
    m_globals.Settings.PlayerName = StoredPlayerName(m_globals.Store);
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
    m_showsBlinkIcon = !m_showsBlinkIcon;
    setWindowIcon(m_showsBlinkIcon ? BlinkIcon(m_globals.Folder) : NormalIcon(m_globals.Folder));
}

void frmMDIMain::StopBlinking()
{
    if (isMinimized())
        return;
    Blink = false;
    if (std::exchange(m_showsBlinkIcon, false))
        setWindowIcon(NormalIcon(m_globals.Folder));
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
