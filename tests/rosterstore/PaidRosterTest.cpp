// The store's cells of a wide roster: every cell of a row of a hundred
// thousand columns is the one written, found at once however far along the
// row it stands, in a paid row and in a row not paid alike.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "rosterstore/PaidRoster.h"

namespace {

constexpr std::size_t Columns = 100'003;

// Cells of every length a cell's length is written in: one byte, two, three.
std::string CellOf(std::size_t row, std::size_t column) {
    const std::size_t length = column % 97 == 0 ? 200 : column % 1009 == 0 ? 17'000 : column % 7;
    std::string cell = std::to_string(row) + ":" + std::to_string(column);
    cell.resize(std::max(cell.size(), length), 'x');
    return cell;
}

std::vector<RosterColumn> CarriedColumns(std::size_t count) {
    std::vector<RosterColumn> columns;
    for (std::size_t i = 0; i < count; ++i)
        columns.push_back({RosterColumn::Carried, -1, "C" + std::to_string(i)});
    return columns;
}

TEST(PaidRosterTest, EveryCellOfAWideRowIsTheOneWritten) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < Columns; ++i) names.push_back("C" + std::to_string(i));
    PaidRoster roster(names, CarriedColumns(Columns));
    std::vector<std::string> texts;
    std::vector<std::string_view> cells;
    const auto rowOf = [&](std::size_t row, std::size_t count) {
        texts.clear();
        for (std::size_t i = 0; i < count; ++i) texts.push_back(CellOf(row, i));
        cells.assign(texts.begin(), texts.end());
    };
    rowOf(0, Columns);
    roster.AddPaidRow(2, TValueTable{}, cells, "the comment");
    // A row of another width than the header's is not paid.
    rowOf(1, Columns - 5);
    roster.AddUnpaidRow(3, cells);
    roster.AddFinding({3, false, "the row has fewer cells", 1});
    roster.Finish();

    ASSERT_TRUE(roster.Paid(0));
    for (std::size_t i = 0; i < Columns; ++i)
        ASSERT_EQ(roster.CarriedCell(0, i), CellOf(0, i)) << "column " << i;
    EXPECT_EQ(roster.Comment(0), "the comment");

    ASSERT_FALSE(roster.Paid(1));
    EXPECT_EQ(roster.UnpaidCellCount(1), Columns - 5);
    for (std::size_t i = 0; i < Columns - 5; ++i)
        ASSERT_EQ(roster.UnpaidCell(1, i), CellOf(1, i)) << "column " << i;
    EXPECT_EQ(roster.UnpaidCell(1, Columns - 5), "");
    EXPECT_EQ(roster.UnpaidCell(1, Columns - 1), "");
}

// A paid row keeps the input cells its comment is filled from, between its
// carried cells and its comment, each as written.
TEST(PaidRosterTest, APaidRowKeepsTheInputsItsCommentNamesAsWritten) {
    const std::vector<RosterColumn> columns = {{RosterColumn::Carried, -1, "Name"},
                                               {RosterColumn::Input, StraightHours, "Hours"},
                                               {RosterColumn::Input, HourlyRate, "Rate"},
                                               {RosterColumn::Carried, -1, "Dept"}};
    PaidRoster roster({"Name", "Hours", "Rate", "Dept"}, columns, {1}, 3);
    TValueTable values{};
    values[StraightHours] = 40;
    roster.AddPaidRow(4, values, {"Lee", " 40.0 ", "20", "Shop"}, "40.0 h");
    roster.Finish();
    EXPECT_EQ(roster.HeaderLine(), 3);
    EXPECT_EQ(roster.CarriedCell(0, 0), "Lee");
    EXPECT_EQ(roster.CarriedCell(0, 1), "Shop");
    EXPECT_EQ(roster.WrittenInput(0, 0), " 40.0 ");
    EXPECT_EQ(roster.Comment(0), "40.0 h");
}

}  // namespace
