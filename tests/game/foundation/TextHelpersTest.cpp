/*
 * Checks the small text functions: splitting off words, comparing versions, tidying line breaks
 * and ordering names as a reader would.
 */
#include "game/foundation/TextHelpers.h"

#include "game/foundation/ReadingOrder.h"
#include "tests/support/Testing.h"

namespace game {

TEST(TextHelpers, WordsEndAtBlanksOutsideQuotes)
{
    QString text = R"(  one  "two words" 'it''s' '' "open end)";
    QStringList words;
    // NextToken() takes the word it returns off the front of text, which is what ends this loop. A
    // doubled quote stands for one, empty quotes still make a word, and an unclosed quote runs to
    // the end.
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
    // Blank lines at either end go, but blanks on a line with text stay.
    EXPECT_EQ(TrimLineBreaks(" \r\n a\nb \n "), " a\nb ");
    EXPECT_EQ(LfToCrLf("a\nb\r\nc\r"), "a\r\nb\r\nc\r");
}

TEST(ReadingOrder, LettersGoWithTheirBaseLettersAndCaseCountsForNothing)
{
    const struct {
        const char16_t* A;
        const char16_t* B;
        int Order;
    } cases[] = {
        {u"Æther Pilot", u"Azure", -1}, {u"Zap", u"Æther", 1}, {u"Œuvre", u"Ogre", -1},  {u"Øre", u"Orb", 1},
        {u"Éclair", u"eclipse", -1},    {u"ASH", u"ash", 0},   {u"Æther", u"Aether", 1}, {u"Straße", u"Strasse", 1},
        {u"[Token]", u"Ash", -1},       {u"ﬁre", u"Fire", 1},
    };
    // Sorting needs an order that is the exact reverse when the two sides are swapped. Names with
    // the same base letters, such as Æther and Aether, are still told apart, while case alone
    // makes no difference.
    for (const auto& [a, b, order] : cases) {
        EXPECT_EQ(CompareAsRead(QString::fromUtf16(a), QString::fromUtf16(b)), order) << QString::fromUtf16(a);
        EXPECT_EQ(CompareAsRead(QString::fromUtf16(b), QString::fromUtf16(a)), -order) << QString::fromUtf16(b);
    }
    EXPECT_EQ(ReadingKey(u"Ærial Séance"), "aerial seance");
}

} // namespace game
