#include "game/table/ui/panel/HistoryView.h"

#include "tests/support/Testing.h"

#include <QApplication>
#include <QTest>
#include <QTextBlock>
#include <QWheelEvent>

#include <functional>

namespace game {
namespace {

// What the box shows: the lines at its top and bottom edges, and whether the newest line ends at its bottom.
struct InView {
    QString First;
    QString Last;
    bool NewestAtBottom = false;
};

class HistoryBox : public testing::Test {
protected:
    HistoryBox()
    {
        // As large as in a table window on a screen of 1600 by 1000.
        history.resize(300, 390);
        history.show();
    }

    // Every seventh line wraps, so the view counts more lines than the history holds.
    bool Add(int count)
    {
        for (const int last = added + count; added < last;) {
            ++added;
            const QString wrapped = added % 7 == 0 ? QString("word ").repeated(60) : QString();
            history.AddLine({{QString("fay: %1live %2").arg(wrapped).arg(added), Qt::white}});
        }
        return WaitUntil([this] { return history.document()->lastBlock().text().endsWith(Newest()); });
    }

    QString Newest() const { return QString("live %1").arg(added); }

    InView Shown()
    {
        // Drawn, as on a screen, so that the box lays out what it shows.
        history.viewport()->grab();
        const int height = history.viewport()->height();
        QTextCursor end(history.document());
        end.movePosition(QTextCursor::End);
        const QRect newest = history.cursorRect(end);
        return {history.cursorForPosition({0, 0}).block().text(),
                history.cursorForPosition({0, height - 1}).block().text(),
                newest.bottom() < height && newest.bottom() >= height - 2 * history.fontMetrics().lineSpacing()};
    }

    bool ShowsNewest()
    {
        const InView shown = Shown();
        return shown.Last.endsWith(Newest()) && shown.NewestAtBottom;
    }

    HistoryView history;
    int added = 0;
};

TEST_F(HistoryBox, FollowsWhoeverNeverTouchedIt)
{
    // One at a time or in a burst, up to the cap and past it.
    for (const int batch : {HistoryView::kMaxLines - 10, 10, 10, 10, 10, 10, 10, 1, 6, 350, 1, 13, 7, 1}) {
        ASSERT_TRUE(Add(batch));
        EXPECT_EQ(history.blockCount(), std::min(added, HistoryView::kMaxLines));
        EXPECT_TRUE(ShowsNewest()) << added;
    }
}

TEST_F(HistoryBox, KeepsAReaderAtHisLinesUntilTheyAreCut)
{
    ASSERT_TRUE(Add(HistoryView::kMaxLines + 100));
    const auto wheelBack = [this] {
        const QPointF place(10, 10);
        for (int turn = 0; turn < 40; ++turn) {
            QWheelEvent wheel(place, history.viewport()->mapToGlobal(place), {}, {0, 120}, Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(history.viewport(), &wheel);
        }
    };
    const auto pageBack = [this] {
        for (int page = 0; page < 30; ++page)
            QTest::keyClick(&history, Qt::Key_PageUp);
    };
    for (const std::function<void()>& readBack : {std::function<void()>(wheelBack), std::function<void()>(pageBack)}) {
        readBack();
        const QString reading = Shown().First;
        ASSERT_FALSE(Shown().Last.endsWith(Newest()));
        for (const int batch : {15, 1, 7, 40}) {
            ASSERT_TRUE(Add(batch));
            EXPECT_EQ(Shown().First, reading) << added;
        }
        QTest::keyClick(&history, Qt::Key_End);
        EXPECT_TRUE(ShowsNewest());
    }

    // Once his lines are cut he sees the oldest that are left, and End or Ctrl+End takes him to the newest.
    for (const Qt::KeyboardModifier modifier : {Qt::ControlModifier, Qt::NoModifier}) {
        QTest::keyClick(&history, Qt::Key_Home, modifier);
        ASSERT_TRUE(Add(HistoryView::kMaxLines / 2));
        EXPECT_EQ(Shown().First, history.document()->firstBlock().text());
        QTest::keyClick(&history, Qt::Key_End, modifier);
        EXPECT_TRUE(ShowsNewest()) << modifier;
        for (const int batch : {1, 7, 30}) {
            ASSERT_TRUE(Add(batch));
            EXPECT_TRUE(ShowsNewest()) << added;
        }
    }
}

TEST_F(HistoryBox, EndShowsTheNewestLineWholeAtOnceAfterTheLinesWereLaidOutAnew)
{
    // A new look gives the box another font, and the table window another width; the box lays its lines out again
    // as it draws them.
    ASSERT_TRUE(Add(300));
    QFont larger = history.font();
    larger.setPointSizeF(larger.pointSizeF() + 3);
    history.setFont(larger);
    history.viewport()->grab();
    history.resize(200, 390);
    history.viewport()->grab();

    QTest::keyClick(&history, Qt::Key_End);
    const QImage drawn = history.viewport()->grab().toImage();
    EXPECT_TRUE(ShowsNewest());
    EXPECT_EQ(history.viewport()->grab().toImage(), drawn);
    ASSERT_TRUE(Add(1));
    EXPECT_TRUE(ShowsNewest());
}

} // namespace
} // namespace game
