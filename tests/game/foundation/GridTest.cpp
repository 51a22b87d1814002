/*
 * Drives a visible Grid through its model, header clicks, keys and wheel, and checks row order,
 * selection, copied text and painted pixels. Each test gets a new grid from the fixture, fills it
 * with SetRows and then acts on it. Where ids follow the filling order, they show after a sort
 * which row went where.
 */
#include "game/foundation/ui/Grid.h"

#include "tests/support/Testing.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

namespace game {
namespace {

GridRows Titled(const QStringList& titles)
{
    GridRows rows;
    for (const QString& title : titles)
        rows.append({QString::number(rows.size()), title, "", ""});
    return rows;
}

class GridTest : public testing::Test {
protected:
    void SetUp() override
    {
        grid.EnableTitleNavigation();
        grid.resize(500, 300);
        grid.show();
    }

    QString Ids() const
    {
        QString ids;
        for (const GridRow& row : grid.Model().Rows())
            ids += row.first();
        return ids;
    }

    void TurnWheel(int turn)
    {
        // A delta of 120 is one notch of a common wheel, and a negative one scrolls down.
        QWheelEvent event({50, 50}, {50, 50}, {}, {0, turn}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(grid.viewport(), &event);
    }

    Grid grid{"gridCards", {"ID", "Title", "Set", "Version"}};
};

TEST_F(GridTest, ALetterLeadsToItsFirstRowAndThenStepsOn)
{
    grid.Model().SetRows(Titled({"[Token]", "Aab", "Æther", "acd", "Bcd", "Tor", "tun"}));
    const struct {
        int From;
        QChar Key;
        int To;
    } cases[] = {
        {5, u'a', 1}, {1, u'a', 2}, {2, u'A', 3}, {3, u'a', 1}, {1, u'b', 4},   {0, u'c', 5},
        {5, u't', 6}, {6, u't', 5}, {1, u'z', 6}, {4, u'[', 0}, {4, u'\r', -1},
    };
    // The search starts below the given row and wraps round: from row 3, "a" passes the end and
    // comes to row 1. A letter that begins no title leads to the next title in order, so "c" gives
    // "Tor" and "z" the last row. A control character gives -1.
    for (const auto& [from, key, to] : cases)
        EXPECT_EQ(RowForLetter(grid.Model(), 1, from, key), to) << from << QString(key);

    QTest::keyClicks(&grid, "b+-");
    EXPECT_EQ(grid.CurrentRow(), 4);
}

TEST_F(GridTest, SortingIgnoresCaseAndKeepsTheSelectedRow)
{
    grid.Model().SetRows({{"0", "b", "Y", "1"},
                          {"1", "B", "x", "2"},
                          {"2", "a", "y", "1"},
                          {"3", "b", "X", "1"},
                          {"4", "Ab", "a", "1"}});
    grid.GridSelectRow(1);
    QSignalSpy changes(&grid, &Grid::SelChange);

    QTest::mouseClick(grid.horizontalHeader()->viewport(), Qt::LeftButton, {},
                      {grid.columnViewportPosition(2) + 20, 5});
    // The sets now read a, x, X, Y, y. Rows that differ only in case keep their earlier order: 1
    // before 3, and 0 before 2.
    EXPECT_EQ(Ids(), "41302");
    grid.GridSortBySelection();
    // Title decides first, then set, then version: 3 (b, X, 1) comes before 1 (B, x, 2), and 0 (b,
    // Y, 1) follows.
    EXPECT_EQ(Ids(), "24310");

    EXPECT_EQ(grid.CurrentCell(0), "1");
    EXPECT_EQ(grid.Clip(), "1\tB\tx\t2");
    EXPECT_TRUE(changes.isEmpty());
}

TEST_F(GridTest, TitlesSortAndAreFoundAsTheyAreRead)
{
    grid.Model().SetRows(
        Titled({"Zap", "Éclair", "Aether", "eagle", "Æther Pilot", "Straße", "Azure", "Fog", "Strasse"}));
    grid.GridSortOnHeaderClick(1);
    QStringList titles;
    for (const GridRow& row : grid.Model().Rows())
        titles << row.at(1);
    // Æ sorts as "ae", É as "e" and ß as "ss", which puts "Æther Pilot" between "Aether" and
    // "Azure".
    EXPECT_EQ(titles.join('|'), "Aether|Æther Pilot|Azure|eagle|Éclair|Fog|Straße|Strasse|Zap");
    EXPECT_EQ(RowForLetter(grid.Model(), 1, 0, u'f'), 5);
    EXPECT_EQ(RowForLetter(grid.Model(), 1, 0, u'é'), 3);
}

TEST_F(GridTest, RemovingTheCurrentRowSelectsTheNextOneOrElseTheLast)
{
    // Without a width the id column stays out of Clip, so the trimmed text is the title alone.
    grid.SetColumnTwips(0, 0);
    grid.Model().SetRows(Titled({"a", "b", "c"}));
    grid.GridSelectRow(1);
    QSignalSpy changes(&grid, &Grid::SelChange);

    // Removing "b" selects "c" below it, removing "c" falls back to "a", and an empty grid copies
    // nothing.
    for (const char* expected : {"c", "a", ""}) {
        grid.Model().RemoveRow(grid.CurrentRow());
        EXPECT_EQ(grid.Clip().trimmed(), expected);
    }
    EXPECT_TRUE(changes.isEmpty());
}

TEST_F(GridTest, OnlyEqualTextsOnTopOfEachOtherMerge)
{
    grid.Model().SetRows(Titled({"a", "a", "A"}));
    EXPECT_FALSE(grid.IsMergedWithAbove(1, 1));
    grid.SetMergeCells(true);
    EXPECT_TRUE(grid.IsMergedWithAbove(1, 1));
    EXPECT_FALSE(grid.IsMergedWithAbove(2, 1));
    EXPECT_FALSE(grid.IsMergedWithAbove(1, 0));
}

TEST_F(GridTest, CopiesReadAsOneCellInEveryColumnTheyShare)
{
    // Two copies without a version, then another card.
    grid.Model().SetRows({{"1", "a", "", ""}, {"1", "a", "", ""}, {"2", "b", "", "B"}});
    grid.SetMergeCells(true);
    const int height = grid.verticalHeader()->defaultSectionSize();
    const QImage shown = grid.viewport()->grab().toImage();
    // Reads the lowest pixel line of a row: with a height of 20, row 0 is read at y = 19.
    const auto lineUnder = [&](int row, int column) {
        return shown.pixelColor(grid.columnViewportPosition(column) + 5, (row + 1) * height - 1);
    };

    EXPECT_EQ(lineUnder(0, 3), lineUnder(0, 1));
    EXPECT_NE(lineUnder(1, 3), lineUnder(0, 3));
    EXPECT_EQ(lineUnder(1, 3), lineUnder(1, 1));
    EXPECT_EQ(lineUnder(2, 2), lineUnder(2, 3)) << "nothing merges below the last row";
}

TEST_F(GridTest, ATurnOfTheWheelScrollsAQuarterOfTheGridHoweverLargeItIs)
{
    grid.Model().SetRows(Titled(QStringList(100, "a")));
    grid.GridSelectFullRow(1);
    // Whole-number division: a grid 300 high with a header of 20 has room for 15 lines, which
    // makes a step of 3.
    const int step = grid.height() / grid.horizontalHeader()->height() / 4;

    // Two notches in one event still move a single step.
    TurnWheel(-240);
    EXPECT_EQ(grid.TopRow(), 1 + step);
    // The first notch returns to row 1; the second would pass the top and stops at 0.
    TurnWheel(120);
    TurnWheel(120);
    EXPECT_EQ(grid.TopRow(), 0);
}

} // namespace
} // namespace game
