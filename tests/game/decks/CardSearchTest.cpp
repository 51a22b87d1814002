/*
 * Checks how a card search is described, stored as text lines and turned into SQL. SearchFile
 * reads and writes the lines, SearchCriteria holds the choices, and BuildCardQuery makes a
 * statement with bound values, or nothing if no condition remains. The catalogue tests run these
 * statements on four small cards and compare the numbers found; the file tests at the end need no
 * database.
 */
#include "game/decks/CardRow.h"
#include "game/decks/search/CardQuery.h"
#include "game/decks/search/SearchFile.h"
#include "tests/support/Testing.h"
#include "tests/support/game/TestCatalogue.h"

namespace game {
namespace {

using enum SearchTag;

class CardSearchTest : public testing::Test {
protected:
    void SetUp() override
    {
        catalogue.AddCard({.Id = 1, .Title = "Æther Fire", .Color = "U", .Text = "Draw.", .Rarity = "R"});
        catalogue.AddCard({.Id = 2, .Title = "Fire Imp", .Class = "Imp", .Power = "4", .Text = "Fire and ice."});
        catalogue.AddCard(
            {.Id = 3, .Title = "Ice Wall", .Color = "W", .Class = "Wall", .Power = "10", .Text = "Fire-proof."});
        catalogue.AddCard({.Id = 4, .Title = "O'Brien", .Set = "Other Set", .Color = "W", .Rule = "Banned"});
        // Card 4 gets nulls because a comparison with null is never true in SQL. Searches that
        // exclude a word still have to find it.
        catalogue.Run("UPDATE tblCards SET RulesText = NULL, CreatureClassID = NULL WHERE CardID = 4");
        // This gives card 3 a total of 2 and card 4 a total of 3, with equal white costs, so that
        // a second cost filter can tell them apart.
        catalogue.Run("UPDATE tblCards SET CastCostWhite = 2, CastCostTotal = CardID - 1 WHERE CardID >= 3");
        catalogue.Run("UPDATE tblCards SET CastCostGray = '1' WHERE CardID = 4");
        catalogue.Run("INSERT INTO tblMyCards (CardID, MyInfoID, DeckID) VALUES (2, 1, 1)");
    }

