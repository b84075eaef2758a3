// The rule that finds a spreadsheet's totals row: which cells mark a row,
// which columns are looked at, and the words each way of taking it gives.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "payrun/CsvReader.h"
#include "payrun/TotalsRow.h"
#include "tests/fixtures/MemoryFile.h"

namespace {
// The header's columns and the row's cells, as a run reads them.
struct ReadRoster {
    std::vector<RosterColumn> Columns;
    std::vector<std::string> Cells;

    explicit ReadRoster(const std::string& roster) {
        const FileDescriptor file = MemoryFile(roster);
        CsvReader reader(file.Get(), {});
        EXPECT_EQ(reader.Next(), CsvReader::Record);
        EXPECT_EQ(ReadRosterHeader(reader.Cells(), RunSettings{}, Columns), std::nullopt);
        EXPECT_EQ(reader.Next(), CsvReader::Record);
        Cells.assign(reader.Cells().begin(), reader.Cells().end());
    }

    std::optional<TotalsRow> Find(TotalsRows rule) const {
        const std::vector<std::string_view> cells(Cells.begin(), Cells.end());
        return FindTotalsRow(Columns, cells, rule);
    }
};

struct TotalsCase {
    const char* Name;
    const char* Roster;  // a header and one row
    int Column;          // of the cell that marks it, -1 when it is no totals row
};

class TotalsRowCases : public ::testing::TestWithParam<TotalsCase> {};

TEST_P(TotalsRowCases, AreFoundByTheNameAndKeyCells) {
    const TotalsCase& c = GetParam();
    const std::optional<TotalsRow> found = ReadRoster(c.Roster).Find(TotalsRows::Refused);
    EXPECT_EQ(found ? found->Column : -1, c.Column);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, TotalsRowCases,
    ::testing::Values(
        TotalsCase{"TotalInTheFirstCarried", "Name,StraightHours,HourlyRate\nTOTAL,757,24.8\n", 0},
        TotalsCase{"AnyCaseAndBlanksInTheSecond",
                   "Id,Name,StraightHours,HourlyRate\n,\t Grand Total ,757,24.8\n", 1},
        TotalsCase{"Totals", "Id,Name,StraightHours,HourlyRate\n,totals,1,2\n", 1},
        TotalsCase{"Subtotal", "Id,Name,StraightHours,HourlyRate\nSubTotal,,1,2\n", 0},
        TotalsCase{"Sum", "Id,Name,StraightHours,HourlyRate\n,SUM,1,2\n", 1},
        TotalsCase{"InputsAndCommentAreNotCounted",
                   "StraightHours,Comment,HourlyRate,Id,Name,Dept\n1,Total,2,7,Sum,x\n", 4},
        TotalsCase{"AThirdCarriedCellDoesNotCount",
                   "Id,Name,Dept,StraightHours,HourlyRate\n1,Ada,Total,40,20\n", -1},
        TotalsCase{"TheWordAmongOthers", "Id,Name,StraightHours,HourlyRate\n1,Total hours,40,20\n",
                   -1},
        TotalsCase{"AWordThatStartsSo", "Id,Name,StraightHours,HourlyRate\n1,Summers,40,20\n", -1},
        TotalsCase{"GrandAlone", "Id,Name,StraightHours,HourlyRate\n1,Grand,40,20\n", -1},
        TotalsCase{"AShortRow", "Id,Name,StraightHours,HourlyRate\nTotal\n", 0},
        TotalsCase{"AnEmptyRow", "Id,Name,StraightHours,HourlyRate\n,,,\n", -1}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(TotalsRow, IsTakenAsTheSettingsSay) {
    const ReadRoster roster(
        "Id,\"Full \"\"Name\"\"\",StraightHours,HourlyRate\n,Total ,757,24.8\n");
    const std::optional<TotalsRow> refused = roster.Find(TotalsRows::Refused);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->What,
              "the row looks like a totals row (\"Total \" in Full \\\"Name\\\"); a roster holds "
              "one row per employee: remove the row, give --skip-totals to leave such rows out, "
              "or --no-totals-check if it is an employee");
    const std::optional<TotalsRow> leftOut = roster.Find(TotalsRows::LeftOut);
    ASSERT_TRUE(leftOut);
    EXPECT_EQ(leftOut->Column, 1);
    EXPECT_EQ(leftOut->What, "left out a totals row (\"Total \" in Full \\\"Name\\\")");
    EXPECT_EQ(roster.Find(TotalsRows::Paid), std::nullopt);
}
}  // namespace
