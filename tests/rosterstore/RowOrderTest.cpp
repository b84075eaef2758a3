// The order of a table's rows by one column, and the filter over the carried
// cells: numbers as numbers, texts without case, empty cells last, ties in
// roster order either way.

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "rosterstore/RowOrder.h"
#include "tests/rosterstore/LoadedRoster.h"

namespace {
// Rows 0, 3, 5 and 7 are paid alike; row 2's code is blank; row 8 is not
// paid, its hours unread.
const char* const Mixed =
    "Code,Name,StraightHours,HourlyRate\n"
    "10,Ann,40,20\n"
    "9,bob,40,10\n"
    "  ,Cy,40,30\n"
    "abc,Dee,40,20\n"
    "Abc,Eve,10,20\n"
    " 2 ,Fay,40,20\n"
    "9,Gus,0,0\n"
    "-1.5,Hal,40,20\n"
    "x,Ivy,4O,20\n";

// Turns a header into its column index. ADD_FAILURE marks the test failed without leaving, so a
// wrong name is reported and the comparison goes on with column 0.
std::size_t ColumnNamed(const RosterTable& table, const std::string& name) {
    for (std::size_t i = 0; i < table.ColumnCount(); ++i)
        if (table.Header(i) == name) return i;
    ADD_FAILURE() << "no column " << name;
    return 0;
}

struct SortCase {
    const char* Name;
    const char* Column;
    bool Descending;
    // Roster row numbers, from 0, in the order expected from top to bottom.
    std::vector<RowIndex> Rows;
};

class RowOrder : public ::testing::TestWithParam<SortCase> {};

TEST_P(RowOrder, PutsNumbersTextsAndEmptyCellsInPlace) {
    const RosterLoad load = LoadedRoster(Mixed);
    // ASSERT leaves the test here on a failed load, before load.Roster is dereferenced.
    ASSERT_EQ(load.Kind, RosterLoad::Loaded) << load.Message;
    const RosterTable table(*load.Roster);
    EXPECT_EQ(SortedRows(table, ColumnNamed(table, GetParam().Column), GetParam().Descending),
              GetParam().Rows);
}

// By Code ascending, numbers come first by value (-1.5, 2, 9, 9, 10), then texts, then the blank
// cell. Rows 3 and 4 differ in case only, and "Abc" stands before "abc" ascending and after it
// descending, while the equal 9s of rows 1 and 6 keep roster order both ways. By NetPay, row 6
// earns nothing, row 4 has 10 x 20, row 1 has 40 x 10, four rows have 40 x 20 and row 2 has 40 x
// 30; unpaid row 8 has no figure and counts as empty.
INSTANTIATE_TEST_SUITE_P(
    Columns, RowOrder,
    ::testing::Values(
        SortCase{"CarriedAscending", "Code", false, {7, 5, 1, 6, 0, 4, 3, 8, 2}},
        SortCase{"CarriedDescending", "Code", true, {2, 8, 3, 4, 0, 1, 6, 5, 7}},
        SortCase{"NetPayAscending", "NetPay", false, {6, 4, 1, 0, 3, 5, 7, 2, 8}},
        SortCase{"NetPayDescending", "NetPay", true, {8, 2, 0, 3, 5, 7, 1, 4, 6}},
        SortCase{"UnreadInputAmongTexts", "StraightHours", false, {6, 4, 0, 1, 2, 3, 5, 7, 8}}),
    [](const auto& info) { return std::string(info.param.Name); });

struct FilterCase {
    const char* Name;
    std::vector<RowIndex> Rows;
    const char* Text;
    std::vector<RowIndex> Matching;
};

class RowFilter : public ::testing::TestWithParam<FilterCase> {};

TEST_P(RowFilter, KeepsTheRowsHoldingTheText) {
    const RosterLoad load = LoadedRoster(
        "Id,Name,Dept,StraightHours,HourlyRate\n"
        "1,Ann Lee,Shop,40,20\n"
        "2,Émile,SHOP floor,40,20\n"
        "3,Bo,Office,4O,20\n"
        "41,Cy,,40,20\n");
    ASSERT_EQ(load.Kind, RosterLoad::Loaded) << load.Message;
    EXPECT_EQ(MatchingRows(*load.Roster, GetParam().Rows, GetParam().Text), GetParam().Matching);
}

// "shop" finds "SHOP floor", but "émile" misses "Émile", as only ASCII letters match without case.
// "4" finds the Id 41 alone: the hours and rates, even the unread "4O", are not searched.
INSTANTIATE_TEST_SUITE_P(
    Texts, RowFilter,
    ::testing::Values(FilterCase{"EmptyKeepsAll", {3, 0, 2, 1}, "", {3, 0, 2, 1}},
                      FilterCase{"LettersWithoutCase", {0, 1, 2, 3}, "shop", {0, 1}},
                      FilterCase{"InTheOrderGiven", {3, 2, 1, 0}, "SHOP", {1, 0}},
                      FilterCase{"OtherBytesExactly", {0, 1, 2, 3}, "émile", {}},
                      FilterCase{"UnicodeAsWritten", {0, 1, 2, 3}, "Émile", {1}},
                      FilterCase{"NotAcrossCells", {0, 1, 2, 3}, "LeeShop", {}},
                      FilterCase{"UnpaidRowsToo", {0, 1, 2, 3}, "off", {2}},
                      FilterCase{"NotTheInputs", {0, 1, 2, 3}, "40", {}},
                      FilterCase{"CarriedNumbersAsText", {0, 1, 2, 3}, "4", {3}}),
    [](const auto& info) { return std::string(info.param.Name); });
}  // namespace
