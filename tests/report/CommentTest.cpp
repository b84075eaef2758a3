#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "report/CommentBuffer.h"

namespace {

std::string Repeat(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

// `length` characters 'a' with a blank at each of `blanks`.
std::string WithBlanks(int length, const std::vector<int>& blanks) {
    std::string text(length, 'a');
    for (const int at : blanks) text[at] = ' ';
    return text;
}

struct CommentCase {
    const char* Name;
    std::string Comment;
    std::vector<std::string> Lines;
};

class CommentLinesTest : public testing::TestWithParam<CommentCase> {};

TEST_P(CommentLinesTest, BreaksAtBlanksWithoutLosingACharacter) {
    EXPECT_EQ(CommentLines(GetParam().Comment), GetParam().Lines);
}

const std::string A59 = std::string(59, 'a');
const std::string A60 = std::string(60, 'a');

INSTANTIATE_TEST_SUITE_P(
    Cases, CommentLinesTest,
    testing::Values(
        CommentCase{"Empty", "", {""}}, CommentCase{"Short", "Good week", {"Good week"}},
        CommentCase{"SixtyWithoutBlankStaysWhole", A60, {A60}},
        CommentCase{"SixtyOneBreaksAtLastBlank",
                    WithBlanks(61, {10, 30}),
                    {WithBlanks(31, {10, 30}), std::string(30, 'a')}},
        CommentCase{"BlankAtFiftyNineEndsFirstLine",
                    WithBlanks(70, {59}),
                    {A59 + " ", std::string(10, 'a')}},
        CommentCase{"BlankAtSixtyBelongsToSecondLine",
                    WithBlanks(70, {20, 60}),
                    {WithBlanks(21, {20}), std::string(39, 'a') + " " + std::string(9, 'a')}},
        CommentCase{"SixtyOneWithoutBlankBreaksAfterSixtieth", A60 + "b", {A60, "b"}},
        CommentCase{"HundredTwentyKeepsLongSecondLineWhole",
                    WithBlanks(120, {10}),
                    {WithBlanks(11, {10}), std::string(109, 'a')}},
        CommentCase{"HundredTwentyOneTakesThreeLines",
                    WithBlanks(121, {59, 119}),
                    {A59 + " ", A59 + " ", "a"}},
        CommentCase{"SecondBreakSearchesBackToLineStart",
                    WithBlanks(130, {59, 60}),
                    {A59 + " ", " ", std::string(69, 'a')}},
        CommentCase{"NoBlankInSecondLineBreaksHard",
                    WithBlanks(150, {20}),
                    {WithBlanks(21, {20}), A60, std::string(69, 'a')}},
        CommentCase{"NoBlankAtAllGivesSixtySixtyRest", std::string(179, 'a'), {A60, A60, A59}},
        CommentCase{"LineBreakIsAnOrdinaryCharacter", A59 + "\n" + "b", {A59 + "\n", "b"}},
        CommentCase{"TwoByteLettersCountAsOneCharacter",
                    Repeat("\xC3\xA9", 58) + " " + "\xC3\xBC\xC3\xB6",
                    {Repeat("\xC3\xA9", 58) + " ", "\xC3\xBC\xC3\xB6"}},
        CommentCase{
            "SixtyTwoByteLettersStayOnOneLine", Repeat("\xC3\xA9", 60), {Repeat("\xC3\xA9", 60)}},
        CommentCase{"HardBreakNeverSplitsALetter",
                    Repeat("\xE2\x82\xAC", 59) + "\xF0\x9F\x98\x80" + "\xC3\xA9",
                    {Repeat("\xE2\x82\xAC", 59) + "\xF0\x9F\x98\x80", "\xC3\xA9"}},
        CommentCase{"InvalidBytesCountOneEachAndPassThrough",
                    A59 + "\xE2\x82" + "\xFF",
                    {A59 + "\xE2", "\x82\xFF"}}),
    [](const testing::TestParamInfo<CommentCase>& info) { return info.param.Name; });

TEST(StoreCommentTest, KeepsAtMost179WholeCharacters) {
    TTransferBuffer buffer{};
    StoreComment(buffer, Repeat("\xF0\x9F\x98\x80", 200));
    EXPECT_EQ(std::string(buffer.Edit), Repeat("\xF0\x9F\x98\x80", 179));

    StoreComment(buffer, Repeat("\xC3\xA9", 178) + "ab");
    EXPECT_EQ(std::string(buffer.Edit), Repeat("\xC3\xA9", 178) + "a");
}

TEST(StoreCommentTest, StopsAtZeroByteAndReplacesTheOldComment) {
    TTransferBuffer buffer{};
    StoreComment(buffer, "a much longer first comment");
    StoreComment(buffer, std::string("short\0hidden", 12));
    EXPECT_STREQ(buffer.Edit, "short");
}

TEST(StoreCommentTest, InvalidBytesAreKeptAsCharacters) {
    TTransferBuffer buffer{};
    StoreComment(buffer, std::string(200, '\xFF'));
    EXPECT_EQ(std::strlen(buffer.Edit), 179u);
}

}  // namespace
