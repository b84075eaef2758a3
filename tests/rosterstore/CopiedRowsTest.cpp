// Rows copied as a spreadsheet pastes them: read back by the rules a
// spreadsheet reads tab-separated text by, they are the table's cells.

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "rosterstore/CopiedRows.h"
#include "tests/rosterstore/LoadedRoster.h"

namespace {
// Tab-separated lines as a spreadsheet reads them: a cell that starts with a
// double quote runs to the next lone one, "" standing for a quote.
std::vector<std::vector<std::string>> PastedCells(const std::string& text) {
    std::vector<std::vector<std::string>> lines(1, std::vector<std::string>(1));
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::string& cell = lines.back().back();
        if (text[i] == '"' && cell.empty()) {
            for (++i; i < text.size() && !(text[i] == '"' && text[i + 1] != '"'); ++i) {
                if (text[i] == '"') ++i;
                cell += text[i];
            }
        } else if (text[i] == '\t') {
            lines.back().emplace_back();
        } else if (text[i] == '\n') {
            lines.emplace_back(1);
        } else {
            cell += text[i];
        }
    }
    lines.pop_back();
    return lines;
}

TEST(CopiedRows, PasteAsTheTableShowsThem) {
    const RosterLoad load = LoadedRoster(
        "Id,Name,StraightHours,HourlyRate,Note\n"
        "1,\"Tab\there\",40,18.5,\"say \"\"hi\"\"\"\n"
        "2,\"two\nlines\",4O,20,\"\"\"quoted\"\n"
        "3,Lee,38.5,22,\n");
    ASSERT_EQ(load.Kind, RosterLoad::Loaded) << load.Message;
    const RosterTable table(*load.Roster);
    const std::vector<RowIndex> rows{2, 0, 1};
    const std::string text = CopiedRows(table, rows);

    std::vector<std::vector<std::string>> shown(1);
    for (std::size_t column = 0; column < table.ColumnCount(); ++column)
        shown[0].emplace_back(table.Header(column));
    for (const RowIndex row : rows) {
        shown.emplace_back();
        for (std::size_t column = 0; column < table.ColumnCount(); ++column)
            shown.back().push_back(table.Text(row, column));
    }
    EXPECT_EQ(PastedCells(text), shown);

    EXPECT_THAT(text, ::testing::StartsWith("Id\tName\tNote\tStraightHours\tOvertimeHours\t"));
    EXPECT_THAT(text, ::testing::HasSubstr("\n1\t\"Tab\there\"\tsay \"hi\"\t40.00\t"));
    EXPECT_THAT(text, ::testing::HasSubstr("\t18.50\t"));
    EXPECT_THAT(text, ::testing::HasSubstr("\n2\t\"two\nlines\"\t\"\"\"quoted\"\t4O\t\t"));
    // A row not paid shows no result.
    EXPECT_THAT(text, ::testing::EndsWith("\t20" + std::string(23, '\t') + "\n"));
}
// The window shows an account, and copies it, only by its last four.
TEST(CopiedRows, ShowAnAccountMasked) {
    const RosterLoad load = LoadedRoster(
        "Id,StraightHours,HourlyRate,RoutingNumber,AccountNumber,AccountType\n"
        "1,40,18.5,021000021,123456789,checking\n"
        "2,40,18.5,,,\n");
    ASSERT_EQ(load.Kind, RosterLoad::Loaded) << load.Message;
    const RosterTable table(*load.Roster);
    const std::string text = CopiedRows(table, {0, 1});
    EXPECT_THAT(text, ::testing::StartsWith(
                          "Id\tRoutingNumber\tAccountNumber\tAccountType\tStraightHours\t"));
    EXPECT_THAT(text, ::testing::HasSubstr("\n1\t021000021\t****6789\tchecking\t40.00\t"));
    EXPECT_THAT(text, ::testing::HasSubstr("\n2\t\t\t\t40.00\t"));
    EXPECT_THAT(text, ::testing::Not(::testing::HasSubstr("12345")));
    // Masked, it is text: not aligned or sorted as the number it hides.
    double number = 0;
    EXPECT_FALSE(table.CellNumber(0, 2, number));
}

}  // namespace
