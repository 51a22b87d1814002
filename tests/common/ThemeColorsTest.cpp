/*
 * Sends font descriptions through ParseFontDescription, writes the result back with
 * FontDescription and compares the two texts, an empty one standing for a refused input.
 */
#include "common/ThemeColors.h"

#include "tests/support/Testing.h"

namespace {

TEST(FontDescriptionTest, ReadsSixFieldsAndLeavesTheRest)
{
    // Sizes take a decimal comma and round half to even: 8,5 reads as 8 and 9,5 as 10.
    const struct {
        QString Text;
        QString Read;
    } cases[] = {
        {"Serif|8,5|true| 1 |x|0|more|fields", "Serif|8|True|True|False|False"},
        {"Serif|9,5|False|False|False|TRUE|", "Serif|10|False|False|False|True"},
        {"|1|||||", "|1|False|False|False|False"},
        {"Serif|9|False|False|False", ""},
        {"Serif|0,4|False|False|False|False", ""},
        {"Serif|9,5,1|False|False|False|False", ""},
        {"", ""},
    };
    for (const auto& [text, read] : cases) {
        const std::optional<QFont> font = ParseFontDescription(text);
        EXPECT_EQ(font ? FontDescription(*font) : "", read) << text;
    }
}

} // namespace
