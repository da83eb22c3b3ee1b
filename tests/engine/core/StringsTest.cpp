/*
 * Checks that number parsing accepts a whole text or nothing, and that UTF-8 decoding and encoding
 * undo each other.
 */
#include "engine/core/Strings.h"

#include <gmock/gmock.h>

using namespace engine;

TEST(Strings, NumbersAreParsedStrictly) {
    EXPECT_EQ(ParseInt(" +42 "), 42);
    EXPECT_EQ(ParseInt("-2147483648"), -2147483648);
    for (const char* text : {"", "+", "+-1", "1.0", "12x", "1 2", "2147483648", "0x10"})
        EXPECT_EQ(ParseInt(text), std::nullopt) << text;
    for (const char* text : {"nan", "inf", "1e99", "1,5"})
        EXPECT_EQ(ParseFloat(text), std::nullopt) << text;
    EXPECT_EQ(FloatText(*ParseFloat("0.1")), "0.1");
}

TEST(Strings, Utf8SurvivesARoundTripAndDamageIsReplaced) {
    const auto recode = [](std::string_view text) {
        std::string result;
        // Ends only because TakeCodePoint removes what it reads from the front of the text, even
        // when the bytes are damaged.
        while (!text.empty())
            AppendCodePoint(result, TakeCodePoint(text));
        return result;
    };
    EXPECT_EQ(recode("aé胶😀"), "aé胶😀");
    // A stray continuation byte and a sequence cut short each become one replacement character.
    EXPECT_EQ(recode("\x80x\xe8\x83"), "�x�");
}
