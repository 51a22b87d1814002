#include "game/decks/ui/frmDataEnv.h"
#include "game/foundation/ui/Grid.h"
#include "tests/support/Testing.h"
#include "tests/support/game/LocalLink.h"
#include "tests/support/game/TestCatalogue.h"
#include "tests/support/game/TestStartup.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>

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
    const GridRow before = store.DeckList()->first().mid(1);

    frmDataEnv window(app, link);
    window.show();
    DialogScript user;
    user.On<QFileDialog>([](QDialog& dialog) { dialog.accept(); });
    Find<QPushButton>(window, "cmdExport").click();
    Grid& decks = Find<Grid>(window, "gridDecks");
    decks.GridSelectRow(1);
    ASSERT_TRUE(store.DeleteDeck(deck));

    user.On<QFileDialog>([&](QFileDialog& dialog) {
            Find<QLineEdit>(dialog, "fileNameEdit").setText("A & é.xml");
            static_cast<QDialog&>(dialog).accept();
        })
        .Answer(QMessageBox::Ok);
    Find<QPushButton>(window, "cmdImport").click();

    EXPECT_THAT(user.Texts(), testing::ElementsAre(HasText("decks/A & é.xml")));
    EXPECT_EQ(decks.Model().Row(decks.CurrentRow()).mid(1), before);
    EXPECT_EQ(Find<Grid>(window, "gridDeckCards").Model().RowCount(), 3);
}

} // namespace
} // namespace game
