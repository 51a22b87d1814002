/*
 * Loads decks through DeckLoader and checks the records sent, the cards dealt and the legality
 * lines in the history. The fixture fills a small catalogue whose sets, rules and reprints are
 * what the verdicts depend on. Ann's decks are loaded locally, from the catalogue or from plain
 * lists of ids, while Bob's arrives as records and has to wait for card data before it is judged.
 */
#include "game/table/DeckLoader.h"
#include "platform/Numbers.h"
#include "tests/support/game/DealtTable.h"
#include "tests/support/game/TestCatalogue.h"

#include <QSignalSpy>

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// The values are the card ids and show up in the expected records: kFox is 1, kOwl 2 and kEel 4.
enum : int { kFox = 1, kOwl, kOwlReprint, kEel, kRelic, kBan, kRats, kCore, kMeadow };

struct DeckLoading : testing::Test, DealtTable {
    DeckLoading()
    {
        catalogue.AddSet("Core", 1);
        catalogue.AddSet("Embers", 2);
        catalogue.AddSet("Tides", 3);
        // Only the first entry names its type, which is enough to deduce that of the list. The two
        // owls differ in the case of their titles and must still count as one card. Cards without
        // a Rule have no limit of their own.
        for (const TestCard& card : {TestCard{.Id = kFox, .Title = "Fox", .Set = "Embers"},
                                     {.Id = kOwl, .Title = "Owl", .Set = "Embers"},
                                     {.Id = kOwlReprint, .Title = "OWL", .Set = "Tides"},
                                     {.Id = kEel, .Title = "Eel", .Set = "Tides"},
                                     {.Id = kRelic, .Title = "Relic", .Set = "Embers", .Rule = "Restricted"},
                                     {.Id = kBan, .Title = "Ban", .Set = "Embers", .Rule = "Banned"},
                                     {.Id = kRats, .Title = "Rats", .Set = "Embers", .Rule = "Unlimited"},
                                     {.Id = kCore, .Title = "Bolt", .Set = "Core"},
                                     {.Id = kMeadow, .Title = "Meadow", .Set = "Core", .Color = "L"}}) {
            catalogue.AddCard(card);
            startup.DbCardIds[card.Id] = {};
        }
    }

    TestCatalogue catalogue{startup.Db};
    DeckLoader loader{startup, link};
};

TEST_F(DeckLoading, ADeckOfTheCatalogueReplacesTheSeatsCards)
{
    startup.FeatureFlags.Set(Feature::kLanguageMessages, false);
    startup.Options.DefaultLife = 30;
    startup.Options.OptionsCutDeck = startup.Options.OptionsLandStack = true;
    // Without a deck chosen, nothing may be sent, above all not the =PLAYCLEAR that would remove
    // the seat's cards.
    loader.PlayerLoadDeck(0);
    EXPECT_THAT(link.TakeRecords(), IsEmpty());

    // The ids go out sorted, 2,1,1 becoming 1,1,2. Numbers 19 to 21 go to the library and 22 to
    // the sideboard. The title's semicolon is escaped so that it does not end the NAME key.
    loader.PlayerLoadDeck(0, catalogue.AddDeck("a;b", {kOwl, kFox, kFox}, {kEel}), "a;b");
    EXPECT_THAT(link.TakeRecords(),
                ElementsAre("=H;T=*Ann loads a deck", "=PLAYCLEAR;I=0", "=SETLIFE;I=0;VALUE=20",
                            "=SETLIFE;I=0;VALUE=30", "=SETDECKNAME;I=0;NAME=a%3Bb", "=ALLOWSAVING;I=0;C=0",
                            "=A;P=0;I=19;L=1,1,2;S=4",
                            "=LIBRARYSHUFFLED;I=0;CONTENTS=" + Contents(0, Zone::Library) + ";T=44"));
    EXPECT_EQ(Contents(0, Zone::Sideboard), "22");
    // Ann's eight dealt cards are gone and four have come; the other eight are Bob's.
    EXPECT_EQ(startup.Cards.Count(), 4 + 8);
}

