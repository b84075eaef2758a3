// batch --spreadsheet-numbers through the real tool: a roster exported from
// a spreadsheet "as shown" pays as the same roster written plainly, its
// check finds only what the option does not read, and without the option
// each cell it would read names it. calc keeps the plain rule.

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "CliFixture.h"

namespace {
const std::string KHint =
    "; give --spreadsheet-numbers to read numbers as a spreadsheet shows them";

const std::string KHeader =
    "Id,Name,Dept,Week Ending,StraightHours,OvertimeHours,HolidayHours,VacationSickHours,"
    "HourlyRate,ShiftDifferential,FilingStatus,Allowances,NonTaxableDollars,StateTaxPercent,"
    "LocalTaxPercent,TaxableDeductions,OtherPay,Gross est\n";

// Rows of a LibreOffice export saved as shown, with its blank rows but not
// its TOTAL row, and a row of negative amounts as a spreadsheet shows them.
const std::string KShown =
    KHeader +
    "1001,\"Quill, Ada\",Shop,12/18/2026,40.00,0.00,0.00,8.00,$24.03,0.00,1,4,$25.00,3.07%,"
    "1.50%,$15.75,$250.00,$961.20\n"
    "1004,\"Varga, Dilip\",Warehouse,12/18/2026,40.00,3.50,8.00,0.00,$27.68,0.00,2,1,$40.00,"
    "3.07%,1.00%,$0.00,,\"$1,252.52\"\n"
    "1007,\"Moreau, Greta\",Office,12/18/2026,32.00,0.00,0.00,4.00,$28.82,0.00,1,3,$0.00,3.07%,"
    "2.00%,$10.00,\"$1,500.00\",$922.24\n"
    "1021,Refund,Office,12/18/2026,40,0,0,0,\" $ 20.00 \",(2.5%),1,0,($12.50),3.07 %,"
    "1%,-$5.00,\"($1,234.50)\",\n"
    ",,,,,,,,,,,,,,,,,\n"
    ",,,,,,,,,,,,,,,,,\n";

// The same rows written plainly; the carried cells as they were.
const std::string KPlain =
    KHeader +
    "1001,\"Quill, Ada\",Shop,12/18/2026,40.00,0.00,0.00,8.00,24.03,0.00,1,4,25.00,3.07,"
    "1.50,15.75,250.00,$961.20\n"
    "1004,\"Varga, Dilip\",Warehouse,12/18/2026,40.00,3.50,8.00,0.00,27.68,0.00,2,1,40.00,"
    "3.07,1.00,0.00,,\"$1,252.52\"\n"
    "1007,\"Moreau, Greta\",Office,12/18/2026,32.00,0.00,0.00,4.00,28.82,0.00,1,3,0.00,3.07,"
    "2.00,10.00,1500.00,$922.24\n"
    "1021,Refund,Office,12/18/2026,40,0,0,0,20.00,-2.5,1,0,-12.50,3.07,1,-5.00,-1234.50,\n";

class SpreadsheetNumbers : public CliTest {
  protected:
    // The results, register, warnings and check of `roster` as
    // roster.csv, with `options` after it.
    std::vector<std::string> RunAndCheck(const std::string& roster,
                                         const std::vector<std::string>& options) {
        const std::string path = WriteFile("roster.csv", roster);
        std::vector<std::string> run{"batch", path, "--register", Path("register.csv")};
        run.insert(run.end(), options.begin(), options.end());
        const ProcessResult paid = Cli(run);
        EXPECT_EQ(paid.ExitStatus, 0) << paid.Err;
        std::vector<std::string> check{"batch", "--check", path};
        check.insert(check.end(), options.begin(), options.end());
        const ProcessResult checked = Cli(check);
        return {paid.Out, ReadFile(Path("register.csv")), paid.Err, checked.Out,
                std::to_string(checked.ExitStatus)};
    }
};

TEST_F(SpreadsheetNumbers, PayAnExportAsTheSameRosterWrittenPlainly) {
    EXPECT_EQ(RunAndCheck(KShown, {"--spreadsheet-numbers"}), RunAndCheck(KPlain, {}));
}

// A cell the option reads stops a run without it, and its message names the
// option; every other bad cell keeps its plain words, with the option too.
TEST_F(SpreadsheetNumbers, NameTheOptionOnlyForCellsItReads) {
    const std::string roster =
        WriteFile("roster.csv",
                  "Id,Regular Hours,Hourly Rate,ShiftDifferential,StateTaxPercent,OtherPay\n"
                  "1,40,$24.03,$5.00,3.07%,\"1,23.4\"\n"
                  "2,\"1,040\",3%,5,3.07%,\"1.234,50\"\n");
    const std::vector<std::string> names{"--map", "Regular Hours=StraightHours", "--map",
                                         "Hourly Rate=HourlyRate"};
    const std::vector<std::string> plainWords{
        ":2: Hourly Rate: \"$24.03\" is not a number" + KHint,
        ":2: ShiftDifferential: \"$5.00\" is not a number",
        ":2: StateTaxPercent: \"3.07%\" is not a number" + KHint,
        ":2: OtherPay: \"1,23.4\" is not a number",
        ":3: Regular Hours: \"1,040\" is not a number" + KHint,
        ":3: Hourly Rate: \"3%\" is not a number",
        ":3: StateTaxPercent: \"3.07%\" is not a number" + KHint,
        ":3: OtherPay: \"1.234,50\" is not a number"};
    std::vector<std::string> arguments{"batch", "--check", roster};
    arguments.insert(arguments.end(), names.begin(), names.end());
    std::vector<std::string> listing;
    listing.reserve(plainWords.size());
    for (const std::string& words : plainWords) listing.push_back(roster + words);
    const ProcessResult check = Cli(arguments);
    EXPECT_EQ(check.ExitStatus, 2);
    EXPECT_EQ(Lines(check.Out), listing);

    arguments.emplace_back("--spreadsheet-numbers");
    const ProcessResult withOption = Cli(arguments);
    EXPECT_EQ(withOption.ExitStatus, 2);
    EXPECT_EQ(Lines(withOption.Out),
              (std::vector<std::string>{listing[1], listing[3], listing[5], listing[7]}));

    arguments.erase(arguments.begin() + 1);
    const ProcessResult run = Cli(arguments);
    EXPECT_EQ(run.ExitStatus, 2);
    EXPECT_EQ(run.Err, "quorvel-cli: " + listing[1] + "\n" + KCheckHint);
}

TEST_F(SpreadsheetNumbers, AreNoneOfCalcs) {
    const ProcessResult calc = Cli({"calc", "HourlyRate=$24.03"});
    EXPECT_EQ(calc.ExitStatus, 2);
    EXPECT_EQ(calc.Err,
              "quorvel-cli: HourlyRate: \"$24.03\" is not a number\n"
              "usage: quorvel-cli calc [FILE] [NAME=VALUE ...] [--format FORMAT] [-o OUT]\n");
    EXPECT_EQ(Cli({"calc", "--spreadsheet-numbers"}).ExitStatus, 2);
}
}  // namespace
