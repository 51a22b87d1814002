/*
 * Operates the deck editor and the deck picker as a user would, with mouse, keys and answered
 * dialogs, against a small catalogue with two decks. Open shows the editor and keeps pointers to
 * its window and form, which the other helpers rely on. Edits live in the grids until they are
 * saved, so the tests compare what is shown with what is stored. Owned cards are the exception, as
 * they are written at once. Decks handed to the table arrive through the DeckChosen signal and are
 * collected in a list.
 */
#include "game/decks/ui/CardPictureBox.h"
#include "game/decks/ui/DeckWindows.h"
#include "game/decks/ui/frmDataEnv.h"
#include "game/decks/ui/frmSelectDeck.h"
#include "game/decks/ui/search/SearchPanel.h"
#include "game/foundation/ui/Grid.h"
#include "tests/support/Testing.h"
#include "tests/support/game/LocalLink.h"
#include "tests/support/game/TestCatalogue.h"
#include "tests/support/game/TestStartup.h"

#include <QComboBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace game {
namespace {

using testing::ElementsAre;

// The selection colour of a deck with unsaved changes.
constexpr QColor kChangedColor{128, 0, 0};

class DeckEditorWindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Two cards share the title Ash Fox, so a test can tell actions on one card from actions
        // on a title.
        catalogue.AddCard({.Id = 1, .Title = "Ash Fox", .Text = "Quick."});
        catalogue.AddCard({.Id = 2, .Title = "Ash Fox", .Version = "B"});
        catalogue.AddCard({.Id = 3, .Title = "Bog Owl", .Set = "Marsh", .Power = "3", .Text = "Hoots."});
        // The second list is the sideboard: Alpha holds card 1 twice and card 2 once in its
        // sideboard.
        alpha = catalogue.AddDeck("Alpha", {1, 1}, {2});
        beta = catalogue.AddDeck("Beta", {3});
        link.SeatPlayer(0, "Ann");
        startup.Settings.SetNumber("WindowMode", 4);
        tableWindow.setWindowTitle("Table");
        tableWindow.resize(1280, 760);
        QObject::connect(&windows, &DeckWindows::DeckChosen, [this](int seat, int deckId, const QString& name) {
            // A signal with deck number 0 names no deck and is left out of the list.
            if (deckId != 0)
                chosen.append(QString("%1 %2 %3").arg(seat).arg(deckId).arg(name));
        });
    }

    // Has to run before the helpers that use window or form. A test that closes the editor calls
    // it again to refresh both pointers. A failed assertion leaves this method only, so form would
    // then keep its old value.
    void Open()
    {
        windows.cmdDeckEditor_Click();
        window = VisibleWindow<frmDataEnv>();
        ASSERT_TRUE(WaitUntilActive(window));
        form = window->findChild<DataEnvForm*>();
    }

    template <typename Control = QWidget>
    Control& Get(const QString& name)
    {
        return Find<Control>(*window, name);
    }

    void Press(const QString& button) { QTest::mouseClick(&Get(button), Qt::LeftButton); }

    static void Click(Grid* grid, int row, Qt::MouseButton button = Qt::LeftButton)
    {
        // Aims at the middle of the cell in column 1 and sends the click to the viewport, since
        // that is the widget that takes mouse events in a Qt item view.
        QTest::mouseClick(grid->viewport(), button, {}, grid->visualRect(grid->Model().index(row, 1)).center());
    }

    void Search(const QString& text)
    {
        // The focus is asked for anew at each step, because F3 moves it to the search field, where
        // the text and the Return have to go.
        QTest::keyClick(window->focusWidget(), Qt::Key_F3);
        QTest::keyClicks(window->focusWidget(), text);
        QTest::keyClick(window->focusWidget(), Qt::Key_Return);
    }

    void Retype(int column, const QString& text)
    {
        auto& box = Get<QLineEdit>("txtDeck" + QString::number(column));
        // With the old text selected, the first key replaces it.
        box.selectAll();
        QTest::keyClicks(&box, text);
    }

    // "id:section" for each row.
    QString Contents() const
    {
        QStringList copies;
        for (const GridRow& row : form->gridDeckCards->Model().Rows())
            copies.append(row.at(CardColumn::CardID) + ":" + row.at(CardColumn::Sb));
        return copies.join(' ');
    }

    QString SelectedTitle() const { return form->gridDecks->CurrentCell(DeckColumn::DeckTitle); }
    // Counts rows in the database, main deck and sideboard together, whatever the editor shows.
    int StoredCopies(int deckId)
    {
        return catalogue.Count("trelDecks_Cards WHERE DeckID = " + QString::number(deckId));
    }

    // Makes the database refuse one kind of change from now on, to test a failing save. The
    // trigger has a fixed name, so a test has to drop it before refusing something else.
    void Refuse(const QString& change)
    {
        catalogue.Run("CREATE TRIGGER refuse BEFORE " + change + " BEGIN SELECT RAISE(ABORT, 'refused'); END");
    }

    // The later members take references to the earlier ones, so this order has to stay; the
    // windows go before the database and the table they use.
    TestStartup startup;
    TestCatalogue catalogue{startup.Db};
    Table table{startup};
    LocalLink link{startup, table};
    QWidget tableWindow;
    DeckWindows windows{startup, link, tableWindow};
    frmDataEnv* window = nullptr;
    DataEnvForm* form = nullptr;
    QStringList chosen;
    int alpha = 0;
    int beta = 0;
};

