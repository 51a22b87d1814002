/*
 * Follows sealed play from the drawing of packs to the deck on the table. Most tests drive the
 * real windows by button name and key: a request lists packs, a chooser replaces each pack of any
 * set by a chosen one, and an editor splits the pool into a deck and the rest, which a signal
 * hands on. The fixture gives one player a small catalogue in which the contents of a pack are
 * nearly certain, so exact lists can be compared. The last test joins two copies of the program in
 * one process and checks that both tables agree.
 */
#include "game/decks/CardRow.h"
#include "game/decks/ui/sealed/SealedPlay.h"
#include "game/decks/ui/sealed/frmSealed.h"
#include "game/decks/ui/sealed/frmSealedEditor.h"
#include "game/decks/ui/sealed/frmSelectSet.h"
#include "game/foundation/ui/Grid.h"
#include "tests/support/Testing.h"
#include "tests/support/game/LocalLink.h"
#include "tests/support/game/TestCatalogue.h"
#include "tests/support/game/TestCopy.h"
#include "tests/support/game/TestStartup.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpontaneKeyEvent>
#include <QTest>

namespace game {
namespace {

// Cards are drawn in a random order, so the titles are sorted before they are compared. The
// version follows the title to tell the two printings of Mire apart.
QString Titles(const GridRows& cards)
{
    QStringList titles;
    for (const GridRow& card : cards)
        titles.append(card[CardColumn::CardTitle] + card[CardColumn::Version]);
    titles.sort();
    return titles.join(' ');
}

// "Ash" has starters and boosters, "Oak" only boosters. Every pack asks for all the cards there are, or more.
class Sealed : public testing::Test {
protected:
    Sealed()
    {
        Link.SeatPlayer(0, "Ann");
        // The cards are numbered in the order they are added: Ant 1, Bee 2, Cat 3, Roc 4, Mire 5
        // and 6, Crag 7, Ford 8. The numbers of the chosen deck further down depend on this order.
        for (const char* title : {"Ant", "Bee", "Cat"})
            Catalogue.AddCard({.Title = title, .Set = "Ash"});
        Catalogue.AddCard({.Title = "Roc", .Set = "Ash", .Rarity = "R"});
        Catalogue.AddCard({.Title = "Mire", .Set = "Ash", .Rarity = "L", .Version = "A"});
        Catalogue.AddCard({.Title = "Mire", .Set = "Ash", .Rarity = "L", .Version = "B"});
        Catalogue.AddCard({.Title = "Crag", .Set = "Oak"});
        Catalogue.AddCard({.Title = "Ford", .Set = "Oak", .Rarity = "L"});
        // Ash has three commons, no uncommon and one rare, so a booster that asks for 3, 2 and 9
        // gives Ant, Bee, Cat and Roc once each.
        Catalogue.Run(
            "UPDATE tlkpCardSets SET StarterExists = 1, CommonStarter = 3, LandStarter = 5, CommonBooster = 3,"
            " UncommonBooster = 2, RareBooster = 9 WHERE CardSetName = 'Ash'");
        Catalogue.Run("UPDATE tlkpCardSets SET CommonBooster = 1, LandBooster = 2 WHERE CardSetName = 'Oak'");
    }

    static void Press(QWidget& window, const QString& button) { Find<QPushButton>(window, button).click(); }

    // The row is selected first because the key acts on the current row of the grid.
    static void PressKey(QWidget& editor, const QString& name, int row, Qt::Key key)
    {
        Find<Grid>(editor, name).GridSelectRow(row);
        QTest::keyClick(&Find<Grid>(editor, name), key);
    }

    // Cards in the deck, then cards still available: "9/0" is nine in the deck and none left.
    static QString Counts(QWidget& editor)
    {
        return Find<QLabel>(editor, "lblCount").text() + '/' + Find<QLabel>(editor, "lblAvailableCount").text();
    }

