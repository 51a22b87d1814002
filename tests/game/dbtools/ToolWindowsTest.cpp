/*
 * Drives the database tools through their windows: the import or removal of a spoiler file, the
 * query console, and the checker that compares the catalogue with lists of known cards. The
 * fixture seats a local player, so records sent to the table can be read from the link. Dialogs
 * are answered by a DialogScript whose answers are queued before the action that opens them, and
 * results are read from grids, the clipboard, files and the catalogue.
 */
#include "game/dbtools/ui/DatabaseTools.h"
#include "game/dbtools/ui/frmCardIDs.h"
#include "game/dbtools/ui/frmQuery.h"
#include "game/foundation/catalogue/SpoilerFile.h"
#include "game/foundation/ui/Grid.h"
#include "platform/Files.h"
#include "tests/support/Testing.h"
#include "tests/support/game/LocalLink.h"
#include "tests/support/game/TestCatalogue.h"
#include "tests/support/game/TestStartup.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ToolWindows : public testing::Test {
protected:
    // The semicolon in the name shows whether records escape it. The records of taking the seat
    // are thrown away, so a test sees only later ones.
    ToolWindows()
    {
        Link.SeatPlayer(0, "A;B");
        Link.TakeRecords();
    }

    // Joins cells with a comma and rows with a bar, so a whole grid compares as one text:
    // A,Artifact|B,Black is two rows of two cells.
    static QString Cells(QWidget& window, const QString& grid)
    {
        QStringList rows;
        for (const GridRow& row : Find<Grid>(window, grid).Model().Rows())
            rows.append(row.join(','));
        return rows.join('|');
    }

    // The order matters: each later member that takes App, Board, Link or Window in its
    // initialiser needs it built before, and Tools, declared last, is destroyed first.
    TestStartup App;
    TestCatalogue Catalogue{App.Db};
    Table Board{App};
    LocalLink Link{App, Board};
    QWidget Window;
    DatabaseTools Tools{App, Link, Window};
};

TEST_F(ToolWindows, YesImportsNoRemovesAndCancelDoesNothing)
{
    const QString path = App.File(kTokenSpoilerFile);
    ASSERT_TRUE(WriteFile(path, "Ash Spoiler\n(Released June 4, 2001)\n1 Cards Total\nCard Name: Fox\n"));
    DialogScript user;
    user.Answer(QMessageBox::Cancel);
    Tools.ImportSpoilerFile(path);

    // A token list without the no-save mark is offered at start.
    user.Answer(QMessageBox::Yes).Answer(QMessageBox::Ok);
    Tools.Start();
    ASSERT_TRUE(WaitUntil([&] { return user.Done(); }));
    EXPECT_THAT(user.Texts().first(), HasText("2001-06-04"));
    EXPECT_THAT(QApplication::clipboard()->text(), HasText("Added 1 cards"));
    // Count puts its text after FROM, so a condition can be added to the table name.
    EXPECT_EQ(Catalogue.Count("tlkpCardSets WHERE CardsetCycleID = 1"), 1) << "the patch ran again";

    user.Answer(QMessageBox::No).Answer(QMessageBox::Ok);
    Tools.ImportSpoilerFile(path);
    ASSERT_TRUE(WaitUntil([&] { return user.Done(); }));
    EXPECT_THAT(user.Texts().last(), HasText("Removed 1 cards!"));
    EXPECT_EQ(Window.cursor(), Qt::ArrowCursor);
}

