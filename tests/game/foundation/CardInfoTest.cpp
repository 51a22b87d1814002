/*
 * Checks how a card's data becomes its colour, its tool tip and its place in a sorted list, how
 * the startup keeps cards and their data, and how lists of card and set numbers are read.
 */
#include "tests/support/Testing.h"
#include "tests/support/game/TestStartup.h"

namespace game {
namespace {

clsCardInfo Card(const QString& color, const QString& title, const QString& cost = {})
{
    clsCardInfo card;
    // All these cards share number 1, so they stand for the same entry wherever data is looked up
    // by number.
    card.CardID = 1;
    card.ColorCode = color;
    card.CardTitle = title;
    card.CastingCost = cost;
    return card;
}

TEST(CardInfo, ColoursAndToolTipsOfLandsAndSpells)
{
    // Only the exact title of a basic land gives its colour: "Frozen Lagoon" gets "A" but, like
    // Lagoon, no tool tip. In the cost "2GWG" the digit is skipped and green is named once, while
    // "3" holds no colour and falls back to "Multicolor".
    const struct {
        clsCardInfo Info;
        QString ColorText;
        bool HasToolTip;
    } cases[] = {
        {Card("L", "Lagoon"), "Blue", false},         {Card("L", "Frozen Lagoon"), "A", false},
        {Card("L", "Old Mill"), "A", true},           {Card("Z", "Pact", "2GWG"), "Green/White", true},
        {Card("Z", "Pact", "3"), "Multicolor", true}, {Card("", "Blank"), "", false},
    };
    const TestStartup startup;
    for (const auto& [card, colorText, hasToolTip] : cases) {
        EXPECT_EQ(card.ColorText(startup.BasicLandTitles), colorText) << card.CardTitle;
        EXPECT_EQ(card.ShowToolTip(startup.BasicLandTitles, {}), hasToolTip) << card.CardTitle;
    }
    // An entry under the card's own number in the second argument suppresses the tool tip, even
    // when the entry is empty.
    EXPECT_FALSE(Card("G", "Sapling").ShowToolTip(startup.BasicLandTitles, {{1, {}}}));
}

TEST(CardInfo, TheToolTipLinesUpCostAndPowerAndDropsTheFirstReminder)
{
    clsCardInfo card = Card("G", "Old Oak\r\n", " 2G ");
    card.SpellTypeName = "Creature —";
    card.CreatureClassName = "Tree Spirit";
    card.Power = "2";
    card.Toughness = "5";
    card.OracleText = "Rooted (It stays.)@ patient\n(Very.)";
    // The tool tip pads with no-break spaces, shown here as underscores so that they can be
    // counted.
    const auto shown = [&] { return card.GetToolTipText().replace(QChar::Nbsp, '_'); };
    // Title and cost are trimmed, "@" becomes a comma, and the lone line feed becomes a full line
    // end. The second reminder stays.
    EXPECT_EQ(shown(), "_Old_Oak\r\n_Creature-Tree_Spirit\r\n_2G_____2/5\r\n\r\nRooted , patient\r\n(Very.)\r\n");

    // "N/A" counts as no value: the class and the power vanish, and without rules text the blank
    // line before it goes too.
    card.Power = card.CreatureClassName = "N/A";
    card.OracleText.clear();
    EXPECT_EQ(shown(), "_Old_Oak\r\n_Creature_—\r\n_2G");
}

TEST(CardInfo, SortsByColourThenTitle)
{
    // Titles as they are read, and those that read alike in the order of their codes.
    const QList<clsCardInfo> sorted = {Card("L", "Z"), Card("B", "A"), Card("B", "a"), Card("B", "Æther"),
                                       Card("", "B"),  Card("U", "A"), Card("X", "A")};
    // Compares every pair both ways and each card with itself. For positions 2 and 5 the result
    // must be -1, and for 5 and 2 it must be 1.
    for (qsizetype a = 0; a < sorted.size(); ++a) {
        for (qsizetype b = 0; b < sorted.size(); ++b)
            EXPECT_EQ(sorted[a].Compare(sorted[b]), (a > b) - (a < b)) << a << ' ' << b;
    }
}

TEST(Registries, TheFirstCardDataStandsAndReachesCardsAlreadyOnTheTable)
{
    TestStartup startup;
    // The card is on the table before anything is known about number 1, and it must learn of its
    // tool tip when the data comes.
    const CardPtr early = startup.CreateCard(1, 10, 3);
    EXPECT_FALSE(early->HasToolTip);

    clsCardInfo first = Card("G", "Oak ");
    first.RulesText = " Grows. \t\r\n";
    startup.AddCardInfo(first);
    // The second data for number 1 is dropped. The rules text loses the white space at its end but
    // not at its start, and the title stays as it came.
    startup.AddCardInfo(Card("R", "Other"));
    EXPECT_EQ(startup.GetCardInfo(1)->CardTitle, "Oak ");
    EXPECT_EQ(startup.GetCardInfo(1)->RulesText, " Grows.");
    EXPECT_TRUE(early->HasToolTip);
}

TEST(Registries, CardsKeepTheirOrderAndTheirNumbersAreUnique)
{
    TestStartup startup;
    for (const int number : {30, 10, 40, 20})
        startup.CreateCard(1, number, 0);
    // Number 10 is taken, so no card is made, and the lookup below still finds the first one.
    // Removing the unknown number 99 changes nothing.
    EXPECT_FALSE(startup.CreateCard(2, 10, 0));
    startup.RemoveCardByNumber(40);
    startup.RemoveCardByNumber(99);

    QList<int> numbers;
    for (const CardPtr& card : startup.Cards)
        numbers.append(card->GetCardNumber());
    EXPECT_EQ(numbers, QList<int>({30, 10, 20}));
    EXPECT_EQ(startup.GetCardByNumber(10)->GetID(), 1);
    EXPECT_FALSE(startup.GetCardByNumber(40));
}

TEST(CardIdLists, BothFieldOrdersAreReadAndBadLinesSkipped)
{
    const QMap<int, ListedCard> cards = {{1, {7, "Oak"}}, {2, {7, "Elm"}}, {3, {8, "1000"}}};
    // The set number may stand before or after the title. Where both could be numbers, as in "8,
    // 1000", the second field is the set. The first line for a card wins, and lines with a bad
    // number or too few fields are skipped. The last line has no line end, so it counts as cut off
    // and card 5 is left out.
    EXPECT_EQ(ParseCardIds("1\t7\tOak\r\n 2 \tElm\t7\tmore\r\n\r\n1\t9\tAgain\r\nx\t7\tNo\r\n4\tShort\r\n"
                           "3\t8\t1000\n5\t7\tCut off"),
              cards);
    // Fields after the name are ignored, and a number without a name gives no entry.
    EXPECT_EQ(ParseSetIds("7\tWoods\textra\r\n8\r\n"), (QMap<int, QString>{{7, "Woods"}}));
    EXPECT_TRUE(ParseSetIds({}).isEmpty());
}

} // namespace
} // namespace game
