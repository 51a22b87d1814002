/*
 * Checks the order of cards in piles, the shuffles, the text form of a pile's contents, and the
 * seats. Make turns a string into a pile of registered cards and Letters turns a pile back into a
 * string, so a test can compare whole orders at once. Positions count from 1 at the top.
 */
#include "tests/support/Testing.h"
#include "tests/support/game/TestStartup.h"

#include <QMap>

#include <algorithm>

namespace game {
namespace {

// A pile is written as letters from the top down; the small ones are lands. A letter's code is its id and number.
class Pile : public testing::Test {
protected:
    clsDeck Make(const QString& letters)
    {
        // Each call empties the card registry, so cards of an earlier pile can no longer be looked
        // up there.
        startup.Cards.Clear();
        clsDeck pile;
        for (const QChar letter : letters) {
            // A land has to be recognised despite the line break after its type, while a "Land
            // Creature" is to be spread like a spell.
            startup.AddCard(letter.unicode(), letter, letter.isLower() ? "Land\r\n" : "Land Creature");
            pile.AddCard(startup.CreateCard(letter.unicode(), letter.unicode(), 0));
        }
        return pile;
    }

    static QString Letters(const clsDeck& pile)
    {
        QString letters;
        for (int position = 1; position <= pile.GetCount(); ++position)
            letters += QChar(pile.GetCard(position));
        return letters;
    }

