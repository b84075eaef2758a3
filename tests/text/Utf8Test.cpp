/*
 * Checks the measuring of single UTF-8 sequences and the counting of characters in whole texts.
 * Ill-formed input gives length 0 in the first and -1 in the second.
 */
#include <gtest/gtest.h>

#include <string>

#include "text/Utf8.h"

namespace {

struct SequenceCase {
    const char* Name;
    std::string Text;
    std::size_t Length;  // of the sequence at offset 0; 0: none starts there
};

class Utf8SequenceTest : public testing::TestWithParam<SequenceCase> {};

TEST_P(Utf8SequenceTest, LengthOfTheSequenceAtTheStart) {
    EXPECT_EQ(Utf8SequenceLength(GetParam().Text, 0), GetParam().Length);
}

// The three overlong cases all spell "/" (U+002F) in more bytes than it needs. The surrogate is
// U+D800, and F4 90 80 80 would be U+110000, one past the last code point. In the last case the
// literal is split because a hex escape takes in every hex digit that follows, and "a" is one.
INSTANTIATE_TEST_SUITE_P(Sequences, Utf8SequenceTest,
                         testing::Values(SequenceCase{"Ascii", "a", 1},
                                         SequenceCase{"TwoBytes", "\xC3\xA9", 2},
                                         SequenceCase{"ThreeBytes", "\xE2\x82\xAC", 3},
                                         SequenceCase{"FourBytes", "\xF0\x9F\x98\x80", 4},
                                         SequenceCase{"LoneContinuation", "\x80", 0},
                                         SequenceCase{"OverlongTwoBytes", "\xC0\xAF", 0},
                                         SequenceCase{"OverlongThreeBytes", "\xE0\x80\xAF", 0},
                                         SequenceCase{"OverlongFourBytes", "\xF0\x80\x80\xAF", 0},
                                         SequenceCase{"Surrogate", "\xED\xA0\x80", 0},
                                         SequenceCase{"AboveLastCodePoint", "\xF4\x90\x80\x80", 0},
                                         SequenceCase{"LeadBeyondF4", "\xF5\x80\x80\x80", 0},
                                         SequenceCase{"CutShortAtTheEnd", "\xE2\x82", 0},
                                         SequenceCase{"BrokenByAscii",
                                                      "\xE2"
                                                      "a\xAC",
                                                      0}),
                         [](const testing::TestParamInfo<SequenceCase>& info) {
                             return info.param.Name;
                         });

TEST(Utf8CountTest, CountsCodePointsAndRefusesIllFormedText) {
    EXPECT_EQ(CountUtf8Characters(""), 0);
    // Nine bytes, but six characters: four letters, a blank and the euro sign.
    EXPECT_EQ(CountUtf8Characters("Caf\xC3\xA9 \xE2\x82\xAC"), 6);
    EXPECT_EQ(CountUtf8Characters("ok\xFF"), -1);
    // The explicit length keeps the zero byte in the string, and it counts as a character.
    EXPECT_EQ(CountUtf8Characters(std::string("a\0b", 3)), 3);
}

TEST(Utf8SequenceTest, NeverReadsPastTheText) {
    const std::string text = "a\xF0\x9F";
    // The view ends after the lead byte F0. The 9F behind it is in memory but outside the view, so
    // the sequence counts as cut short.
    EXPECT_EQ(Utf8SequenceLength(std::string_view(text.data(), 2), 1), 0u);
}

}  // namespace