TEST_F(DeckEditorWindowTest, OpensOnTheFirstDeckAndTellsTheTable)
{
    // Turned off so that the records carry plain text instead of a language message.
    startup.FeatureFlags.Set(Feature::kLanguageMessages, false);
    link.TakeRecords();
    Open();

    // Two copies of card 1 in the main deck and one of card 2 in the sideboard, which the count
    // below gives as 2/1.
    EXPECT_EQ(Contents(), "1:0 1:0 2:1");
    EXPECT_EQ(form->lblCount->text(), "2/1");
    EXPECT_EQ(form->lblCardCount->text(), "3/0/0");
    EXPECT_EQ(Get<QLineEdit>("txtDeck1").text(), "Alpha");
    EXPECT_EQ(Get<QLineEdit>("txtDeck11").text(), "Legal");
    EXPECT_EQ(Get<QLineEdit>("txtDeck15").text(), "False");

    Press("cmdClose");
    EXPECT_THAT(link.TakeRecords(),
                ElementsAre("=H;T=*Ann is viewing his decks...", "=H;T=*Ann stopped viewing decks"));
}

TEST_F(DeckEditorWindowTest, ASearchShowsItsFirstCardAndAFailedOneChangesNothing)
{
    Open();
    Search("owl");
    EXPECT_TRUE(form->gridCards->hasFocus());
    EXPECT_FALSE(form->fraSearch->isVisible());
    EXPECT_EQ(form->lblCardsInSearchText->text(), "1");
    EXPECT_EQ(form->imgCardB->CardID(), 3);
    EXPECT_TRUE(form->lblCard3->toPlainText().endsWith("\n\n--\nCard ID: 3\nRarity: C\n\nRules: Hoots."));

    Search("nothing");
    EXPECT_EQ(form->lblCardsInSearchText->text(), "0");
    // A search without a result leaves the card view on the last card found.
    EXPECT_EQ(form->imgCardB->CardID(), 3);

    // With the database closed, listing all cards fails. There has to be one report, and the
    // search panel stays open.
    startup.Db.Close();
    Press("cmdSearch");
    Press("cmdlistallcards");
    EXPECT_THAT(startup.Reports, ElementsAre(HasText(startup.GetLangText(8020))));
    EXPECT_TRUE(form->fraSearch->isVisible());
}

TEST_F(DeckEditorWindowTest, AnEmptyResultAndAnEmptyDeckShowOneEmptyRowThatDoesNothing)
{
    catalogue.AddDeck("Empty", {});
    Open();
    Search("nothing");
    form->gridDecks->GridSelectRow(form->gridDecks->Model().FindRow(1, "Empty"));
    const QString cardView = form->lblCard3->toPlainText();

    for (Grid* grid : {form->gridCards, form->gridDeckCards}) {
        // The model has no rows; the empty one is merely painted, so it can be checked by its
        // colour alone.
        ASSERT_EQ(grid->Model().RowCount(), 0);
        const QPalette colors = grid->palette();
        // If both colours were equal, the two comparisons below would prove nothing.
        ASSERT_NE(colors.color(QPalette::Base), colors.color(QPalette::Window));
        const int height = grid->verticalHeader()->defaultSectionSize();
        // A point 5 pixels into column 1 at half the height of the first row. One row height
        // further down lies outside the painted row and has to show the window colour.
        const QPoint inRow(grid->columnViewportPosition(1) + 5, height / 2);
        const QImage shown = grid->viewport()->grab().toImage();
        EXPECT_EQ(shown.pixelColor(inRow), colors.color(QPalette::Base)) << grid->objectName();
        EXPECT_EQ(shown.pixelColor(inRow + QPoint(0, height)), colors.color(QPalette::Window)) << grid->objectName();

        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, inRow);
        QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, inRow);
        EXPECT_FALSE(Get<QMenu>("mnuEdit").isVisible()) << grid->objectName();
        EXPECT_EQ(form->lblCard3->toPlainText(), cardView);
    }
}

