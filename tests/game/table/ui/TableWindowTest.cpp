/*
 * Drives the main window as a user would, with key presses, menu actions and incoming records, and
 * checks what it shows and what it leaves in settings and files. The tests share a fixture that
 * holds the startup settings, the game and the window. The window is not built until Open() is
 * called, so a test first sets the options or screen that the start depends on. Changes made after
 * that reach the window through signals or through records run by the session. Results that may
 * come late are polled with WaitUntil().
 */
#include "game/Game.h"
#include "game/table/ui/frmMain.h"
#include "game/table/ui/panel/BarButton.h"
#include "game/table/ui/panel/ChatInput.h"
#include "game/table/ui/panel/HistoryView.h"
#include "game/table/ui/scene/TableView.h"
#include "platform/Files.h"
#include "tests/support/Testing.h"
#include "tests/support/game/TestStartup.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

namespace game {
namespace {

class TableWindow : public testing::Test {
protected:
    // The panel belongs to the window, so the reference holds no longer than the fixture's window
    // does.
    LeftPanel& Open()
    {
        startup.Options.PlayerName = "Ann";
        window.emplace(game);
        window->Start();
        return window->Panel();
    }

    bool HistoryEndsWith(const QString& text)
    {
        return WaitUntil([&] { return window->Panel().richChat->toPlainText().endsWith(text); });
    }

    // Members are destroyed in reverse order: the window goes before the game it was built on, and
    // the game before its startup.
    TestStartup startup{TestProgramFolder::WithSampleCatalogue};
    Game game{startup};
    std::optional<frmMain> window;
};

TEST_F(TableWindow, ChatLinesAreSentAsTypedAndCanBeRecalled)
{
    ChatInput& input = *Open().txtChat1;
    // The second line holds the ; and = that records are built from, markup and a percent sign.
    // They must arrive as typed, except that the history shows the tab as a space.
    for (const QString line : {"first", "a;b=c <b>\t%big"}) {
        input.setText(line);
        QTest::keyClick(&input, Qt::Key_Return);
    }
    EXPECT_TRUE(HistoryEndsWith("Ann: first\nAnn: a;b=c <b> %big"));

    QTest::keyClicks(&input, "draft");
    // Two lines were sent, so the third press finds nothing older and stays at "first". Going down
    // passes the second line, reaches the unsent draft, and stays there on the third press.
    for (int press = 0; press < 3; ++press)
        QTest::keyClick(&input, Qt::Key_Up);
    EXPECT_EQ(input.text(), "first");
    for (int press = 0; press < 3; ++press)
        QTest::keyClick(&input, Qt::Key_Down);
    EXPECT_EQ(input.text(), "draft");

    input.setText("/admin secret");
    QTest::keyClick(&input, Qt::Key_Return);
    // A command must not be echoed as chat, or the word after it could be read in the history.
    EXPECT_THAT(startup.HistoryLines, testing::Not(testing::Contains(HasText("Ann: /admin"))));
}

TEST_F(TableWindow, ThePhaseBoxIsRedDuringACombatStep)
{
    LeftPanel& panel = Open();
    // Read before any record runs, so that the comparison below does not depend on the colours of
    // the desktop style.
    const QColor usual = panel.cmbPhase->palette().button().color();
    game.Session.Execute(Record::Parse(u"=PHASE;I=2"));
    game.Session.Execute(Record::Parse(u"=COMBAT;I=1"));
    EXPECT_EQ(panel.cmbCombat->currentIndex(), 1);
    EXPECT_EQ(panel.cmbPhase->palette().button().color(), QColor(255, 64, 64));

    // No record ends the combat step here; the change of phase alone must bring the usual colour
    // back.
    game.Session.Execute(Record::Parse(u"=PHASE;I=3"));
    EXPECT_EQ(panel.cmbPhase->currentIndex(), 3);
    EXPECT_EQ(panel.cmbPhase->palette().button().color(), usual);
}

TEST_F(TableWindow, ButtonsAndBackgroundFollowTheTheme)
{
    const BarButton& button = *Open().cmdUntapAll;
    // No such file is created, so the picture cannot be loaded and the setting is expected to end
    // up empty.
    startup.Theme.Background = startup.File("gone.jpg");
    for (const int style : {1, 9}) {
        startup.Theme.ButtonStyle = style;
        emit startup.Theme.Changed();
        EXPECT_EQ(button.CaptionColor(), QColor(64, 0, 0));
    }
    EXPECT_EQ(startup.Theme.Background, "");
}

TEST_F(TableWindow, ATableFarLargerThanItsWindowHoldsOnlyTheBackgroundInSight)
{
    const auto residentMegabytes = [] {
        // The kernel gives VmRSS in kilobytes: 204800 becomes 200. An unreadable status file
        // yields 0.
        const QString status = QString::fromLatin1(ReadFile("/proc/self/status").ValueOr({}));
        return QRegularExpression(R"(VmRSS:\s*(\d+))").match(status).captured(1).toDouble() / 1024;
    };
    QImage halves(64, 64, QImage::Format_RGB32);
    halves.fill(Qt::red);
    // The painter is a temporary that ends with this statement, so it has let go of the picture
    // before save() runs.
    QPainter(&halves).fillRect(32, 0, 32, 64, Qt::blue);
    ASSERT_TRUE(halves.save(startup.File("halves.png")));
    // A copy without a screen keeps its table larger than any other.
    startup.Screen.NoScreen = true;
    game.Table.CalcPlayArea();
    Open();
    startup.Theme.Background = startup.File("halves.png");
    emit startup.Theme.Changed();

    // Taken once the window is open and the theme applied, so that the difference covers the
    // painting that grab() forces.
    const double before = residentMegabytes();
    const QImage shown = window->View().grab().toImage();
    EXPECT_LT(residentMegabytes() - before, 100);
    // All in sight lies in the picture's left half, stretched to the whole table.
    const QRect sight = window->View().viewport()->geometry().adjusted(20, 20, -20, -20);
    // If the picture were stretched to the window instead of the table, the lower right point
    // would be blue.
    for (const QPoint point : {sight.topLeft(), sight.bottomRight()})
        EXPECT_EQ(shown.pixelColor(point), QColor(Qt::red));
}

TEST_F(TableWindow, AServerStartsMinimisedAndCleansUpWhenClosed)
{
    startup.Options.StartAtLoad = startup.Options.StartMinimized = true;
    EXPECT_THAT(Open().txtStatus->text(), HasText(" - Ver. 1.3.507 - Serving on "));
    EXPECT_TRUE(window->isMinimized());

    // Leaves the minimised state first, so that the window has an ordinary place to store when it
    // closes.
    window->Modes().Choose(WindowMode::Windowed);
    window->setGeometry(10, 40, 900, 700);
    QSignalSpy closed(&*window, &frmMain::Closed);
    window->Modes().mnuMainExit->trigger();
    ASSERT_TRUE(WaitUntil([&] { return closed.size() == 1; }));

    EXPECT_FALSE(game.Session.Serving());
    EXPECT_THAT(QDir(startup.Folder.Path()).entryList({"*.svi", "*.rsi"}), testing::IsEmpty());
    // The place is stored as four parts with commas between them.
    EXPECT_THAT(startup.Settings.Text("Position").split(u','), testing::SizeIs(4));
    EXPECT_TRUE(WaitUntil([&] { return ReadTextFile(startup.File("Tavrune.log"))->contains("Program Closes: "); }));
}

} // namespace
} // namespace game