    TestStartup App;
    TestCatalogue Catalogue{App.Db};
    // The board, the link and the play each take what is declared above them, so this order has to
    // stay.
    Table Board{App};
    LocalLink Link{App, Board};
    SealedPlay Play{App, Link};
};

TEST_F(Sealed, OnlyLandsRepeatInAPackAndBasicOnesGoToTheStock)
{
    // An Oak booster asks for two lands and has only Ford to give, so Ford comes twice, while no
    // other card repeats within a pack. Crag is drawn as a common but goes to the stock, since its
    // title is that of a basic land. The stock holds each printing once, however many lands a pack
    // asks for. An unknown set gives nothing.
    const struct {
        QString Starters, Boosters, Cards, Lands;
    } cases[] = {
        {"", "Ash,Ash", "Ant Ant Bee Bee Cat Cat Roc Roc", "MireA MireB"},
        {"Ash", "Oak,Unknown", "Ant Bee Cat Ford Ford", "Crag MireA MireB"},
        {"Unknown", "", "", ""},
    };
    for (const auto& [starters, boosters, cards, lands] : cases) {
        const SealedPool pool = BuildSealedPool(App, PacksOf(starters, boosters));
        EXPECT_EQ(Titles(pool.Cards), cards);
        EXPECT_EQ(Titles(pool.BasicLands), lands);
    }

    // Each booster now gives one of three commons. If the draw is even, the chance that some card
    // never comes in 100 packs is about 3 × (2/3)^100, which is next to nothing.
    Catalogue.Run("UPDATE tlkpCardSets SET CommonBooster = 1, RareBooster = 0");
    QSet<QString> drawn;
    for (int pack = 0; pack < 100; ++pack)
        drawn.insert(Titles(BuildSealedPool(App, PacksOf("", "Ash")).Cards));
    EXPECT_EQ(drawn, QSet<QString>({"Ant", "Bee", "Cat"}));
    // A list of a hundred thousand names is cut to fewer than a thousand packs.
    EXPECT_LT(PacksOf("", QString("Ash,").repeated(100000)).size(), 1000);
}

TEST_F(Sealed, TheRequestListsThePacksChosen)
{
    QSignalSpy requests(&Play, &SealedPlay::RequestSealed);
    Play.mnuPlayerSealedDeck_Click();
    frmSealed& request = *VisibleWindow<frmSealed>();
    DialogScript user;
    // Okay without any pack brings up a message and sends no request: the spy holds just one at
    // the end.
    user.Answer(QMessageBox::Ok);
    Press(request, "cmdRemoveBooster");
    Press(request, "cmdOkay");

    // Row 0 is any set, 1 is Ash and 2 is Oak, so the list becomes Ash, Oak, Oak, Any, Ash.
    for (const int row : {1, 2, 2, 0, 1}) {
        Find<QListWidget>(request, "lstBoosterSet").setCurrentRow(row);
        Press(request, "cmdAddBooster");
    }
    // Removes the pack added last and leaves the selection on the new last one, row 3 of four.
    Press(request, "cmdRemoveBooster");
    EXPECT_EQ(Find<QListWidget>(request, "lstBooster").currentRow(), 3);
    Press(request, "cmdOkay");
    EXPECT_EQ(requests, QList<QVariantList>({{"", "Ash,Oak,Oak,Any"}}));
}

TEST_F(Sealed, APlayerChoosesAnySetBuildsAndTakesTheDeckToTheTable)
{
    QSignalSpy chosen(&Play, &SealedPlay::DeckChosen);
    Play.StartSealed("", "Ash,Any,Any");
    Find<QListWidget>(*VisibleWindow<frmSelectSet>(), "lstSet").setCurrentRow(1);
    Press(*VisibleWindow<frmSelectSet>(), "cmdOkay");
    // A chooser is still open after the first Okay. Closing it must not lose the second pack of
    // any set: the four Fords below are two from each of two Oak packs.
    VisibleWindow<frmSelectSet>()->close();
    frmSealedEditor& editor = *VisibleWindow<frmSealedEditor>();
    // A start while the editor is open must leave its pool alone. An Ash starter would have added
    // a second Ant, Bee and Cat.
    Play.StartSealed("Ash", "");
    EXPECT_EQ(Titles(Find<Grid>(editor, "gridCards").Model().Rows()), "Ant Bee Cat Ford Ford Ford Ford Roc");

    Press(editor, "cmdAddAll");
    // A basic land comes out of the stock on top of the eight cards of the pool, which makes nine.
    PressKey(editor, "gridBasicLand", 1, Qt::Key_Return);
    EXPECT_EQ(Counts(editor), "9/0");
    // The eight cards return to the pool, but the land does not join them, or the count would be
    // 9.
    Press(editor, "cmdRemoveAll");
    EXPECT_EQ(Counts(editor), "0/8");

    // The deck gets two of the first Mire and then Bee. Delete does nothing in the grid of
    // available cards, and in the deck, which lists Bee first, it removes the Mire in row 2. Bee
    // and one Mire are left.
    PressKey(editor, "gridBasicLand", 1, Qt::Key_Insert);
    PressKey(editor, "gridBasicLand", 1, Qt::Key_Insert);
    PressKey(editor, "gridCards", 1, Qt::Key_Return);
    PressKey(editor, "gridCards", 0, Qt::Key_Delete);
    PressKey(editor, "gridDeckCards", 2, Qt::Key_Delete);

    DialogScript user;
    user.Answer(QMessageBox::Ok).Answer(QMessageBox::Ok);
    // Without a seat there is only a message, and the editor stays open with the deck, so the
    // second press can still take it to the table.
    App.LocalPlayerIndex = -1;
    Press(editor, "cmdSelect");
    App.LocalPlayerIndex = 0;
    Press(editor, "cmdSelect");
    EXPECT_THAT(user.Texts().first(), HasText("spectator"));
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen[0][1].value<QList<int>>(), QList<int>({2, 5}));
    // The cards that were not chosen go along as a second list.
    EXPECT_EQ(chosen[0][2].value<QList<int>>(), QList<int>({1, 3, 8, 8, 8, 8, 4}));
    EXPECT_FALSE(VisibleWindow<frmSealedEditor>());
}

TEST_F(Sealed, TheCloseBoxCannotLoseAPoolButCancelCan)
{
    App.Options.PlayerName = "A;B";
    Play.StartSealed("Ash", "");
    frmSealedEditor& editor = *VisibleWindow<frmSealedEditor>();
    QCloseEvent closeBox;
    // Marks the event as one from the window system, which sets the close box apart from a close()
    // in the program.
    QSpontaneKeyEvent::setSpontaneous(&closeBox);
    // Sent through notify because sendEvent would clear that mark again.
    qApp->notify(&editor, &closeBox);
    EXPECT_FALSE(closeBox.isAccepted());

    // Empties the records so far, so that only what Cancel sends is compared. The semicolon in the
    // name has to travel as %3B, since semicolons separate the fields of a record.
    Link.TakeRecords();
    Press(editor, "cmdCancel");
    EXPECT_FALSE(editor.isVisible());
    EXPECT_THAT(Link.TakeRecords(), testing::ElementsAre(HasText("=H;T=*A%3BB gave up")));
}

template <typename Window>
QList<Window*> VisibleWindowsOf()
{
    QList<Window*> windows;
    // Both copies run in this process, so their windows turn up in one list.
    for (QWidget* widget : VisibleWindows()) {
        if (auto* window = dynamic_cast<Window*>(widget))
            windows.append(window);
    }
    return windows;
}

// Each copy opens its packs from its own catalogue; only the decks taken to the table travel.
TEST(SealedGame, TwoPlayersAgreeEachChoosesASetOnceAndBothTablesShowBothLibraries)
{
    TestCopy ann("Ann");
    TestCopy bob("Bob");
    ann.Serve();
    bob.Join(ann);
    // Both copies know Ash with its one card, but each has a set the other lacks, and every
    // booster asks for two commons.
    const auto stock = [](TestCopy& copy, const QString& ownSet, const QStringList& titles) {
        TestCatalogue catalogue(copy.Db);
        catalogue.AddCard({.Title = "Ant", .Set = "Ash"});
        for (const QString& title : titles)
            catalogue.AddCard({.Title = title, .Set = ownSet});
        catalogue.Run("UPDATE tlkpCardSets SET CommonBooster = 2");
    };
    stock(ann, "Oak", {"Bee", "Cat"});
    stock(bob, "Elm", {"Dog"});

    // Declared after the two copies, the plays are destroyed before the sessions they refer to.
    // The pointers keep each play at its address while the vector grows.
    std::vector<std::unique_ptr<SealedPlay>> plays;
    for (TestCopy* copy : {&ann, &bob}) {
        auto& play = *plays.emplace_back(std::make_unique<SealedPlay>(*copy, copy->Session));
        QObject::connect(&copy->Session, &Session::StartSealed, &play, &SealedPlay::StartSealed);
        QObject::connect(&play, &SealedPlay::DeckChosen, &copy->Game.Decks, &DeckLoader::PlayerLoadSealedDeck);
    }
    QSignalSpy asked(&bob.Session, &Session::SealedAsked);
    ann.Session.RequestSealed("", "Ash,Any");
    ASSERT_TRUE(WaitUntil([&] { return asked.size() == 1; }));
    bob.Session.AnswerSealed(true);

    ASSERT_TRUE(WaitUntil([] { return VisibleWindowsOf<frmSelectSet>().size() == 2; }));
    for (frmSelectSet* chooser : VisibleWindowsOf<frmSelectSet>()) {
        auto& sets = Find<QListWidget>(*chooser, "lstSet");
        // The last set is the copy's own. Ann gets Ant, Bee and Cat, and Bob gets Ant and Dog,
        // which explains the libraries of 3 and 2 below.
        sets.setCurrentRow(sets.count() - 1);
        Find<QPushButton>(*chooser, "cmdOkay").click();
    }
    ASSERT_TRUE(WaitUntil([] { return VisibleWindowsOf<frmSealedEditor>().size() == 2; }));
    EXPECT_TRUE(VisibleWindowsOf<frmSelectSet>().isEmpty());

    DialogScript user;
    user.Answer(QMessageBox::Ok).Answer(QMessageBox::Ok);
    for (frmSealedEditor* editor : VisibleWindowsOf<frmSealedEditor>()) {
        Find<QPushButton>(*editor, "cmdAddAll").click();
        Find<QPushButton>(*editor, "cmdSelect").click();
    }
    const auto library = [](const TestCopy& table, const TestCopy& player) {
        const clsPlayer* seat = table.Players[player.LocalPlayerIndex];
        // A seat may still be empty while the link catches up. It then counts as -1, so the wait
        // simply goes on.
        return seat ? seat->Library.GetCount() : -1;
    };
    // Waits for what each table shows of the other player, because those decks have to cross the
    // link first.
    ASSERT_TRUE(WaitUntil([&] { return library(ann, bob) == 2 && library(bob, ann) == 3; }));
    Settle({&ann, &bob});
    EXPECT_EQ(library(ann, ann), 3);
    EXPECT_EQ(library(bob, bob), 2);
    EXPECT_EQ(bob.TableText(), ann.TableText());
}

} // namespace
} // namespace game