    // The ids found, or "none asked".
    QString Found(const SearchCriteria& criteria)
    {
        const std::optional<CardQuery> query = BuildCardQuery(criteria);
        if (!query)
            return "none asked";
        QString ids;
        for (const GridRow& card : catalogue.Run(query->Sql, query->Values).Rows)
            ids += card.at(CardColumn::CardID);
        // Sorts the characters, not the numbers, so it works for card numbers of one digit only.
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    // The search that the lines of a file describe, given with "|" between them.
    QString Found(const QString& lines) { return Found(SearchFile::Parse(lines.split('|')).Criteria); }

    TestCatalogue catalogue;
};

TEST_F(CardSearchTest, WordsAndTheirMarksChooseAmongTheCheckedFields)
{
    // Words side by side must all be found, in whichever checked field. A plus wants the word in
    // both name and text, which Fire Imp alone meets for fire. A slash starts an alternative that
    // takes in the words after it: draw /imp ice finds card 1 by draw and card 2 by imp with ice.
    // A mark with no word is ignored, and a second mark belongs to the word.
    const std::pair<QString, QString> cases[] = {
        {"fire", "123"},         {"fire ice", "23"},
        {"+fire", "2"},          {"-fire", "4"},
        {"- fire", "4"},         {"+-proof", ""},
        {"/-proof", "3"},        {"draw /imp", "12"},
        {"draw /imp ice", "12"}, {"imp /wall proof", "23"},
        {"fire +", "123"},       {"fire - ", "123"},
        {"fire  ice", "23"},     {"æTHER", "1"},
        {"o'brien", "4"},        {"f_re%imp", "2"},
        {"' OR 1=1 --", ""},     {"-", "none asked"},
        {"", "none asked"},      {"/ - proof", "3"},
        {"fire + -", "123"},
    };
    for (const auto& [text, ids] : cases)
        EXPECT_EQ(Found("-Name:1|-Text:1|-Keyword:" + text), ids) << text;
}

TEST_F(CardSearchTest, EveryFilterNarrowsTheSearch)
{
    // A word needs a checked field, and a comparison needs both a valid sign and a value other
    // than Any; otherwise nothing is asked. Colours widen each other, so white and red give 2, 3
    // and 4. Power is compared as text, which puts 10 below 3 and makes card 3 the answer to less
    // than 3.
    const std::pair<QString, QString> cases[] = {
        {"-Keyword:fire", "none asked"},
        {"-Creature:1|-Keyword:imp", "2"},
        {"-Creature:1|-Keyword:-imp", "134"},
        {"-Name:1|-Keyword:imp /wall|-IsWhite:1", "3"},
        {"-IsWhite:1|-IsRed:1", "234"},
        {"-ClassicS:=|-ClassicV:Banned", "4"},
        {"-BlockS:<=|-BlockV:Legal", "123"},
        {"-ClassicV:Banned|-StandardS:=|-StandardV:Any", "none asked"},
        {"-WhiteS:=|-WhiteV:2", "3"},
        {"-WhiteS:=|-WhiteV:2|-ConvertedS:<=|-ConvertedV:3", "34"},
        {"-WhiteS:=|-WhiteV:2|-ColorlessS:=|-ColorlessV:1", "4"},
        {"-PowerS:=|-PowerV:10", "3"},
        {"-PowerS:<|-PowerV:3", "3"},
        {"-PowerS:= 1 OR 1 =|-PowerV:3|-RedS:=|-RedV:x", "none asked"},
        {"-Ownership:Owned", "2"},
        {"-Ownership:Not Owned", "134"},
        {"-Rarity:Rare", "1"},
    };
    for (const auto& [lines, ids] : cases)
        EXPECT_EQ(Found(lines), ids) << lines;
}

TEST_F(CardSearchTest, AListTakesAnyNumberOfSelectedItems)
{
    SearchCriteria criteria;
    // The numbers from 1 to 1500 take in the types of cards 1 to 3, while card 4 has none. SQLite
    // limits the bound values of a statement, so a long list must not run into that.
    for (int id = 1; id <= 1500; ++id)
        criteria.Select(CreatureTypes, {"", id});
    EXPECT_EQ(Found(criteria), "123");
    criteria.Select(CardSets, {"", catalogue.Run("SELECT CardSetID FROM tblCards WHERE CardID = 4").Number()});
    // Different lists narrow each other: the set belongs to card 4 alone, which the selected types
    // leave out.
    EXPECT_EQ(Found(criteria), "");
}

TEST_F(CardSearchTest, ResultsAreOrderedByTitleAsItIsRead)
{
    catalogue.AddCard({.Id = 5, .Title = "aspen"});
    const CardQuery query = *BuildCardQuery(SearchFile::Parse({"-IsRed:1"}).Criteria);
    EXPECT_EQ(catalogue.Run(query.Sql, query.Values).Text(0, CardColumn::CardTitle), "aspen");
    QStringList titles;
    for (const GridRow& card : catalogue.Run(AllCardsQuery().Sql).Rows)
        titles << card.at(CardColumn::CardTitle);
    // Case is ignored and Æ sorts like Ae; by character codes aspen and Æther Fire would both come
    // last.
    EXPECT_EQ(titles.join('|'), "Æther Fire|aspen|Fire Imp|Ice Wall|O'Brien");
}

TEST_F(CardSearchTest, TheGridsNameTheColumnsThatTheQueryGives)
{
    // Cells are picked by column position, so the order of headers, query and CardColumn has to
    // agree.
    EXPECT_EQ(catalogue.Run(AllCardsQuery().Sql).Columns, CardRowHeaders());
    EXPECT_EQ(CardRowHeaders().size(), CardColumn::Count);
}

TEST(SearchFileTest, ListsTheControlsInTheirFixedOrder)
{
    // The choices are made in another order than they are listed, and with spaces around the
    // texts, which have to be gone from the lines.
    SearchCriteria criteria = SearchCriteria::Cleared();
    criteria.SetChecked(IsRed);
    criteria.SetChecked(Text);
    criteria.SetText(Keyword, " fire storm ");
    criteria.SetText(PowerV, "3 ");
    criteria.SetText(PowerS, ">= ");
    criteria.Select(CardSets, {"One", 1});
    criteria.Select(CardSets, {"Two: Too", 2});

    EXPECT_EQ(SearchFile::ToLines(criteria).join('|'),
              "-SpellTypes-|-|-CardSets-|One|Two: Too|-|-CreatureTypes-|-|-StandardV:Any|-ExtendedV:Any|-BlockV:Any|"
              "-ClassicV:Any|-PowerS:>=|-PowerV:3|-Ownership:Any|-Rarity:Any|-Name:1|-Text:1|-Keyword:fire storm|"
              "-IsRed:1|-END-");
}

TEST(SearchFileTest, ReadsLenientlyUpToTheEndLine)
{
    // Tags are read in any letter case, a value is split off at the first colon, and the second
    // list of card sets replaces the first. Lines outside a list are dropped, and so is what
    // follows the end line. SpellTypes names a list, so giving it a value makes it misplaced.
    const SearchFile file = SearchFile::Parse(
        QString("stray|-text:1|-Oracle:no|-Nope:1|-:|--|-Keyword:a:b|-CardSets-|Old|-cardsets-|One|-|lost|-Name-|lost|"
                "-SpellTypes:1|-end-|-Flavor:1")
            .split('|'));

    // The pattern drops the lines that end in Any, which stand there without having been in the
    // file.
    EXPECT_EQ(SearchFile::ToLines(file.Criteria).filter(QRegularExpression("^(?!.*:Any)")).join('|'),
              "-SpellTypes-|-|-CardSets-|One|-|-CreatureTypes-|-|-Text:1|-Keyword:a:b|-END-");
    EXPECT_EQ(file.MisplacedTags, QStringList{"SpellTypes"});
}

} // namespace
} // namespace game