TEST_F(DeckLoading, ADeckChosenWhileNumbersAreAwaitedIsTheOnlyOneDealt)
{
    // While connected, loading waits for numbers. Both decks are still waiting when the grant
    // comes, and only the later choice may be dealt, hence a library of one owl.
    link.IsConnected = true;
    loader.PlayerLoadSealedDeck(0, {kFox, kFox}, {});
    loader.PlayerLoadSealedDeck(0, {kOwl}, {kEel});
    link.GrantNumbers();

    EXPECT_EQ(table.Player(0)->Deckname, "Sealed");
    ASSERT_EQ(table.Player(0)->Library.GetCount(), 1);
    EXPECT_EQ(table.Player(0)->Library.GetCard(1), kOwl);
}

TEST_F(DeckLoading, Verdicts)
{
    // Constructed stands for three formats at once. The block is the one most cards belong to, or
    // the first card's on a tie, and a reprint in it will do. So Owl before Eel fails, as Eel is
    // only in Tides, while Eel before Owl passes through the owl's Tides printing. Five owls over
    // two printings break the limit of four, and core cards alone make no block.
    const struct {
        const char* Name;
        QList<int> Cards;
        bool Constructed, Block;
    } cases[] = {
        {"four copies and any lands", QList<int>(4, kFox) + QList<int>(9, kMeadow), true, true},
        {"five copies over two printings", {kOwl, kOwl, kOwl, kOwl, kOwlReprint}, false, false},
        {"any number of an unlimited card", QList<int>(6, kRats), true, true},
        {"one restricted", {kRelic}, true, true},
        {"two restricted", {kRelic, kRelic}, false, false},
        {"banned", {kFox, kBan}, false, false},
        {"another block", {kEel, kFox, kFox}, true, false},
        {"another block's printing", {kOwlReprint, kFox, kFox}, true, true},
        {"a tie goes to the first", {kOwl, kEel}, true, false},
        {"so the reprint counts here", {kEel, kOwl}, true, true},
        {"core cards alone", {kCore, kMeadow}, true, false},
    };
    for (const auto& [name, cards, constructed, block] : cases) {
        // Drops the lines of the case before, so that an old verdict cannot satisfy the match.
        TakeHistory();
        loader.PlayerLoadSealedDeck(0, cards, {});
        const QString verdict = BooleanText(constructed);
        // Joined into one string, the lines must follow each other directly and in this order.
        EXPECT_THAT(TakeHistory().join('|'),
                    HasText("|Classic/T1: " + verdict + "|Standard/T2: " + verdict + "|Extended: " + verdict
                            + "|Block: " + BooleanText(block) + "|Ann: Library"))
            << name;
    }
}

TEST_F(DeckLoading, AStrangersDeckIsJudgedOnceAllItsDataIsAnsweredFor)
{
    const QSignalSpy needed(&table, &Table::CardInfoNeeded);
    link.Run("=PLAYCLEAR;I=1");
    // The cards get numbers 30 to 33, so id 900 stands for 31 and 32. The request names each
    // unknown id once and leaves out id 1, which the catalogue has.
    link.Run("=A;P=1;I=30;L=1,900,900,901;S=");
    ASSERT_EQ(needed.count(), 1);
    EXPECT_THAT(needed[0][0].value<QList<int>>(), ElementsAre(900, 901));

    startup.AddCardInfo({.CardID = 900, .CardTitle = "Stranger", .ColorCode = "U", .TournStandard = "Banned"});
    table.CardInfoAnswered(900);
    EXPECT_TRUE(startup.GetCardByNumber(31)->HasToolTip);
    // One id is still open, so no verdict yet. Taking the history here also leaves just the lines
    // of the second answer for the last check.
    EXPECT_THAT(TakeHistory(), Not(Contains("Bob's Legality:")));

    // Answered without any card data, which still ends the wait. The count is 3 because both
    // copies of 900 and the one of 901 are missing from the card list.
    table.CardInfoAnswered(901);
    EXPECT_THAT(TakeHistory(),
                ElementsAre("Bob's Legality:", "Classic/T1: True", "Standard/T2: False", "Extended: True",
                            "Block: False", "Bob has cards that are not in the card list: 3"));
}

} // namespace
} // namespace game
