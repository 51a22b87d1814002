#include "game/foundation/TextHelpers.h"

#include "tests/support/Testing.h"

namespace game {

TEST(TextHelpers, WordsEndAtBlanksOutsideQuotes)
{
    QString text = R"(  one  "two words" 'it''s' '' "open end)";
    QStringList words;
    while (!text.isEmpty())
        words.append(NextToken(text));
    EXPECT_EQ(words, QStringList({"one", "two words", "it's", "", "open end"}));
}

TEST(TextHelpers, VersionsCompareByNumberThenByLength)
{
    EXPECT_EQ(CompareVersions("1.2.10", "1.2.9"), 1);
    EXPECT_EQ(CompareVersions("2.0", "10.0"), -1);
    EXPECT_EQ(CompareVersions("1.2", "1.2.0"), -1);
    EXPECT_EQ(CompareVersions("1.02b", "1.2"), 0);
}

TEST(TextHelpers, LineBreaks)
{
    EXPECT_EQ(TrimLineBreaks(" \r\n a\nb \n "), " a\nb ");
    EXPECT_EQ(LfToCrLf("a\nb\r\nc\r"), "a\r\nb\r\nc\r");
}

} // namespace game
