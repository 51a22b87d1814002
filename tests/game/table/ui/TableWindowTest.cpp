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
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>

namespace game {
namespace {

class TableWindow : public testing::Test {
protected:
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

    TestStartup startup{TestProgramFolder::WithSampleCatalogue};
    Game game{startup};
    std::optional<frmMain> window;
};

TEST_F(TableWindow, ChatLinesAreSentAsTypedAndCanBeRecalled)
{
    ChatInput& input = *Open().txtChat1;
    for (const QString line : {"first", "a;b=c <b>\t%big"}) {
        input.setText(line);
        QTest::keyClick(&input, Qt::Key_Return);
    }
    EXPECT_TRUE(HistoryEndsWith("Ann: first\nAnn: a;b=c <b> %big"));

    QTest::keyClicks(&input, "draft");
    for (int press = 0; press < 3; ++press)
        QTest::keyClick(&input, Qt::Key_Up);
    EXPECT_EQ(input.text(), "first");
    for (int press = 0; press < 3; ++press)
        QTest::keyClick(&input, Qt::Key_Down);
    EXPECT_EQ(input.text(), "draft");

    input.setText("/admin secret");
    QTest::keyClick(&input, Qt::Key_Return);
    EXPECT_THAT(startup.HistoryLines, testing::Not(testing::Contains(HasText("Ann: /admin"))));
}

// What the box shows: the lines at its top and bottom edges, and whether the newest line ends at its bottom.
struct InView {
    QString First;
    QString Last;
    bool NewestAtBottom = false;
};

InView Shown(HistoryView& history)
{
    // Drawn, as on a screen, so that the box lays out what it shows.
    history.viewport()->grab();
    const int height = history.viewport()->height();
    QTextCursor end(history.document());
    end.movePosition(QTextCursor::End);
    const QRect newest = history.cursorRect(end);
    return {history.cursorForPosition({0, 0}).block().text(), history.cursorForPosition({0, height - 1}).block().text(),
            newest.bottom() < height && newest.bottom() >= height - 2 * history.fontMetrics().lineSpacing()};
}

TEST_F(TableWindow, TheHistoryFollowsItsEndAndKeepsAReaderAtTheSameLines)
{
    HistoryView& history = *Open().richChat;
    int added = 0;
    // Every seventh line wraps, so the view counts more lines than the history holds.
    const auto add = [&](int count) {
        for (const int last = added + count; added < last;) {
            ++added;
            const QString wrapped = added % 7 == 0 ? QString("word ").repeated(60) : QString();
            startup.History.AddText(QString(",%1line %2").arg(wrapped).arg(added));
        }
        return HistoryEndsWith(QString("line %1").arg(added));
    };
    const auto newest = [&] { return QString("line %1").arg(added); };

    // Whoever never touched the box sees every line as it comes, one at a time or in a burst, past the cap.
    for (const int batch : {HistoryView::kMaxLines + 100, 1, 1, 6, 1, 350, 1, 13, 7, 1}) {
        ASSERT_TRUE(add(batch));
        EXPECT_EQ(history.blockCount(), HistoryView::kMaxLines);
        const InView shown = Shown(history);
        EXPECT_TRUE(shown.Last.endsWith(newest()) && shown.NewestAtBottom) << added;
    }

    for (int page = 0; page < 30; ++page)
        QTest::keyClick(&history, Qt::Key_PageUp);
    const QString reading = Shown(history).First;
    ASSERT_FALSE(Shown(history).Last.endsWith(newest()));
    for (const int batch : {15, 1, 7, 40}) {
        ASSERT_TRUE(add(batch));
        EXPECT_EQ(Shown(history).First, reading) << added;
    }

    // Once his lines are cut, the reader sees the oldest that are left, and End or Ctrl+End takes him to the newest.
    ASSERT_TRUE(add(HistoryView::kMaxLines));
    EXPECT_FALSE(history.toPlainText().contains(reading));
    EXPECT_EQ(Shown(history).First, history.document()->firstBlock().text());
    for (const Qt::KeyboardModifier modifier : {Qt::ControlModifier, Qt::NoModifier}) {
        QTest::keyClick(&history, Qt::Key_Home, modifier);
        ASSERT_TRUE(add(HistoryView::kMaxLines / 2));
        QTest::keyClick(&history, Qt::Key_End, modifier);
        EXPECT_TRUE(Shown(history).Last.endsWith(newest()) && Shown(history).NewestAtBottom) << modifier;
        for (const int batch : {1, 7, 30}) {
            ASSERT_TRUE(add(batch));
            EXPECT_TRUE(Shown(history).Last.endsWith(newest()) && Shown(history).NewestAtBottom) << added;
        }
    }
}

TEST_F(TableWindow, ThePhaseBoxIsRedDuringACombatStep)
{
    LeftPanel& panel = Open();
    const QColor usual = panel.cmbPhase->palette().button().color();
    game.Session.Execute(Record::Parse(u"=PHASE;I=2"));
    game.Session.Execute(Record::Parse(u"=COMBAT;I=1"));
    EXPECT_EQ(panel.cmbCombat->currentIndex(), 1);
    EXPECT_EQ(panel.cmbPhase->palette().button().color(), QColor(255, 64, 64));

    game.Session.Execute(Record::Parse(u"=PHASE;I=3"));
    EXPECT_EQ(panel.cmbPhase->currentIndex(), 3);
    EXPECT_EQ(panel.cmbPhase->palette().button().color(), usual);
}

TEST_F(TableWindow, ButtonsAndBackgroundFollowTheTheme)
{
    const BarButton& button = *Open().cmdUntapAll;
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
        const QString status = QString::fromLatin1(ReadFile("/proc/self/status").ValueOr({}));
        return QRegularExpression(R"(VmRSS:\s*(\d+))").match(status).captured(1).toDouble() / 1024;
    };
    QImage halves(64, 64, QImage::Format_RGB32);
    halves.fill(Qt::red);
    QPainter(&halves).fillRect(32, 0, 32, 64, Qt::blue);
    ASSERT_TRUE(halves.save(startup.File("halves.png")));
    // A copy without a screen keeps its table larger than any other.
    startup.Screen.NoScreen = true;
    game.Table.CalcPlayArea();
    Open();
    startup.Theme.Background = startup.File("halves.png");
    emit startup.Theme.Changed();

