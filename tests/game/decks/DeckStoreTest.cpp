/*
 * Runs the deck store and the deck rules on an SQLite database that is filled through a catalogue
 * of test cards. Most tests change decks or owned copies through the store and then read the
 * tables directly, so they check what was written as well as what a call returned. Failures are
 * forced by unknown card numbers, by triggers that refuse a statement and by killing a program
 * while it saves. The legality tests store each list of cards as a deck first, since the rules
 * judge the rows that the store reads back.
 */
#include "game/decks/DeckStore.h"

#include "game/decks/DeckEditor.h"
#include "game/decks/DeckVerdicts.h"
#include "tests/support/KillWhileSaving.h"
#include "tests/support/Testing.h"
#include "tests/support/game/TestCatalogue.h"
#include "tests/support/game/TestStartup.h"

namespace game {
namespace {

class DeckStoreTest : public testing::Test {
protected:
    void SetUp() override
    {
        catalogue.AddCard({.Id = 1, .Title = "Ash Fox"});
        catalogue.AddCard({.Id = 2, .Title = "Bog Owl"});
    }

    // Reads the table and not the store, so that a wrong answer of the store cannot hide a wrong
    // title.
    QString TitleOf(int deckId)
    {
        return catalogue.Run("SELECT DeckTitle FROM tblDecks WHERE DeckID = ?", {deckId}).Text();
    }

    void Refuse(const QString& change)
    {
        // RAISE(ABORT) makes the matching statement fail, which stops a change of several
        // statements at a chosen point. The trigger's name is fixed, so the one before must be
        // dropped before the next is made.
        catalogue.Run("CREATE TRIGGER refuse BEFORE " + change + " BEGIN SELECT RAISE(ABORT, 'refused'); END");
    }

    // Adds a new deck at each call and takes the rows from the store. The result is dereferenced
    // unchecked, so reading the deck must succeed.
    GridRows RowsOf(const QList<int>& cardIds) { return *store.DeckCards(catalogue.AddDeck("Judged", cardIds)); }

