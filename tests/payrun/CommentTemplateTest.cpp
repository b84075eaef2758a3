/*
 * Checks how a comment template becomes the comment of a pay row: Read parses the text, Bind ties
 * its placeholders to the roster's columns, and Fill puts in one row's cells. The steps run in
 * that order, and a problem from one of the first two ends the sequence. The table of cases
 * compares either that problem's wording or the filled comment, all against one shared header and
 * row. The single tests below it cover what Read alone settles and the reuse of one object.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "payrun/CommentTemplate.h"

namespace {
// A header of a carried Name and Id, the input StraightHours and a Comment.
const std::vector<std::string_view> KNames{"Name", "Id", "StraightHours", "Comment", "Dept {A}"};
// Stands in the same order as KNames and KCells: index 2 is StraightHours in the names, the Input
// column here and " 40 " in the cells. A column added to one must be added to all three.
const std::vector<RosterColumn> KColumns{{RosterColumn::Carried, -1, "Name"},
                                         {RosterColumn::Carried, -1, "Id"},
                                         {RosterColumn::Input, 0, "StraightHours"},
                                         {RosterColumn::Comment, -1, "Comment"},
                                         {RosterColumn::Carried, -1, "Dept {A}"}};
// The blanks are deliberate: a carried cell keeps them, so {Id} gives " 0042 ", while an input
// cell is trimmed, so {StraightHours} gives "40".
const std::vector<std::string_view> KCells{"Smith, J.", " 0042 ", " 40 ", "", "Gate"};

struct TemplateCase {
    const char* Name;
    const char* Template;
    const char* Result;  // the filled comment, or the problem
    // False also where Bind is the step that refuses: Read is given no column names, so it cannot
    // know that "{Nmae}" is unknown.
    bool Read;           // whether the template is read without a problem
};

class CommentTemplates : public ::testing::TestWithParam<TemplateCase> {};

TEST_P(CommentTemplates, FillTheRowOrSayWhyNot) {
    const TemplateCase& c = GetParam();
    CommentTemplate comment;
    Problem problem = comment.Read(c.Template);
    // Bind runs only after a clean Read, so the first problem is the one compared.
    if (!problem) problem = comment.Bind(KNames, KColumns);
    if (!c.Read) {
        // Fatal, because the next line dereferences the problem.
        ASSERT_TRUE(problem);
        EXPECT_EQ(*problem, c.Result);
        return;
    }
    ASSERT_FALSE(problem) << *problem;
    // Fill must replace what the string holds and not append to it; the case with an empty
    // template would otherwise keep this text.
    std::string filled = "left from the row before";
    comment.Fill(KCells, filled);
    EXPECT_EQ(filled, c.Result);
}

// Positions in the problems count bytes from 1: in "{Name}, {Id" the second brace follows eight
// bytes and is reported at byte 9. Pairs are taken from the left, so "}}}" is one brace and then a
// stray one at byte 3, and "{{{Name}}}" is a brace, a placeholder and a brace. When a second "{"
// comes before the closing one, as in "{Na{Id}", the first is reported, at byte 1. Names match
// exactly, in case and blanks, and a tab in an unknown name is shown as \t.
INSTANTIATE_TEST_SUITE_P(
    Payrun, CommentTemplates,
    ::testing::Values(
        TemplateCase{"PlainText", "Week 51", "Week 51", true}, TemplateCase{"Empty", "", "", true},
        TemplateCase{"WhoseStub", "{Name}, employee {Id}, week ending 18 Dec 2026",
                     "Smith, J., employee  0042 , week ending 18 Dec 2026", true},
        TemplateCase{"OnlyAPlaceholder", "{Name}", "Smith, J.", true},
        TemplateCase{"PlaceholdersSideBySide", "{Id}{Name}", " 0042 Smith, J.", true},
        TemplateCase{"SameColumnTwice", "{Name}/{Name}", "Smith, J./Smith, J.", true},
        TemplateCase{"InputCellTrimmed", "[{StraightHours}] h", "[40] h", true},
        TemplateCase{"EmptyCommentCell", "<{Comment}>", "<>", true},
        TemplateCase{"DoubledBraces", "{{Name}} is {Name}", "{Name} is Smith, J.", true},
        TemplateCase{"DoubledClosingBraceAlone", "a }} b", "a } b", true},
        TemplateCase{"TripleBraces", "{{{Name}}}", "{Smith, J.}", true},
        TemplateCase{"UnknownColumn", "{Nmae}", "the roster has no column \"Nmae\"", false},
        TemplateCase{"ColumnNamesAreExact", "{name}", "the roster has no column \"name\"", false},
        TemplateCase{"BlanksAreNoPartOfANameTrimmed", "{ Name}",
                     "the roster has no column \" Name\"", false},
        TemplateCase{"UnknownColumnEscaped", "{a\tb}", "the roster has no column \"a\\tb\"", false},
        TemplateCase{"EmptyPlaceholder", "x{}", "\"{}\" at byte 2 names no column", false},
        TemplateCase{"UnclosedAtTheEnd", "{Name}, {Id",
                     "\"{\" at byte 9 opens a placeholder that is not closed (\"{{\" is a brace)",
                     false},
        TemplateCase{"OpenedAgain", "{Na{Id}",
                     "\"{\" at byte 1 opens a placeholder that is not closed (\"{{\" is a brace)",
                     false},
        TemplateCase{"LoneOpeningBrace", "a { b",
                     "\"{\" at byte 3 opens a placeholder that is not closed (\"{{\" is a brace)",
                     false},
        TemplateCase{"LoneClosingBrace", "{Name} }",
                     "\"}\" at byte 8 closes no placeholder (\"}}\" is a brace)", false},
        TemplateCase{"OddClosingBraces", "}}}",
                     "\"}\" at byte 3 closes no placeholder (\"}}\" is a brace)", false}),
    [](const auto& info) { return std::string(info.param.Name); });

// A column whose name holds braces cannot be named by a placeholder; its
// braces are read first.
TEST(CommentTemplate, BracesInAColumnNameCannotBeNamed) {
    CommentTemplate comment;
    // The second "{" comes before any "}", so Read already refuses the text at byte 1. Bind, which
    // would know the column "Dept {A}", is never reached.
    const Problem problem = comment.Read("{Dept {A}}");
    ASSERT_TRUE(problem);
    EXPECT_EQ(*problem,
              "\"{\" at byte 1 opens a placeholder that is not closed (\"{{\" is a brace)");
}

TEST(CommentTemplate, LiteralHoldsTheTextWithoutPlaceholders) {
    CommentTemplate comment;
    // A template without placeholders needs neither Bind nor Fill: after Read, Literal() gives the
    // text with its doubled braces made single.
    ASSERT_FALSE(comment.Read("{{a}} b"));
    EXPECT_FALSE(comment.HasPlaceholders());
    EXPECT_EQ(comment.Literal(), "{a} b");
    // The same object is read again, so the answer has to change with the new template.
    ASSERT_FALSE(comment.Read("{Name} b"));
    EXPECT_TRUE(comment.HasPlaceholders());
}

// A template read again keeps nothing of the one before.
TEST(CommentTemplate, ReadingAgainStartsAfresh) {
    CommentTemplate comment;
    ASSERT_FALSE(comment.Read("{Name} first"));
    ASSERT_FALSE(comment.Read("{Id}"));
    // Bound once, after the second Read. If the first template had left anything behind, the
    // result would also hold "Smith, J." or " first".
    ASSERT_FALSE(comment.Bind(KNames, KColumns));
    std::string filled;
    comment.Fill(KCells, filled);
    EXPECT_EQ(filled, " 0042 ");
}
}  // namespace
