/*
 * Builds the table window and runs it from start to shutdown. The constructor lays out the panel
 * and play area, connects the parts, applies the look, opens the log and reports the catalogue
 * size; Start then measures the play area and sets the game going. Chat lines go out as commands
 * or session records, while changes of theme or connection come in as signals that update the look
 * or the caption. Closing shuts the game down, saves the settings and may start the program again.
 */
#include "game/table/ui/frmMain.h"

#include "common/RotatingLog.h"
#include "common/Security.h"
#include "common/ui/FormPosition.h"
#include "game/Game.h"
#include "game/foundation/Startup.h"
#include "game/foundation/ui/Theming.h"
#include "game/table/ui/commands/TableControls.h"
#include "game/table/ui/panel/BigCardView.h"
#include "game/table/ui/panel/ChatInput.h"
#include "platform/Shell.h"
#include "platform/Units.h"

#include <QBoxLayout>
#include <QDateTime>
#include <QFile>
#include <QLabel>

namespace game {

namespace {

constexpr int kCatalogueSizeText = 9008;
constexpr int kServingText = 9010;
constexpr int kConnectedText = 11001;
constexpr int kVerifiedText = 11002;
constexpr int kPlayAreaName = 21507;

QString Now()
{
    return GeneralDateText(QDateTime::currentDateTime());
}

} // namespace

// Later members take earlier ones: the scene takes the art, the pointer takes the scene and view,
// and the viewer takes the pointer's dragging. The controls come last, since they ask this window
// for parts that must exist by then.
frmMain::frmMain(Game& game)
    : m_game(game)
    , m_startup(game.Startup)
    , m_art(m_startup, game.Table, m_startup.Pictures)
    , m_scene(m_startup, game.Table, m_art)
    , picLeft(m_startup, game.Table, m_art)
    , imgBackground(m_scene, m_startup.Screen.ScreenScale)
    , m_pointer(m_startup, game.Table, game.Session, m_scene, imgBackground, *picLeft.imgCard)
    , m_viewer(m_startup, game.Table, game.Session, m_pointer.Dragging(), this)
    , m_modes(*this, m_startup, game.Table)
    , m_controls(std::make_unique<TableControls>(game, *this))
{
    setObjectName("frmMain");
    LayOut();
    Wire();
    ApplyLook();
    m_startup.LoadTokens();
    OpenLog();
    Windows().Database.Start();
    ShowCardsDecks();
}

// Defined here, where TableControls is a complete type, as the unique_ptr needs in order to delete
// it.
frmMain::~frmMain() = default;

TableWindows& frmMain::Windows()
{
    return m_controls->Windows();
}

void frmMain::LayOut()
{
    picLeft.setObjectName("picLeft");
    imgBackground.setObjectName("imgBackground");
    imgBackground.setAccessibleName(m_startup.GetLangText(kPlayAreaName));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(&picLeft);
    layout->addWidget(&imgBackground, 1);
    picLeft.txtChat1->setFocus();
}

void frmMain::Wire()
{
    connect(picLeft.txtChat1, &ChatInput::LineEntered, this, &frmMain::SendChat);
    connect(&m_pointer, &TablePointer::ViewerRequested, &m_viewer, &dlgLibrary::ViewZoneCards);
    connect(&m_viewer, &dlgLibrary::CardSelected, this, [this](int cardId) { picLeft.imgCard->ShowBigCard(cardId); });
    connect(&m_modes, &WindowModes::CaptionChanged, picLeft.txtStatus, &QLabel::setText);
    connect(&m_startup.Theme, &Modthemes::Changed, this, &frmMain::ApplyLook);
    connect(&m_game.Session, &Session::ConnectionChanged, this, &frmMain::ShowConnection);
    // Queued: the record that asks for it is still being handled.
    connect(&m_game.Commands, &ServerCommands::ExitRequested, this, &QWidget::close, Qt::QueuedConnection);
}

void frmMain::Start()
{
    // Measured and stored before the game starts, so that the play area has its size when the
    // local user is seated.
    const QSize inside = m_modes.MeasurePlayArea();
    m_game.Table.MyPlayAreaWidth = PixelsToTwips(inside.width());
    m_game.Table.MyPlayAreaHeight = PixelsToTwips(inside.height());

    const bool minimized = m_startup.Options.StartAtLoad && m_startup.Options.StartMinimized;
    m_game.Start();
    m_modes.Start(minimized);
}

void frmMain::OpenLog()
{
    m_startup.Log.OpenLogFile();
    m_startup.WriteLog(m_startup.Folder.Path() + "/" + kGameProgram + " " + Startup::GetVersionString());
    m_startup.WriteLog("Program Starts: " + Now());
    m_startup.WriteLog(
        QString("Resolution: %1x%2").arg(m_startup.Screen.ScreenWidth).arg(m_startup.Screen.ScreenHeight));
    m_startup.WriteLog(QString("TwipsPerPixel: %1x%1").arg(kTwipsPerPixel));
    // No handshake can succeed without it.
    if (MD5String(u"abc") != "900150983cd24fb0d6963f7d28e17f72")
        m_startup.WriteLog("MD5 not working");
}

void frmMain::ShowCardsDecks()
{
    const auto count = [this](const QString& table) {
        return m_startup.Db.DbLookup("SELECT Count(*) FROM " + table).toInt();
    };
    m_startup.History.AddText(m_startup.GetLangText(kCatalogueSizeText, count("tblCards"), count("tblDecks")));
}

void frmMain::ApplyOptions()
{
    m_art.LookAgain();
    m_scene.Refresh();
}

void frmMain::ApplyLook()
{
    // The plain look comes first, so that it is what remains when themes are off. Buttons and
    // background are loaded once the theme has been applied.
    picLeft.UsePlainLook();
    if (m_startup.Theme.UseThemes)
        ApplyTheme(*this, m_startup);
    picLeft.LoadButtons();
    LoadBackground();
}

void frmMain::LoadBackground()
{
    // A reference, so a background whose file is gone is cleared in the theme itself and not just
    // here.
    QString& path = m_startup.Theme.Background;
    if (!QFile::exists(ResolvePath(path)))
        path.clear();
    imgBackground.SetBackground(path.isEmpty() ? QImage() : QImage(ResolvePath(path)));
}

// Serving is looked at before connected, so a host sees its listening address; with neither, the
// text is empty.
void frmMain::ShowConnection()
{
    const Session& session = m_game.Session;
    QString text;
    if (session.Serving())
        text = m_startup.GetLangText(kServingText, session.ListeningAddress());
    else if (session.Connected())
        text = m_startup.GetLangText(session.ServerVerified() ? kVerifiedText : kConnectedText);
    m_modes.SetConnectionText(text);
}

// A leading slash makes the line a command, which is run and not sent as chat. Otherwise Player1
// typing "hi" sends "`Player1: \t,hi", where \t is a tab. Both values go in through one arg call,
// so a %2 within the name stays as it is.
void frmMain::SendChat(const QString& line)
{
    if (line.startsWith(u'/'))
        return m_game.Commands.ExecuteServerCommand(line);

    // A pasted tab would start a segment of its own.
    const QString text = QString("`%1: \t,%2").arg(m_startup.GetLocalName(), QString(line).replace(u'\t', u' '));
    const Participant* speaker = m_startup.LocalParticipant();
    m_game.Session.Execute(
        Record("H").Add("T", text).Add("COLOR", speaker ? speaker->Color : m_startup.Options.PlayerColor));
}

void frmMain::closeEvent(QCloseEvent*)
{
    // The first close sets the flag and does the work; a later one returns at once, so Closed is
    // emitted once.
    if (std::exchange(m_closed, true))
        return;
    m_game.ShutDown();
    m_modes.TrayIcon.Hide();
    if (!isMinimized())
        m_startup.Settings.SetText("Position", FormPositionText(*this));
    m_startup.WriteLog("Program Closes: " + Now());
    m_startup.Settings.Sync();

    // Comes after the settings are synced, so the new process can read what this one saved. A
    // failed start is logged, and the close goes on.
    if (std::exchange(m_startup.RestartOnExit, false)) {
        const Expected<qint64> started =
            StartProgramInGroup(m_startup.Folder.File(kGameProgram), m_startup.CommandLine);
        if (!started)
            m_startup.WriteLog(started.Error());
    }
    emit Closed();
}

} // namespace game