    TestStartup startup;
};

using Cases = std::initializer_list<std::pair<QString, QString>>;

TEST_F(Pile, PositionsOutsideThePileChangeNothing)
{
    clsDeck pile = Make("ABCD");
    EXPECT_FALSE(pile.Remove(0));
    EXPECT_FALSE(pile.Remove(5));
    EXPECT_EQ(pile.GetCard(-1), 0);

    const CardPtr card = pile.Remove(1);
    EXPECT_FALSE(pile.AddCardPosition(card, -1));
    // The position is the number of cards left above: 2 puts A behind B and C. The 99 further down
    // means the bottom.
    pile.AddCardPosition(card, 2);
    EXPECT_EQ(Letters(pile), "BCAD");
    pile.AddCardPosition(pile.Remove(1), 99);
    pile.AddCardTop(pile.Remove(3));
    EXPECT_EQ(Letters(pile), "DCAB");
    EXPECT_EQ(pile.PositionOf('A'), 3);
}

TEST_F(Pile, TheSplitShuffleIsOnePerfectRiffle)
{
    // The lower part goes first: ABCD splits into AB and CD and gives CADB. Half of an odd pile is
    // rounded to the even number, so of five cards two form the upper part (2.5), and of seven
    // cards four (3.5).
    for (const auto& [before, after] : Cases{{"", ""},
                                             {"A", "A"},
                                             {"AB", "BA"},
                                             {"ABC", "CAB"},
                                             {"ABCD", "CADB"},
                                             {"ABCDE", "CADBE"},
                                             {"ABCDEFG", "EAFBGCD"}}) {
        clsDeck pile = Make(before);
        pile.SplitShuffle();
        EXPECT_EQ(Letters(pile), after);
    }
}

TEST_F(Pile, LandsAreSpreadInAFixedPattern)
{
    // In both piles of eight the two lands end up at positions 2 and 5, and the other cards fill
    // the rest in their old order.
    for (const auto& [before, after] :
         Cases{{"abcd", "dbac"}, {"ABC", "ABC"}, {"ABCDEFab", "AaBCbDEF"}, {"aABCbDEF", "AaBCbDEF"}}) {
        clsDeck pile = Make(before);
        pile.SeperateShuffle(startup.CardInfos);
        EXPECT_EQ(Letters(pile), after);
    }
}

// Stepping by five through a pile of five, ten or fifteen cards must not come to rest on the gap for ever.
TEST_F(Pile, EveryShuffleKeepsTheCardsOfEveryMixture)
{
    startup.Options.OptionsLandStack = startup.Options.OptionsCutDeck = startup.Options.OptionsSplitShuffle = true;
    // Covers piles from empty to 28 cards. Five shares a factor with 5, 10 and 15, so in ten cards
    // its steps reach only two places, which may both be taken.
    for (int spells = 0; spells <= 16; ++spells) {
        for (int lands = 0; lands <= 12; ++lands) {
            const QString sorted = QString("ABCDEFGHIJKLMNOP").left(spells) + QString("abcdefghijkl").left(lands);
            clsDeck pile = Make(sorted);
            pile.Shuffle(startup.Options, startup.CardInfos, startup.Random);
            QString letters = Letters(pile);
            // Capitals sort before small letters, so the result equals the starting string if no
            // card was lost or doubled.
            std::sort(letters.begin(), letters.end());
            ASSERT_EQ(letters, sorted);
        }
    }
}

TEST_F(Pile, TheRandomShuffleIsEvenAndACutAlwaysMovesCards)
{
    startup.Random.seed(7);
    const clsDeck sorted = Make("ABC");
    QMap<QString, int> shuffles;
    QMap<QString, int> cuts;
    // Three cards have six orders, so 6000 rounds should give about 1000 of each. The fixed seed
    // makes the counts repeatable.
    for (int round = 0; round < 6000; ++round) {
        clsDeck shuffled = sorted;
        shuffled.RandomShuffle(startup.Random);
        ++shuffles[Letters(shuffled)];
        clsDeck cut = sorted;
        cut.CutShuffle(startup.Random);
        ++cuts[Letters(cut)];
    }
    EXPECT_EQ(shuffles.size(), 6);
    EXPECT_THAT(shuffles.values(), testing::Each(testing::AllOf(testing::Gt(900), testing::Lt(1100))));
    // Cutting ABC after one card gives BCA, after two CAB. ABC itself would mean that nothing
    // moved.
    EXPECT_EQ(cuts.keys(), QStringList({"BCA", "CAB"}));
}

TEST_F(Pile, ContentsTravelAsNumbersAndABadListChangesNothing)
{
    clsDeck pile = Make("ABC");
    EXPECT_TRUE(pile.SetContents("67,65", startup.Cards));
    // These hold something that is no number, an unknown card and a card listed twice. The pile
    // must still read "67,65" after all three.
    for (const char* bad : {"65,x", "65,99", "65,66,65"})
        EXPECT_FALSE(pile.SetContents(bad, startup.Cards)) << bad;
    EXPECT_EQ(pile.GetContents(false), "67,65");

    pile.AddCard(startup.CreateCard(1, 32767, 0));
    EXPECT_THAT(pile.GetContents(true), testing::Not(HasText("32767")));
    EXPECT_EQ(clsDeck::UnscrambleContents(pile.GetContents(true)), "67,65,32767");
    // Both "nan" and "1e300" are valid floating-point texts, so a successful parse alone is not
    // enough to accept them.
    for (const char* bad : {"2000", "x", "nan", "1e300"})
        EXPECT_FALSE(clsDeck::UnscrambleContents(bad)) << bad;
}

TEST_F(Pile, ClearingASeatMakesItsPilesPrivateAgain)
{
    startup.Screen = ScreenMetrics::For({1024, 768}, 1152);
    clsPlayer& player = startup.SeatPlayer(2, "Anna");
    player.Hand = Make("AB");
    player.Hand.SetVisible(kEveryone);
    player.TempStack.RevealTo = kEveryone;

    player.Clear();
    EXPECT_EQ(player.Hand.GetCount(), 0);
    // After Clear the hand shows to its owner again but not to seat 0, the library not even to its
    // owner, and the graveyard even to -1, which is no seat.
    EXPECT_TRUE(player.Hand.IsVisible(2));
    EXPECT_FALSE(player.Hand.IsVisible(0));
    EXPECT_FALSE(player.Hand.IsVisible(-1));
    EXPECT_FALSE(player.Library.IsVisible(2));
    EXPECT_TRUE(player.Graveyard.IsVisible(-1));
    for (const clsDeck* pile : player.Piles())
        EXPECT_EQ(std::pair(pile->RevealTo, pile->ControlTo), std::pair(2, 2));
    EXPECT_EQ(player.TempStack.GetName() + player.Graveyard.GetName(), "TempGraveyard");
    EXPECT_EQ(player.Name, "Anna");
}

TEST_F(Pile, SeatsOutsideTheTableCannotBeTakenOrRead)
{
    // Both values lie just outside the valid seats, 0 to kPlayerSeats - 1.
    for (const int seat : {-1, kPlayerSeats}) {
        EXPECT_FALSE(startup.Players.Load(seat, 1, 1));
        EXPECT_FALSE(startup.Players[seat]);
        startup.Players.Unload(seat);
    }
    startup.SeatPlayer(0, "Tess");
    startup.Spectators.Load(15, 1, 1)->Name = "Watcher";
    EXPECT_EQ(startup.Players.FirstFree(), 1);
    // A name that ends in s takes only the apostrophe.
    EXPECT_EQ(startup.GetPossessiveName(0), "Tess'");

    // Without a player index, the local name comes from the spectator's seat.
    startup.LocalPlayerIndex = -1;
    startup.LocalSpectatorIndex = 15;
    EXPECT_EQ(startup.GetLocalName(), "Watcher");
}

} // namespace
} // namespace game