TEST_F(DeckEditorWindowTest, ASavedSearchComesBackAsItWasAndRuns)
{
    // Serves both dialogs. In Qt an open dialog has accept mode 0 and a save dialog 1, so the
    // suffix is typed for loading only; when saving, the program has to add it.
    const auto choose = [path = startup.File("owls")](QFileDialog& dialog) {
        Find<QLineEdit>(dialog, "fileNameEdit").setText(path + (dialog.acceptMode() ? "" : ".kelm"));
        // QFileDialog makes accept protected, while it is public in QDialog, hence the cast.
        static_cast<QDialog&>(dialog).accept();
    };
    Open();
    Press("cmdSearch");
    // The box starts out checked, so this click clears it. The later check that it is still clear
    // can only hold if loading undid cmdClear.
    Get<QAbstractButton>("chkName").click();
    // These entries end in a space, as the list offers them, while the file stores trimmed text.
    // Loading has to find the entry again, here at index 4.
    Get<QComboBox>("cmbPowerSign").setCurrentText(">= ");
    Get<QComboBox>("cmbPowerVal").setCurrentText("3 ");
    Get<QListWidget>("lstCardSets").findItems("Marsh", {}).first()->setSelected(true);

    DialogScript dialogs;
    dialogs.On<QFileDialog>(choose);
    Press("CmdSearchSave");
    Press("cmdClear");
    dialogs.On<QFileDialog>(choose);
    Press("CmdSearchLoad");

    EXPECT_FALSE(Get<QAbstractButton>("chkName").isChecked());
    EXPECT_EQ(Get<QComboBox>("cmbPowerSign").currentIndex(), 4);
    // Loading also runs the search: power 3 or more in the set Marsh leaves card 3.
    EXPECT_EQ(form->gridCards->Model().RowCount(), 1);
    EXPECT_EQ(form->gridCards->CurrentCell(CardColumn::CardTitle), "Bog Owl");
}

