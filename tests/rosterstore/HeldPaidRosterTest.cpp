// The store's rows as a held roster: each paid row's input is the shortest
// decimal that reads back as its value, however its cell wrote it, its
// carried cells, its comment and the inputs its comment is filled from are
// as written, and a row not paid gives its cells as they were.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "payrun/InputValue.h"
#include "rosterstore/HeldPaidRoster.h"
#include "tests/rosterstore/LoadedRoster.h"

namespace {

std::vector<std::string_view> CellsOf(const HeldRoster& held, std::size_t row) {
    std::vector<std::string_view> cells;
    held.RowCells(row, cells);
    return cells;
}

struct NumberCase {
    const char* Name;
    const char* Cell;  // the HourlyRate cell, in CSV
    NumberCells Numbers;
    const char* Held;
};

class HeldNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(HeldNumberTest, ReadsBackAsTheValuePaid) {
    const NumberCase& c = GetParam();
    RunSettings settings;
    settings.Numbers = c.Numbers;
    const RosterLoad load = LoadedRoster(
        std::string("Name,StraightHours,HourlyRate\nLee,40,") + c.Cell + "\n", settings);
    ASSERT_EQ(load.Kind, RosterLoad::Loaded) << load.Message;
    ASSERT_TRUE(load.Roster->Paid(0));
    const HeldPaidRoster held(load.Roster);
    const std::vector<std::string_view> cells = CellsOf(held, 0);
    ASSERT_EQ(cells.size(), 3U);
    EXPECT_EQ(cells[1], "40");
    EXPECT_EQ(cells[2], c.Held);
    double value = -1;
    ASSERT_FALSE(ReadInputValue("HourlyRate", cells[2], value));
    EXPECT_EQ(value, load.Roster->Values(0)[HourlyRate]);
}

const NumberCase NumberCases[] = {
    {"Plain", "24.03", NumberCells::Plain, "24.03"},
    {"TrailingZeros", "24.500", NumberCells::Plain, "24.5"},
    {"Blank", " ", NumberCells::Plain, "0"},
    {"SeventeenDigits", "12.345678901234567", NumberCells::Plain, "12.345678901234567"},
    {"NotExactInBinary", "0.30000000000000004", NumberCells::Plain, "0.30000000000000004"},
    {"Exponent", "2.5e1", NumberCells::Plain, "25"},
    {"Tiny", "1e-7", NumberCells::Plain, "1e-07"},
    {"Dollars", "$24.03", NumberCells::Spreadsheet, "24.03"},
    {"Grouped", "\"$1,024.50\"", NumberCells::Spreadsheet, "1024.5"},
};

INSTANTIATE_TEST_SUITE_P(Cells, HeldNumberTest, ::testing::ValuesIn(NumberCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(HeldPaidRosterTest, GivesTheCellsARunReadsInTheRostersOrder) {
    RunSettings settings;
    settings.Comment = "{Name} {StraightHours}";
    const RosterLoad load = LoadedRoster(
        "\n"
        "Name,StraightHours,HourlyRate,Comment,Dept,\n"
        "Lee, 40.0 ,20,,Shop,\n"
        "Kim,38,21,her own,Office,\n"
        "Al,x,1,,Shop,\n",
        settings);
    ASSERT_EQ(load.Kind, RosterLoad::Loaded) << load.Message;
    const HeldPaidRoster held(load.Roster);
    EXPECT_EQ(held.Names(), (std::vector<std::string>{"Name", "StraightHours", "HourlyRate",
                                                      "Comment", "Dept", ""}));
    EXPECT_EQ(held.HeaderLine(), 2);
    ASSERT_EQ(held.RowCount(), 3U);
    EXPECT_EQ(held.RowLine(2), 5);
    using Cells = std::vector<std::string_view>;
    EXPECT_EQ(CellsOf(held, 0), (Cells{"Lee", " 40.0 ", "20", "Lee 40.0", "Shop", ""}));
    EXPECT_EQ(CellsOf(held, 1), (Cells{"Kim", "38", "21", "her own", "Office", ""}));
    EXPECT_EQ(CellsOf(held, 2), (Cells{"Al", "x", "1", "", "Shop", ""}));
}

}  // namespace
