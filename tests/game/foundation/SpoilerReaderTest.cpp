/*
 * Checks how the text of a card spoiler turns into card records and how such records reach the
 * catalogue. The reader must take the header first, since it supplies the set title and the date
 * that ids are built from; after that it hands out cards until none is left. The later tests work
 * on a TestStartup, where tokens stay in memory and a card is written to the database once it goes
 * into a deck.
 */
#include "game/foundation/catalogue/CardRecords.h"
#include "game/foundation/catalogue/SpoilerFile.h"
#include "platform/Ansi.h"
#include "platform/Files.h"
#include "tests/support/Testing.h"
#include "tests/support/game/TestCatalogue.h"
#include "tests/support/game/TestStartup.h"

namespace game {
namespace {

const SpoilerVocabulary kWords{"Runes: The Long Game", "Vael'", "Second", "2nd", {"Mire"}};
const QString kDateAndTotal = "\n(Released June 4, 2001)\n3 Cards Total\n";

SpoilerReader ReaderOf(QString text)
{
    return {ToAnsi(text.replace('\n', "\r\n")), kWords};
}

QList<clsCardInfo> CardsOf(const QString& blocks, QList<Problem>* warnings = nullptr)
{
    SpoilerReader reader = ReaderOf("Ash Spoiler" + kDateAndTotal + blocks);
    // An empty result means the header was accepted. ASSERT_FALSE would not compile here, because
    // it returns without a value.
    EXPECT_FALSE(reader.ReadHeader());
    QList<clsCardInfo> cards;
    while (const auto card = reader.NextCard())
        cards.append(*card);
    if (warnings)
        *warnings = reader.TakeWarnings();
    return cards;
}

TEST(SpoilerReader, TakesTheSetTitleFromEitherForm)
{
    // The word "spoiler" ends the title and outranks the form with the game's name, so with both
    // present the name and the ™ stay in. Without it the title runs from the dash to the ™, blank
    // included. Curly apostrophes turn straight except in "Vael’s".
    const std::pair<QString, QString> cases[] = {
        {" Ash & Oak SPOILER list", "Ash & Oak"},
        {"Runes: The Long Game - Ash ™ preview", "Ash "},
        {"Runes: The Long Game - Ash™ Spoiler", "Runes: The Long Game - Ash™"},
        {"Vael’s King’s Spoiler", "Vael’s King's"},
        {"Second Edition Spoiler", "2nd Edition"},
    };
    for (const auto& [line, title] : cases) {
        SpoilerReader reader = ReaderOf(line + kDateAndTotal);
        EXPECT_FALSE(reader.ReadHeader()) << line;
        EXPECT_EQ(reader.Header().SetTitle, title);
    }
}

TEST(SpoilerReader, NamesWhatIsWrongWithAHeader)
{
    // A problem carries the word at fault as it stands in the text, hence the comma in "32,".
    // April 31 is not refused for its day: the complaint there is about the year.
    const std::pair<QString, Problem> cases[] = {
        {"", {8079, {"Runes: The Long Game - "}}},
        {"A Spoiler\n (Released June 4, 2001)\n(released June 4, 2001)", {8083}},
        {"A Spoiler\n(Released Sept 4, 2001)", {8080, {"Sept"}}},
        {"A Spoiler\n(Released sep 32, 2001)", {8081, {"32,"}}},
        {"A Spoiler\n(Released April 31, 1969)", {8082, {"1969"}}},
        {"A Spoiler\n(Released May 1, 2000)\nnumber: 0 cards total", {8084, {"0"}}},
        {"A Spoiler\n(Released May 1, 2000)\n#nosave", {8085}},
    };
    for (const auto& [text, problem] : cases)
        EXPECT_EQ(ReaderOf(text).ReadHeader(), problem) << text;
}

TEST(SpoilerReader, ReadsWrappedAndRunOnFields)
{
    QList<Problem> warnings;
    const auto cards = CardsOf("Stray: before any card\nCard Name:\tSmith’s Fox\nColor: n/a\nCost: 1R\nPow/Tgh: 2/*/x\n"
                               "Card Text:\tFirst\n\tT: second\nthird\n\nEdition: 1\nhttp://example.org\n"
                               "About Runes: the long game\nEdition: 2\nRarity: RArtist: Ann\nCard Set: Vael's\n\n"
                               "Card Name: Lamp\nCard Color: Artifact\nRarity: Common\nCard #: 7/9",
                               &warnings);
    ASSERT_EQ(cards.size(), 2);
    const clsCardInfo& fox = cards[0];
    EXPECT_EQ(QStringList({fox.CardTitle, fox.ColorCode, fox.CastingCost, fox.Power, fox.Toughness, fox.OracleText,
                           fox.RarityCode, fox.Artist, fox.CardSetName, fox.SpellTypeName})
                  .join('|'),
              "Smith's Fox|L|1R|2|*|First\r\nT: second\r\nthird|R|Ann|Vael’s|N/A");
    EXPECT_EQ(cards[1].ColorCode + cards[1].RarityCode + cards[1].CardSetName, "ACAsh");
    EXPECT_EQ(cards[1].CardID, 10604007);
    EXPECT_EQ(warnings, QList<Problem>({{8088, {"Edition"}}}));
}

TEST(SpoilerReader, IdsDoNotWrapAround)
{
    // February 14, 2000 contributes 214, and 214 followed by 7483647 is 2147483647, the largest
    // int. The second card has no number, and simply counting on from there would overflow.
    SpoilerReader reader("A Spoiler\n(Released Feb 14, 2000)\n2 Cards Total\n"
                         "Card Name: A\nCard #: 7483647\nCard Name: B\n",
                         {});
    ASSERT_FALSE(reader.ReadHeader());
    EXPECT_EQ(reader.NextCard().value().CardID, 2147483647);
    EXPECT_GT(reader.NextCard().value().CardID, 0);
}

TEST(SpoilerReader, SplitsTypeLines)
{
    const std::pair<QString, QString> cases[] = {
        {"Snow Creature  - Elf - Monk", "Snow Creature|Elf"},
        {"Creature — Fox", "Creature|Fox"},
        {"artifact creature Golem", "Artifact Creature|Golem"},
        {"Artifact Creature", "Artifact Creature|N/A"},
        {"Enchant Creature", "Enchant|Creature"},
        {"Basic Land Mire", "Land|N/A"},
        {"Creature", "Creature|N/A"},
    };
    for (const auto& [line, expected] : cases) {
        const clsCardInfo card = CardsOf("Card Name: A\nType: " + line).first();
        EXPECT_EQ(card.SpellTypeName + '|' + card.CreatureClassName, expected);
    }
}

TEST(SpoilerReader, GivesIdsThatRiseAndVersionsToBasicLands)
{
    QList<int> ids;
    QString versions;
    // June 4, 2001 gives 10604, followed by the number in at least three digits. The second 5 is
    // taken, so that card gets 10604006. Neither 9999999 behind 10604 nor the long Card ID fits an
    // int, so those cards get the next numbers, 10604007 and 10604008. Version letters run on
    // between neighbouring basic lands and start again at A after other cards.
    for (const clsCardInfo& card : CardsOf("Card Name: Mire\nCard Name: Mire\nNumber: 5\nCard Name: A\nNumber: 5\n"
                                           "Card Name: A\nCard ID: 77\nCard Name: Mire\nNumber: 9999999\n"
                                           "Card Name: B\nCard ID: 99999999999\nCard Name: C\nNumber: 1000")) {
        ids.append(card.CardID);
        versions += card.Version + card.TournBlock + ' ';
    }
    EXPECT_EQ(ids, QList<int>({10604001, 10604005, 10604006, 77, 10604007, 10604008, 106041000}));
    EXPECT_EQ(versions, "A1 B1 2 2 A1 2 2 ");
}

TEST(TokenList, IsKnownToTheRunAndStaysOutOfTheCatalogue)
{
    TestStartup startup;
    // Both cards claim id 7. The first keeps it and the second goes unreported, as the single
    // report at the end shows.
    ASSERT_TRUE(WriteFile(startup.File(kTokenSpoilerFile),
                          "T Spoiler\n(Released May 1, 2000)\n#nosave\n2 Cards Total\n"
                          "Card Name: Wolf\nCard ID: 7\nCard Name: Twin\nCard ID: 7\n"));
    startup.LoadTokens();

    EXPECT_EQ(startup.Tokens.at(7).CardTitle, "Wolf");
    EXPECT_EQ(startup.GetCardInfo(7)->LargeImagePath, startup.File("tokens") + "\\LargeJPG\\7.jpg");
    EXPECT_EQ(TestCatalogue(startup.Db).Count("tblCards"), 0);

    QFile::remove(startup.File(kTokenSpoilerFile));
    startup.LoadTokens();
    EXPECT_TRUE(startup.Tokens.empty());
    EXPECT_THAT(startup.Reports, testing::ElementsAre(HasText("token_spoiler.txt")));
}

TEST(CardRecords, AStrangersCardEntersTheCatalogueWithItsFirstDeckRow)
{
    TestStartup startup;
    TestCatalogue catalogue(startup.Db);
    const clsCardInfo card{.CardID = 9,
                           .CardTitle = "O'Hare",
                           .CardSetName = "Far",
                           .CastingCost = "1G",
                           .SpellTypeName = "Creature",
                           .TournClassic = "Banned",
                           .TournBlock = "Legal"};
    startup.AddCardInfo(card);
    const int deck = catalogue.AddDeck("Theirs", {});

    EXPECT_TRUE(AddCardToDeckRecord(startup, deck, 9, false));
    // The second call adds a deck row only; the card is in the catalogue by then.
    EXPECT_TRUE(AddCardToDeckRecord(startup, deck, 9, true));
    EXPECT_EQ(ReadCardInfo(startup.Db, 9), card);
    EXPECT_EQ(startup.Db.DbLookupColumn("SELECT Sideboard FROM trelDecks_Cards").join(""), "01");

    EXPECT_FALSE(AddCardToDeckRecord(startup, deck, 10, false));
    EXPECT_FALSE(AddCardToDeckRecord(startup, deck + 1, 9, false));
    EXPECT_THAT(startup.Reports, testing::ElementsAre(HasText("10"), HasText("'O''Hare' (9) into deck")));
}

TEST(CardRecords, CostsComeApartForTheSearch)
{
    // X and * add one each to the total: 1*XBB makes 1 + 1 + 1 + 2 = 5. Lower-case letters count
    // for nothing.
    const std::pair<QString, CostColumns> cases[] = {
        {"", {}},
        {"bu", {}},
        {"2UU", {0, 2, 0, 0, 0, "2", 4}},
        {"10", {0, 0, 0, 0, 0, "10", 10}},
        {"1*XBB", {2, 0, 0, 0, 0, "1X*", 5}},
        {"WUBRG", {1, 1, 1, 1, 1, "0", 5}},
    };
    for (const auto& [cost, columns] : cases)
        EXPECT_EQ(CostColumns::Of(cost), columns) << cost;
}

} // namespace
} // namespace game