TEST_F(DeckEditorWindowTest, KeysEditTheDeckWhichIsWrittenOnlyWhenSaved)
{
    Open();
    // All three titles contain an o, so rows 0, 1 and 2 of the card grid are cards 1, 2 and 3.
    Search("o");
    // Each step works on the result of the one before. In the card grid Insert adds to the main
    // deck and F6 to the sideboard. In the deck grid F6 adds a sideboard copy behind the row, F4
    // moves a row to the main deck and F5 to the sideboard. Shift and Delete on card 2 take away
    // the four copies of card 1, which has the same title.
    const struct {
        Grid* In;
        int Row;
        QKeyCombination Key;
        QString Contents;
    } steps[] = {
        {form->gridCards, 2, Qt::Key_Insert, "1:0 1:0 2:1 3:0"},
        {form->gridCards, 0, Qt::Key_F6, "1:0 1:0 1:1 2:1 3:0"},
        {form->gridCards, 1, Qt::Key_Delete, "1:0 1:0 1:1 3:0"},
        {form->gridDeckCards, 0, Qt::Key_F6, "1:0 1:1 1:0 1:1 3:0"},
        {form->gridDeckCards, 1, Qt::Key_F4, "1:0 1:0 1:0 1:1 3:0"},
        {form->gridDeckCards, 4, Qt::Key_F5, "1:0 1:0 1:0 1:1 3:1"},
        {form->gridCards, 1, Qt::ShiftModifier | Qt::Key_Delete, "3:1"},
    };
    for (const auto& step : steps) {
        Click(step.In, step.Row);
        QTest::keyClick(step.In, step.Key.key(), step.Key.keyboardModifiers());
        EXPECT_EQ(Contents(), step.Contents);
    }
    EXPECT_EQ(form->lblCount->text(), "0/1");
    EXPECT_EQ(form->gridDecks->CurrentCell(DeckColumn::InDeck), "0");
    EXPECT_EQ(form->gridDecks->SelectionColor(), kChangedColor);
    // The three stored copies are untouched so far, although the grid shows one.
    EXPECT_EQ(StoredCopies(alpha), 3);

    QTest::keyClick(form->gridCards, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(catalogue.Count("trelDecks_Cards WHERE CardID = 3 AND Sideboard = 1"), 1);
    EXPECT_EQ(StoredCopies(alpha), 1);
    // Saving also takes the colour for unsaved changes away.
    EXPECT_NE(form->gridDecks->SelectionColor(), kChangedColor);
}

TEST_F(DeckEditorWindowTest, TheMenuOffersWhatFitsTheCardAndTheView)
{
    Open();
    auto& menu = Get<QMenu>("mnuEdit");
    // Row 2 is card 2 in the sideboard, so moving it to the deck is offered and moving it to the
    // sideboard is not.
    Click(form->gridDeckCards, 2, Qt::RightButton);
    ASSERT_TRUE(menu.isVisible());
    EXPECT_EQ(Get<QAction>("mnuEditCardName").text(), "Ash Fox (In Sideboard)");
    EXPECT_TRUE(Get<QAction>("mnuEditToDeck").isEnabled());
    EXPECT_FALSE(Get<QAction>("mnuEditToSideboard").isEnabled());
    menu.close();
    // The action works on the card last clicked even though the menu is closed, and adds to the
    // main deck although that copy is in the sideboard.
    Get<QAction>("mnuEditAddN3").trigger();
    EXPECT_EQ(Contents(), "1:0 1:0 2:1 2:0 2:0 2:0");

    DialogScript dialogs;
    // Changing to the owned cards leaves the changed deck, which asks first. Yes stores the three
    // old and three new copies, six in all.
    dialogs.Answer(QMessageBox::Yes);
    Press("cmdOwned");
    EXPECT_EQ(StoredCopies(alpha), 6);
    Click(form->gridCards, 0, Qt::RightButton);
    // The same menu has another title in the owned view, and no entry for a sideboard, which owned
    // cards do not have.
    EXPECT_EQ(Get<QMenu>("mnuEditAdd").title(), startup.GetLangText(1192));
    EXPECT_FALSE(Get<QMenu>("mnuEditAddS").menuAction()->isVisible());
    menu.close();
}

TEST_F(DeckEditorWindowTest, LeavingAChangedDeckAsksAndAFailedSaveLosesNothing)
{
    Open();
    DialogScript dialogs;
    QTest::keyClick(form->gridDeckCards, Qt::Key_Delete);
    dialogs.Answer(QMessageBox::No);
    Click(form->gridDecks, 1);
    EXPECT_THAT(dialogs.Texts(), ElementsAre(HasText("Alpha")));
    // After No the deck list shows the stored 2 again, not the 1 left by the deletion.
    EXPECT_EQ(form->gridDecks->Model().Cell(0, DeckColumn::InDeck), "2");

    // From here on the current deck is Beta, with a new title and a second copy of card 3.
    Retype(DeckColumn::DeckTitle, "Gamma");
    QTest::keyClick(form->gridDeckCards, Qt::Key_Insert);
    // Storing the copies fails while the title alone could be written. The save therefore has to
    // be all or nothing, and the title in the database is still Beta below.
    Refuse("INSERT ON trelDecks_Cards");
    dialogs.Answer(QMessageBox::Yes);
    // Two ways of leaving are tried, another deck and the Select button. Both have to stay on Beta
    // with the edits kept, and each gives one report.
    Click(form->gridDecks, 0);
    dialogs.Answer(QMessageBox::Yes);
    Press("cmdSelect");

    EXPECT_THAT(startup.Reports, testing::Each(HasText(startup.GetLangText(8005))));
    EXPECT_EQ(startup.Reports.size(), 2);
    ASSERT_TRUE(window->isVisible());
    EXPECT_EQ(SelectedTitle(), "Beta");
    EXPECT_EQ(Contents(), "3:0 3:0");
    EXPECT_EQ(catalogue.Count("tblDecks WHERE DeckTitle = 'Beta'"), 1);

    catalogue.Run("DROP TRIGGER refuse");
    dialogs.Answer(QMessageBox::Yes);
    // Now the save goes through, and the deck is chosen under its new title.
    QTest::keyClick(form->gridDecks, Qt::Key_Return);
    EXPECT_EQ(StoredCopies(beta), 2);
    EXPECT_THAT(chosen, ElementsAre(QString("0 %1 Gamma").arg(beta)));
}

TEST_F(DeckEditorWindowTest, EndingTheProgramOffersToSaveAChangedDeck)
{
    // The table window is shown because closing it is what ends the program here.
    tableWindow.show();
    Open();
    QTest::keyClick(form->gridDeckCards, Qt::Key_Delete);
    DialogScript dialogs;
    dialogs.Answer(QMessageBox::Yes);
    EXPECT_TRUE(tableWindow.close());
    EXPECT_EQ(StoredCopies(alpha), 2);
}

TEST_F(DeckEditorWindowTest, AShutDownAsksNothingAndSparesACommandThatIsWaiting)
{
    tableWindow.show();
    Open();
    QTest::keyClick(form->gridDeckCards, Qt::Key_Delete);
    const QPointer<QWidget> editor(window);
    DialogScript dialogs;
    // Runs while cmdDelete waits for its question. The editor is told to go, and then the table
    // window closes as well.
    dialogs.On<QMessageBox>([&](QMessageBox& question) {
        windows.DismissDeckEditor();
        // The rejection is queued, so the question ends only after this handler has returned.
        QTimer::singleShot(0, &question, &QMessageBox::reject);
        // Carries out pending deferred deletions at once. An editor that had been handed to
        // deleteLater would be gone here, under the command that still has to return into it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(tableWindow.close());
    });
    Press("cmdDelete");

    EXPECT_TRUE(editor);
    // Neither the unsaved deletion of a copy nor the deletion of the deck was carried out.
    EXPECT_EQ(StoredCopies(alpha), 3);
}

TEST_F(DeckEditorWindowTest, TheInformationIsSavedAsTypedWhereItMakesSense)
{
    Open();
    // Differs from the old title in letter case alone, which still has to be stored.
    Retype(DeckColumn::DeckTitle, "ALPHA");
    Retype(DeckColumn::IsSealedDeck, "perhaps");
    Get<QComboBox>("cmbDeck2").setEditText("No such type");
    Get<QPlainTextEdit>("txtDeck7").setPlainText("One\nTwo");
    // The search puts another panel in place of the deck information; the typed values have to
    // outlast that.
    Search("owl");
    Press("cmdInfo");
    Press("cmdSave");
    // The word perhaps is no answer to whether the deck is sealed, so the whole save is refused
    // and the title in the list stays as it was.
    EXPECT_THAT(startup.Reports, ElementsAre(HasText(startup.GetLangText(8021))));
    EXPECT_EQ(SelectedTitle(), "Alpha");

    Retype(DeckColumn::IsSealedDeck, "1");
    Press("cmdSave");
    // Reads the deck through a store of its own, so the comparison is with the database and not
    // with the editor. The 1 was stored as True, and the unknown type gave way to Casual.
    const GridRow stored = DeckStore(startup.Db, startup.Settings).DeckList()->first();
    EXPECT_EQ(stored.mid(1).join('|'), "ALPHA|Casual|||||One\nTwo|True|2|1");
    EXPECT_EQ(form->gridDecks->Model().Row(0), stored);
    EXPECT_EQ(Get<QComboBox>("cmbDeck2").currentText(), "Casual");
}

TEST_F(DeckEditorWindowTest, TheOwnedViewWritesAtOnceAndStaysTrueWhenThatFails)
{
    Open();
    DialogScript dialogs;
    dialogs.Answer(QMessageBox::Yes).Answer(QMessageBox::Ok);
    Get<QAction>("mnuDeckAddtoOwned").trigger();
    EXPECT_EQ(Get<QLineEdit>("txtDeck15").text(), "True");
    // Gives up one owned copy of card 1, so the deck still has three cards but only two of them
    // are owned.
    QTest::keyClick(form->gridDeckCards, Qt::Key_Minus, Qt::KeypadModifier);
    EXPECT_EQ(form->lblCardCount->text(), "3/2/1");

    Press("cmdOwned");
    Search("owl");
    // Plus and Insert each add one owned copy, F6 does nothing as there is no sideboard, and
    // Delete takes one away: 1 + 1 - 1 leaves 1.
    QTest::keyClick(form->gridCards, Qt::Key_Plus, Qt::KeypadModifier);
    QTest::keyClick(form->gridCards, Qt::Key_Insert);
    QTest::keyClick(form->gridCards, Qt::Key_F6);
    QTest::keyClick(form->gridCards, Qt::Key_Delete);
    EXPECT_EQ(Contents(), "1:- 2:- 3:-");
    EXPECT_EQ(form->lblNumberOwned->text(), "1");
    EXPECT_TRUE(form->gridDeckCards->isColumnHidden(CardColumn::Sb));

    Refuse("DELETE ON tblMyCards");
    dialogs.Answer(QMessageBox::Ok);
    QTest::keyClick(form->gridCards, Qt::Key_Delete);
    // The refused deletion must not show: the grid still counts three cards, like the table of
    // owned cards.
    EXPECT_EQ(form->lblCount->text(), "3");
    EXPECT_EQ(catalogue.Count("tblMyCards"), 3);

    Click(form->gridDecks, 0);
    EXPECT_EQ(Contents(), "1:0 1:0 2:1");
}

TEST_F(DeckEditorWindowTest, DecksAreMadeFilledAndDeleted)
{
    // The copies go first and then the decks, so the editor opens without a deck.
    catalogue.Run("DELETE FROM trelDecks_Cards");
    catalogue.Run("DELETE FROM tblDecks");
    Open();
    DialogScript dialogs;
    Press("cmdlistallcards");
    // Adding a card without a deck just brings up a message.
    dialogs.Answer(QMessageBox::Ok);
    QTest::keyClick(form->gridCards, Qt::Key_Insert);
    EXPECT_EQ(Contents(), "");

    // Makes the deck Untitled; the button then has to find another title and takes Untitled2.
    QTest::keyClick(form->gridDecks, Qt::Key_Insert);
    Press("cmdNew");
    EXPECT_EQ(SelectedTitle(), "Untitled2");
    dialogs.Answer(QMessageBox::Ok);
    Press("cmdAddAll");
    EXPECT_EQ(Contents(), "1:0 2:0 3:0");

    dialogs.Answer(QMessageBox::Cancel);
    Press("cmdDelete");
    EXPECT_EQ(SelectedTitle(), "Untitled2");
    dialogs.Answer(QMessageBox::Ok);
    QTest::keyClick(form->gridDecks, Qt::Key_Delete);
    // The selection moves on to the remaining deck, which is still empty, as cmdAddAll filled the
    // other one.
    EXPECT_EQ(SelectedTitle(), "Untitled");
    EXPECT_EQ(Contents(), "");
    EXPECT_THAT(startup.Reports, testing::IsEmpty());
}

TEST_F(DeckEditorWindowTest, ThePickerTellsEqualTitlesApartAndASpectatorLoadsNothing)
{
    // The second Alpha holds other cards. The picker has to go by the deck number, as the title
    // would lead to the first.
    const int twin = catalogue.AddDeck("Alpha", {3});
    windows.mnuPlayerLoadDeck_Click();
    auto& list = Find<QListWidget>(*VisibleWindow<frmSelectDeck>(), "lstDecks");
    QTest::keyClick(&list, Qt::Key_Down);

    // An index of -1 is a spectator, for whom neither the picker nor the editor may choose a deck.
    startup.LocalPlayerIndex = -1;
    QTest::keyClick(&list, Qt::Key_Return);
    emit list.itemDoubleClicked(list.currentItem());
    Open();
    QTest::keyClick(form->gridDecks, Qt::Key_Return);
    EXPECT_FALSE(form->cmdSelect->isEnabled());
    EXPECT_THAT(chosen, testing::IsEmpty());

    startup.LocalPlayerIndex = 0;
    // The picker is shown again with the same list, so the reference from above still holds, and
    // the twin is still the current row.
    windows.mnuPlayerLoadDeck_Click();
    QTest::keyClick(&list, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClick(&list, Qt::Key_Return);
    // Of the two key presses above, only one may choose the deck.
    EXPECT_THAT(chosen, ElementsAre(QString("0 %1 Alpha").arg(twin)));
}

TEST_F(DeckEditorWindowTest, ColumnWidthsAreKeptAtTheReferenceScale)
{
    // The screen is 1024 wide against a reference of 1280, a factor of 0.8. Widths are stored in
    // twips, 15 to the pixel, at the reference scale: 1500 twips are 100 pixels there and 80 here.
    startup.Screen = ScreenMetrics::For({1024, 768}, 1280);
    // A negative width is taken as none, and so a column is never lost.
    startup.Settings.SetText("Sizes/GridDecks", "0,1500,-1000,300");
    Open();
    EXPECT_EQ(form->gridDecks->columnWidth(1), 80);
    EXPECT_FALSE(form->gridDecks->isColumnHidden(2));
    EXPECT_EQ(form->gridDecks->columnWidth(2), 1);
    // Going back, 40 pixels divided by 0.8 are 50, and times 15 that is the 750 stored below.
    form->gridDecks->setColumnWidth(3, 40);
    Press("cmdClose");
    // The negative width became one pixel and is stored as 15, as are the columns for which the
    // setting had no entry.
    EXPECT_EQ(startup.Settings.Text("Sizes/GridDecks"), "0,1500,15,750,15,15,15,15,15,15,15");
    EXPECT_TRUE(startup.Settings.Text("Sizes/GridCards").startsWith("0,1500,1000,300,15,"));

    Open();
    EXPECT_EQ(form->gridDecks->columnWidth(3), 40);
    Press("cmdColumnDefault");
    // The default of 700 twips is 560 at the factor 0.8, while the setting keeps the 700.
    EXPECT_EQ(form->gridCards->ColumnTwips(1), 560);
    EXPECT_TRUE(startup.Settings.Text("Sizes/GridDeckcards").startsWith("0,700,1000,300,300,"));
}

// Every control on show that is smaller than it needs to be, or lies outside its parent or over a sibling.
QStringList Misplaced(const QWidget& parent)
{
    QStringList names;
    // Collects the areas of the siblings seen so far, so of two that overlap the later one is
    // named.
    QRegion taken;
    for (const QWidget* control : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!control->isVisible() || control->isWindow())
            continue;
        // Scroll areas may be smaller than their content, and a control with equal minimum and
        // maximum size has been given that size on purpose, so neither counts as squeezed.
        const bool scrolls = control->inherits("QAbstractScrollArea");
        const bool fixed = control->minimumSize() == control->maximumSize();
        const bool squeezed =
            !scrolls && !fixed && control->size() != control->size().expandedTo(control->minimumSizeHint());
        if (squeezed || !parent.rect().contains(control->geometry()) || taken.intersects(control->geometry()))
            names.append(control->objectName() + "/" + control->metaObject()->className());
        taken += control->geometry();
        // Goes down only into controls that arrange their children by a layout; the content of a
        // scroll area may lie outside its view.
        if (!scrolls && control->layout())
            names += Misplaced(*control);
    }
    return names;
}

TEST_F(DeckEditorWindowTest, NothingIsClippedOrCoveredInEitherModeOnASmallScreen)
{
    // Has to be set before the editor opens, as the German texts are the ones to be measured.
    startup.Language = ShippedTexts(kGerman);
    Open();
    DialogScript dialogs;
    // The first press stores mode 1, and the second goes back to 0. The question that comes with
    // it is answered with No.
    for (const char* storedMode : {"1", "0"}) {
        dialogs.Answer(QMessageBox::No);
        Press("cmdDEMode");
        EXPECT_EQ(startup.Settings.Text("DeckEditorMode"), storedMode);
        // The last button is pressed twice, to check the form both after the first press and after
        // the second.
        for (const char* button : {"cmdInfo", "cmdSearch", "adv", "adv"}) {
            Press(button);
            // A layout settles only as events are handled, so the check is repeated until nothing
            // is misplaced; on failure the names of the controls are printed.
            ASSERT_TRUE(WaitUntil([this] { return Misplaced(*form).isEmpty(); }))
                << storedMode << button << Misplaced(*form).join(' ');
        }
        // The two grids are equally wide in mode 1 and must differ in mode 0, which shows that the
        // arrangement really changed.
        EXPECT_EQ(form->gridCards->width() == form->gridDecks->width(), storedMode[0] == '1');
    }
}

} // namespace
} // namespace game
