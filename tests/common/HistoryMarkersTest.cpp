/*
 * Checks how a history line, cut at its tabs, becomes coloured segments, and where a language
 * message stops it.
 */
#include "common/HistoryMarkers.h"

#include "tests/support/Testing.h"

TEST(HistoryMarkers, EachSegmentTakesItsLookFromItsFirstCharacter)
{
    const QColor yellow(255, 255, 0);
    const QColor green(128, 255, 128);
    // Most markers are taken off the text, but `§` stays in it. The two tabs after `#1` enclose an
    // empty white segment.
    const HistoryLine line = SplitHistoryLine("*Anna \t#Oak\t§ too\t,#1\t\t%big\tplain", true);

    const QList<HistorySegment> expected = {
        {"Anna ", yellow}, {"Oak", green},          {"§ too", green},     {"#1", Qt::white},
        {"", Qt::white},   {"big", Qt::blue, true}, {"plain", Qt::white},
    };
    EXPECT_TRUE(line.Segments == expected);
    EXPECT_FALSE(line.LanguageMessage);
    EXPECT_EQ(SplitHistoryLine("plain", false).Segments.first().Color, kQuietHistoryColor);
    EXPECT_EQ(SplitHistoryLine("§on", true, green).Segments.first().Color, green);
}

TEST(HistoryMarkers, ALanguageMessageEndsTheLine)
{
    // The tab after `Anna` ends the message, and `lost` turns up in neither result.
    const HistoryLine line = SplitHistoryLine("!before\t·9101:<CLI>:Anna\tlost", true);
    EXPECT_EQ(PlainText(line.Segments), "before");
    EXPECT_EQ(line.LanguageMessage, "9101:<CLI>:Anna");
}
