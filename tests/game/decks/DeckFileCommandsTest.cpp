/*
 * Drives the deck window through its export and import buttons, with scripted answers taking the
 * user's part in the dialogs. Each test fills a database, opens the window, queues its answers
 * ahead of the click that needs them, and then compares the message texts and the stored or
 * displayed decks with what it expects.
 */
#include "game/decks/files/XmlDeckFile.h"
#include "game/decks/ui/frmDataEnv.h"
#include "game/foundation/ui/Grid.h"
#include "platform/Files.h"
#include "tests/support/Testing.h"
#include "tests/support/game/LocalLink.h"
#include "tests/support/game/TestCatalogue.h"
#include "tests/support/game/TestStartup.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>

namespace game {
namespace {

TEST(DeckFileCommands, AnExportedDeckComesBackTheSameAndIsSelected)
{
    TestStartup app;
    Table table(app);
    LocalLink link(app, table);
    link.SeatPlayer(0, "Ann");
    app.Options.DecksPath = app.File("decks");
    TestCatalogue catalogue(app.Db);
    catalogue.AddCard({.Id = 1, .Title = "Fox"});
    const int deck = catalogue.AddDeck("A & é", {1, 1}, {1});
    catalogue.Run("UPDATE tblDecks SET DeckTypeID = 3, Creator = 'Ann', Comments = ? WHERE DeckID = ?",
                  {"one\r\ntwo", deck});
    DeckStore store(app.Db, app.Settings);
    // The first column is dropped here and in the later comparison, so the rows are compared from
    // the second column on.
    const GridRow before = store.DeckList()->first().mid(1);

    frmDataEnv window(app, link);
    window.show();
    DialogScript user;
    user.On<QFileDialog>([](QDialog& dialog) { dialog.accept(); });
    Find<QPushButton>(window, "cmdExport").click();
    Grid& decks = Find<Grid>(window, "gridDecks");
    decks.GridSelectRow(1);
    // An import refuses a title that is already in the catalogue, so the deck must be gone before
    // its file is read back.
    ASSERT_TRUE(store.DeleteDeck(deck));

    user.On<QFileDialog>([&](QFileDialog& dialog) {
            Find<QLineEdit>(dialog, "fileNameEdit").setText("A & é.xml");
            // QFileDialog makes accept() protected while QDialog has it public. The cast gives
            // access, and the virtual call still runs the file dialog's own version.
            static_cast<QDialog&>(dialog).accept();
        })
        .Answer(QMessageBox::Ok);
    Find<QPushButton>(window, "cmdImport").click();

    EXPECT_THAT(user.Texts(), testing::ElementsAre(HasText("decks/A & é.xml")));
    EXPECT_EQ(decks.Model().Row(decks.CurrentRow()).mid(1), before);
    // Two main copies and one sideboard copy of card 1 make three rows.
    EXPECT_EQ(Find<Grid>(window, "gridDeckCards").Model().RowCount(), 3);
}

TEST(DeckFileCommands, BothKindsOfFileAreChosenTogetherAndImported)
{
    TestStartup app;
    Table table(app);
    LocalLink link(app, table);
    app.Options.DecksPath = app.File("decks");
    TestCatalogue catalogue(app.Db);
    catalogue.AddCard({.Id = 1, .Title = "Fox"});
    ASSERT_TRUE(
        WriteFile(app.File("decks/a.xml"), WriteXmlDeck({.Title = "A", .MainDeck = {{1, "Fox"}}}, XmlLayout::Compact)));
    ASSERT_TRUE(WriteFile(app.File("decks/b.dec"), "2 Fox\r\n"));

    frmDataEnv window(app, link);
    window.show();
    DialogScript user;
    // Picked in the list, as a user does: a file that the filter hides cannot be.
    user.On<QFileDialog>([](QFileDialog& dialog) {
            auto& files = Find<QTreeView>(dialog, "treeView");
            // Polled, because the dialog's file model fills in the background. Selecting a row
            // again does no harm, and the wait ends only once both files are selected.
            const auto pick = [&] {
                for (int row = 0; row < files.model()->rowCount(files.rootIndex()); ++row) {
                    const QModelIndex file = files.model()->index(row, 0, files.rootIndex());
                    if (QStringList{"a.xml", "b.dec"}.contains(file.data().toString()))
                        files.selectionModel()->select(file, QItemSelectionModel::Select | QItemSelectionModel::Rows);
                }
                return files.selectionModel()->selectedRows().size() == 2;
            };
            EXPECT_TRUE(WaitUntil(pick));
            static_cast<QDialog&>(dialog).accept();
        })
        .Answer(QMessageBox::Ok);
    Find<QPushButton>(window, "cmdImport").click();

    ASSERT_TRUE(user.Done());
    EXPECT_THAT(user.Texts(),
                testing::ElementsAre(testing::AllOf(HasText("decks/a.xml\n"), HasText("decks/b.dec.xml"))));
    // b.dec has no name line, so its deck is titled after the file.
    EXPECT_EQ(catalogue.Count("tblDecks WHERE DeckTitle IN ('A', 'b')"), 2);
}

} // namespace
} // namespace game
