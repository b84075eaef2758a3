// Every way a spreadsheet exports one week pays that week alike: the
// numbers as stored or as shown, with a byte-order mark, with semicolons
// between cells, in Windows-1252, and under the clerk's own column names,
// each with the one option its shape needs. The shapes that cannot be paid
// say which cell stops them.

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "CliFixture.h"
#include "tests/fixtures/Files.h"

using ::testing::HasSubstr;

namespace {
const std::string KExports = QUORVEL_EXPORTS;

// The clerk's own names in the natural sheet, fed to the inputs they mean.
const std::vector<std::string> KNaturalNames{"--map", "Regular Hours=StraightHours",
                                             "--map", "OT Hours=OvertimeHours",
                                             "--map", "Holiday Hours=HolidayHours",
                                             "--map", "Vacation/Sick Hours=VacationSickHours",
                                             "--map", "Hourly Rate=HourlyRate",
                                             "--map", "Shift Diff=ShiftDifferential",
                                             "--map", "Filing Status=FilingStatus",
                                             "--map", "Non-Taxable Deductions=NonTaxableDollars",
                                             "--map", "State Tax %=StateTaxPercent",
                                             "--map", "Local Tax %=LocalTaxPercent",
                                             "--map", "Taxable Deductions=TaxableDeductions",
                                             "--map", "Holiday Bonus=OtherPay"};

struct ExportCase {
    const char* Name;
    const char* File;
    std::vector<std::string> Options;  // what the export's shape needs
};

class SpreadsheetExports : public CliTest, public ::testing::WithParamInterface<ExportCase> {
  protected:
    // The register by department of `file` paid with the spreadsheet's
    // number and totals options and `options`.
    std::string Register(const std::string& file, const std::vector<std::string>& options) {
        const std::string out = Path(std::string(file) + ".register.csv");
        std::vector<std::string> arguments{"batch",
                                           KExports + "/" + file,
                                           "-o",
                                           "/dev/null",
                                           "--register",
                                           out,
                                           "--group-by",
                                           "Dept",
                                           "--spreadsheet-numbers",
                                           "--skip-totals"};
        arguments.insert(arguments.end(), options.begin(), options.end());
        const ProcessResult paid = Cli(arguments);
        EXPECT_EQ(paid.ExitStatus, 0) << paid.Err;
        EXPECT_THAT(paid.Err, HasSubstr(":26: left out a totals row (\"TOTAL\" in Name)"));
        return ReadFile(out);
    }
};

TEST_P(SpreadsheetExports, PayTheWeekAsTheNumbersStoredInTheSheetDo) {
    const std::string expected = Register("slots-raw.csv", {});
    EXPECT_THAT(expected, HasSubstr("\nTotal,20,757.00,757.000000,"));
    EXPECT_EQ(Register(GetParam().File, GetParam().Options), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, SpreadsheetExports,
    ::testing::Values(ExportCase{"CellsAsShown", "slots-textcsv.csv", {}},
                      ExportCase{"ByteOrderMark", "slots-utf8bom.csv", {}},
                      ExportCase{"Semicolons", "slots-semicolon.csv", {"--delimiter", ";"}},
                      ExportCase{"Windows1252", "slots-cp1252.csv", {"--encoding", "windows-1252"}},
                      ExportCase{"ClerksOwnNames", "natural-raw.csv", KNaturalNames}),
    [](const auto& info) { return std::string(info.param.Name); });

// The natural sheet formats Shift Diff, a percent, as dollars: a real
// mistake, which no option reads away, named in each row's words.
TEST_F(CliTest, ADollarPercentStaysTheClerksToMend) {
    std::vector<std::string> arguments{"batch",
                                       KExports + "/natural-semicolon.csv",
                                       "--check",
                                       "--delimiter",
                                       ";",
                                       "--spreadsheet-numbers",
                                       "--skip-totals"};
    arguments.insert(arguments.end(), KNaturalNames.begin(), KNaturalNames.end());
    const ProcessResult checked = Cli(arguments);
    EXPECT_EQ(checked.ExitStatus, 2);
    const std::vector<std::string> lines = Lines(checked.Out + checked.Err);
    int mistakes = 0;
    for (const std::string& line : lines) {
        if (line.find("note: left out a totals row") != std::string::npos) continue;
        EXPECT_THAT(line,
                    ::testing::MatchesRegex(".*: Shift Diff: \"\\$[0-9.]+\" is not a number"));
        ++mistakes;
    }
    EXPECT_EQ(mistakes, 20) << "one for each employee's row";
}

TEST_F(CliTest, DecimalCommasStayRefusedNamingTheCell) {
    const std::string roster =
        WriteFile("roster.csv",
                  "Id,Name,StraightHours,HourlyRate\n1,Lee,40,\"1.234,50\"\n2,Kim,\"38,5\",20\n");
    const ProcessResult checked = Cli({"batch", roster, "--check", "--spreadsheet-numbers"});
    EXPECT_EQ(checked.ExitStatus, 2);
    EXPECT_EQ(checked.Out, roster + ":2: HourlyRate: \"1.234,50\" is not a number\n" + roster +
                               ":3: StraightHours: \"38,5\" is not a number\n");
}
}  // namespace