    TestStartup startup;
    // The catalogue and the store refer to the startup's database, so the startup must be declared
    // before them.
    TestCatalogue catalogue{startup.Db};
    DeckStore store{startup.Db, startup.Settings};
};

TEST_F(DeckStoreTest, ATakenTitleGetsTheFirstFreeNumberEvenPastAHundred)
{
    ASSERT_TRUE(startup.Db.Begin());
    // The small "a" counts as the same title, so "Ann's" is taken and numbering starts at 2. With
    // 2 to 100 taken as well, the first free title is "Ann's101".
    catalogue.AddDeck("ann's", {});
    for (int number = 2; number <= 100; ++number)
        catalogue.AddDeck("Ann's" + QString::number(number), {});
    ASSERT_TRUE(startup.Db.Commit());

    EXPECT_EQ(TitleOf(*store.CreateDeck({"Ann's"})), "Ann's101");
}

TEST_F(DeckStoreTest, ACloneHasTheFieldsAndBothSections)
{
    // The cards are given as main, sideboard, main, which the list shows as the counts 2 and 1 at
    // the end of the row. The clone's title gets a number because "Foxes" is taken.
    const int source = *store.CreateDeck({"Foxes", 3, "Ann", "2", "Fast", "a@b", "One\nTwo"},
                                         {{2, DeckSection::Main}, {1, DeckSection::Sideboard}, {2, DeckSection::Main}});
    const int clone = *store.CloneDeck(source);

    EXPECT_EQ(store.DeckList()->at(1).mid(1).join('|'), "Foxes2|Block|Ann|2|Fast|a@b|One\nTwo|False|2|1");
    EXPECT_EQ(*store.DeckCards(clone), *store.DeckCards(source));
    EXPECT_FALSE(store.CloneDeck(999));
}

TEST_F(DeckStoreTest, AProgramKilledWhileItSavesLeavesTheOldDeckOrTheNew)
{
    // Each version has a title of its own and nothing but the card that the one before it lacks.
    constexpr int kCopies = 300;
    const GridRows cards = RowsOf({1, 2});
    // An odd number takes the second row and an even one the first: version 7 is 300 copies of one
    // card and version 8 is 300 of the other. A deck mixed from two versions equals neither.
    const auto cardsOf = [&](int number) { return GridRows(kCopies, cards.at(number % 2)); };
    const int deck = catalogue.AddDeck("Foxes", {});

    const auto open = [this] { return startup.Db.Open(startup.Options.MainDir, startup.Folder.Path()); };
    DeckEditor editor(startup);
    const auto save = [&](int number) {
        // The database is closed before the killing starts, so the first save opens it and loads
        // the deck into the editor. Later saves go on with both.
        if (number == 1 && open()) {
            editor.RefreshDecks();
            editor.LoadDeckCards(deck);
        }
        editor.Contents().SetRows(cardsOf(number));
        editor.SetField(DeckColumn::DeckTitle, QString::number(number));
        return editor.SaveDeck();
    };

    for (unsigned seed = 0; seed < 25; ++seed) {
        SCOPED_TRACE(seed);
        startup.Db.Close();
        const int saved = KillWhileSaving(seed, save);

        ASSERT_TRUE(open());
        EXPECT_EQ(catalogue.Run("PRAGMA integrity_check").Text(), "ok");
        // Before any save the title is still "Foxes", which toInt reads as 0, the number of saves
        // done so far.
        const int found = TitleOf(deck).toInt();
        // The last save may have been stored before it could be counted. With 7 saves counted, the
        // title may be 7 or 8, and the cards must then be those of the same number.
        ASSERT_THAT(found, testing::AnyOf(saved, saved + 1));
        // Compared inside ASSERT_TRUE, a failure does not print two lists of 300 rows.
        ASSERT_TRUE(*store.DeckCards(deck) == cardsOf(found));
    }
}

TEST_F(DeckStoreTest, AChangeThatFailsHalfWayLeavesNothingBehind)
{
    const int deck = catalogue.AddDeck("Foxes", {1, 1});
    const GridRows before = *store.DeckList();

    // There is no card 404, so each list begins with a card that can be stored and fails at the
    // second. The first must be taken back too.
    EXPECT_FALSE(store.SaveDeckCards(deck, {{2}, {404}}));
    EXPECT_FALSE(store.CreateDeck({"Broken"}, {{1}, {404}}));
    // Card 1 still goes in and card 2 is refused, so the count of 0 for card 1 below shows that
    // the first insert was undone.
    Refuse("INSERT ON tblMyCards WHEN NEW.CardID = 2");
    EXPECT_FALSE(store.AddOwnedCards({1, 2}));
    catalogue.Run("DROP TRIGGER refuse");
    // The refusal is at the row of the deck itself. The two cards counted below show that a
    // refused deletion also leaves the deck's contents.
    Refuse("DELETE ON tblDecks");
    EXPECT_FALSE(store.DeleteDeck(deck));
    // Deck 1 is the one that holds the owned copies, and after the refusal it must still be the
    // owned deck.
    EXPECT_FALSE(store.DeleteDeck(1));

    EXPECT_EQ(*store.DeckList(), before);
    EXPECT_EQ(catalogue.Count("trelDecks_Cards WHERE CardID = 1"), 2);
    EXPECT_EQ(store.OwnedCopies(1), 0);
    EXPECT_EQ(*store.getOwnedDeckID(), 1);
}

TEST_F(DeckStoreTest, OwnedCopiesOutliveTheirDeckAndTheOwnedDeck)
{
    const int deck = catalogue.AddDeck("Foxes", {1});
    // Both copies are booked to the new deck. Deleting it moves them to deck 1, the owned deck,
    // and deleting that one moves them on to a new deck called "Owned".
    ASSERT_TRUE(store.AddOwnedCards({1, 1}, deck));

    ASSERT_TRUE(store.DeleteDeck(deck));
    EXPECT_EQ(catalogue.Count("tblMyCards WHERE DeckID = 1"), 2);

    ASSERT_TRUE(store.DeleteDeck(1));
    const int owned = startup.Settings.Integer("OwnedDeckID");
    // The new owned deck has a higher number than both deleted decks, and the setting has to name
    // it.
    EXPECT_GT(owned, deck);
    EXPECT_EQ(TitleOf(owned), "Owned");
    EXPECT_EQ(catalogue.Count("tblMyCards WHERE DeckID = " + QString::number(owned)), 2);

    ASSERT_TRUE(store.RemoveOwnedCard(1));
    // One of two copies is left. Titles match whatever their case, but a percent sign is an
    // ordinary character here and no wildcard.
    EXPECT_EQ(store.OwnedCopiesOfTitle("ash fox"), 1);
    EXPECT_EQ(store.OwnedCopiesOfTitle("Ash%"), 0);
}

TEST_F(DeckStoreTest, CopiesAreLimitedByPrintingAndRuleWord)
{
    catalogue.AddCard({.Id = 3, .Title = "Ash Fox", .Version = "B"});
    catalogue.AddCard({.Id = 4, .Title = "Rat", .Rule = "Unlimited"});
    catalogue.AddCard({.Id = 5, .Title = "Crown", .Rule = "Restricted"});
    catalogue.AddCard({.Id = 6, .Title = "Crown", .Version = "B", .Rule = "Restricted"});
    catalogue.AddCard({.Id = 7, .Title = "Doom", .Rule = "Banned"});
    // The limit of four holds for each printing, so four of card 1 and four of card 3 pass under
    // one title while five of card 1 do not. A restricted card may appear once in each printing,
    // and its second copy is found even with another card between. One banned card is enough to
    // fail.
    const std::pair<QList<int>, bool> cases[] = {
        {{}, true},
        {{1, 1, 1, 1, 3, 3, 3, 3}, true},
        {{1, 1, 1, 1, 1}, false},
        {QList<int>(9, 4), true},
        {{5, 6}, true},
        {{5, 1, 5}, false},
        {{1, 7}, false},
    };
    for (const auto& [cards, legal] : cases) {
        EXPECT_EQ(CheckDeckLegality(RowsOf(cards), CardColumn::Standard, startup.Db, startup.BasicLandTitles), legal)
            << testing::PrintToString(cards);
    }
}

TEST_F(DeckStoreTest, ABlockDeckKeepsToTheBlockOfMostOfItsCards)
{
    catalogue.AddSet("Core", 1);
    catalogue.AddSet("Later", 3);
    catalogue.AddCard({.Id = 3, .Title = "Ash Fox", .Set = "Later"});
    catalogue.AddCard({.Id = 4, .Title = "Cave Bat", .Set = "Later"});
    catalogue.AddCard({.Id = 5, .Title = "Bog Owl", .Set = "Core"});
    catalogue.AddCard({.Id = 6, .Title = "MEADOW", .Set = "Later"});
    // Cards 1 and 2 are of the catalogue's default set. In the tie, Later would have allowed both
    // cards, as Ash Fox is printed there too, so the refusal shows that the first row decided. In
    // the fifth case three core cards outnumber card 1 but do not make Core the block, and Bog Owl
    // passes through its printing as card 2. MEADOW in capitals still counts as a basic land.
    const std::pair<QList<int>, bool> cases[] = {
        {{2, 2, 4}, false},   // from another block
        {{2, 2, 3}, true},    // but printed in this one too
        {{2, 6, 6}, true},    // basic lands are not counted
        {{1, 4}, false},      // a tie goes to the first row
        {{1, 5, 5, 5}, true}, // core cards are not counted
        {{4, 5}, false},      // but need a printing in the block
    };
    for (const auto& [cards, legal] : cases) {
        const GridRows deck = RowsOf(cards);
        EXPECT_EQ(CheckDeckLegality(deck, CardColumn::Block, startup.Db, startup.BasicLandTitles), legal)
            << testing::PrintToString(cards);
        // The same decks all pass as Classic, so the block rule alone refused them above.
        EXPECT_TRUE(CheckDeckLegality(deck, CardColumn::Classic, startup.Db, startup.BasicLandTitles));
    }
}

TEST_F(DeckStoreTest, TheCollectionMustHoldEveryPrintingOfTheDeck)
{
    catalogue.AddCard({.Id = 3, .Title = "Ash Fox", .Version = "B"});
    // Two copies of the first printing are owned. A third copy is one too many, and card 3 is not
    // covered by card 1 although they share a title.
    ASSERT_TRUE(store.AddOwnedCards({1, 1}));

    EXPECT_TRUE(CountOwnedDeckCards(RowsOf({1, 1}), store));
    EXPECT_FALSE(CountOwnedDeckCards(RowsOf({1, 1, 1}), store));
    EXPECT_FALSE(CountOwnedDeckCards(RowsOf({1, 3}), store));
}

} // namespace
} // namespace game