TEST_F(ToolWindows, TheConsoleShowsRowsAndAsksBeforeAChange)
{
    // With this feature off, the messages to the table arrive as the plain English text compared
    // at the end.
    App.FeatureFlags.Set(Feature::kLanguageMessages, false);
    Tools.ShowQuery();
    // The second call must not announce the console again: just one opening record is expected
    // below.
    Tools.ShowQuery();
    frmQuery& console = *VisibleWindow<frmQuery>();
    auto& statement = Find<QPlainTextEdit>(console, "txtQuery");
    auto& tables = Find<QListWidget>(console, "lstTables");
    // F5 needs an active window, and a dialog may have taken that away since the last statement.
    // The assertion leaves this lambda only, not the test.
    const auto run = [&](const QString& sql) {
        console.activateWindow();
        ASSERT_TRUE(WaitUntilActive(&console));
        statement.setPlainText(sql);
        QTest::keyClick(&statement, Qt::Key_F5);
    };
    EXPECT_EQ(Cells(console, "gridResults"), "0");

    // A click on a table name fills in a counting statement for it. Running all of them without a
    // report shows that each listed table exists.
    for (int row = 0; row < tables.count(); ++row) {
        emit tables.itemClicked(tables.item(row));
        Find<QPushButton>(console, "cmdExecute").click();
    }
    EXPECT_EQ(statement.toPlainText(), "SELECT COUNT(*) FROM trelDecks_Cards");
    EXPECT_THAT(App.Reports, IsEmpty());

    DialogScript user;
    // The first delete, recognised despite its leading white space and small letters, is
    // cancelled. The second is confirmed and then reports its 7 rows, which leaves A and B.
    user.Answer(QMessageBox::Cancel).Answer(QMessageBox::Ok).Answer(QMessageBox::Ok);
    run("\n \t delete FROM tlkpColors");
    run("DELETE FROM tlkpColors WHERE ColorCode > 'B'");
    EXPECT_THAT(user.Texts().last(), HasText("7"));
    run("SELECT * FROM tlkpColors ORDER BY 1");
    run("");
    run("BEGIN");
    // COMMIT has to fail, because the console must not have left the transaction of BEGIN open on
    // the shared database.
    EXPECT_FALSE(App.Db.Execute("COMMIT")) << "whatever is saved from now on would be lost";
    EXPECT_EQ(Cells(console, "gridResults"), "A,Artifact|B,Black");
    EXPECT_EQ(Find<QLineEdit>(console, "txtRows").text(), "2");
    EXPECT_EQ(App.Reports.size(), 2);

    Grid& grid = Find<Grid>(console, "gridResults");
    grid.selectAll();
    QTest::keyClick(&grid, Qt::Key_C, Qt::ControlModifier);
    // Cells are separated by a tab and rows by a lone carriage return.
    EXPECT_EQ(QApplication::clipboard()->text(), "A\tArtifact\rB\tBlack");

    console.close();
    EXPECT_THAT(Link.TakeRecords(),
                ElementsAre("=H;T=*A%3BB is querying database...", "=H;T=*A%3BB stopped querying database."));
}

TEST_F(ToolWindows, TheCheckerGroupsTheDifferencesAndWritesListsThatAgree)
{
    for (const auto& [id, title] : {std::pair{1, "Same"}, {2, "fox"}, {3, "Moved"}})
        Catalogue.AddCard({.Id = id, .Title = title, .Set = "Ash"});
    // These 250 cards are unknown to the lists below. Each title is the number plus one, so card
    // 100 reads 101 and a mix-up of the two columns would show.
    for (int id = 100; id < 350; ++id)
        Catalogue.AddCard({.Id = id, .Title = QString::number(id + 1), .Set = "Néw"});
    App.DbSetIds = {{7, "Ash"}, {8, "Oak"}};
    // Card 1 agrees with the catalogue, 2 differs in title and set, 3 in its set alone, and 4 is
    // not in the catalogue.
    App.DbCardIds = {{1, {7, "Same"}}, {2, {8, "Fox"}}, {3, {8, "Moved"}}, {4, {8, "Gone"}}};
    Tools.ShowCardIDs();
    frmCardIDs& checker = *VisibleWindow<frmCardIDs>();
    const auto groupAndCards = [&](const QString& grid) {
        // Selecting a group fills the card grid, so this has to come before the cards are read.
        // Just the first card is kept.
        Find<Grid>(checker, grid).GridSelectRow(0);
        return Cells(checker, grid) + ": " + Cells(checker, "gridCards").section('|', 0, 0);
    };

    Find<QPushButton>(checker, "cmdStart").click();
    EXPECT_EQ(groupAndCards("gridExtra"), "Néw,250: 100,101");
    EXPECT_EQ(groupAndCards("gridMissing"), "Oak,1: 4,Gone");
    // Card 2 is listed for its title and not again for its set; differing in letter case is
    // enough.
    EXPECT_EQ(groupAndCards("gridInvalidTitle"), "Oak,1: 2,fox,Fox");
    EXPECT_EQ(groupAndCards("gridInvalidSet"), "Ash,1: 3,Moved,Oak");

    DialogScript user;
    user.Answer(QMessageBox::Ok).Answer(QMessageBox::Ok);
    Find<QPushButton>(checker, "cmdSaveList").click();
    ASSERT_TRUE(WaitUntil([&] { return user.Done(); }));
    const CardIds stored = *LoadCatalogueIds(App.Db);
    // Parsing the saved lists must give back what the catalogue holds, including the é in a set
    // name.
    EXPECT_EQ(ParseSetIds(*ReadTextFile(App.File("db/MySets.txt"))), stored.Sets);
    EXPECT_EQ(ParseCardIds(*ReadTextFile(App.File("db/MyCards.txt"))), stored.Cards);

    Catalogue.Run("ALTER TABLE tblCards RENAME TO gone");
    Find<QPushButton>(checker, "cmdStart").click();
    EXPECT_THAT(App.Reports, ElementsAre(HasText("could not be read")));
}

} // namespace
} // namespace game