    const double before = residentMegabytes();
    const QImage shown = window->View().grab().toImage();
    EXPECT_LT(residentMegabytes() - before, 100);
    // All in sight lies in the picture's left half, stretched to the whole table.
    const QRect sight = window->View().viewport()->geometry().adjusted(20, 20, -20, -20);
    for (const QPoint point : {sight.topLeft(), sight.bottomRight()})
        EXPECT_EQ(shown.pixelColor(point), QColor(Qt::red));
}

TEST_F(TableWindow, AServerStartsMinimisedAndCleansUpWhenClosed)
{
    startup.Options.StartAtLoad = startup.Options.StartMinimized = true;
    EXPECT_THAT(Open().txtStatus->text(), HasText(" - Ver. 1.3.507 - Serving on "));
    EXPECT_TRUE(window->isMinimized());

    window->Modes().Choose(WindowMode::Windowed);
    window->setGeometry(10, 40, 900, 700);
    QSignalSpy closed(&*window, &frmMain::Closed);
    window->Modes().mnuMainExit->trigger();
    ASSERT_TRUE(WaitUntil([&] { return closed.size() == 1; }));

    EXPECT_FALSE(game.Session.Serving());
    EXPECT_THAT(QDir(startup.Folder.Path()).entryList({"*.svi", "*.rsi"}), testing::IsEmpty());
    EXPECT_THAT(startup.Settings.Text("Position").split(u','), testing::SizeIs(4));
    EXPECT_TRUE(WaitUntil([&] { return ReadTextFile(startup.File("Tavrune.log"))->contains("Program Closes: "); }));
}

} // namespace
} // namespace game
