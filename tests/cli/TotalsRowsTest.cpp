// batch on a spreadsheet's export with a totals row: refused, left out by
// --skip-totals in every output, paid by --no-totals-check, and the two
// options together refused.

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "CliFixture.h"
#include "tests/fixtures/Files.h"

using ::testing::ElementsAre;

namespace {
// A week of 20 employees as LibreOffice Calc exports the clerk's sheet
// under the program's own input names: blank rows, then a TOTAL row (SUM of
// the hours, AVERAGE of the rate). The percent cells' signs are taken off,
// which a roster's number cells do not hold.
const char* const KSlotsExport =
    "Id,Name,Dept,Week Ending,StraightHours,OvertimeHours,HolidayHours,VacationSickHours,"
    "HourlyRate,ShiftDifferential,FilingStatus,Allowances,NonTaxableDollars,StateTaxPercent,"
    "LocalTaxPercent,TaxableDeductions,OtherPay,Gross est\n"
    "1001,\"Quill, Ada\",Shop,12/18/2026,40,0,0,8,24.03,0,1,4,25,3.07,1.5,15.75,250,961.2\n"
    "1002,\"Marsh, Bram\",Shop,12/18/2026,32,6.25,0,8,23.53,5,2,3,25,3.07,1.5,0,,973.55\n"
    "1003,\"Okafor, Carmen\",Office,12/18/2026,40,0,0,0,23.8,0,1,3,12.5,3.07,1.5,10,,952\n"
    "1004,\"Varga, Dilip\",Warehouse,12/18/2026,40,3.5,8,0,27.68,0,2,1,40,3.07,1,0,,1252.52\n"
    "1005,\"Müller, Jörg\",Shop,12/18/2026,40,0,0,8,16.36,7.5,1,3,40,3.07,1,10,,654.4\n"
    "1006,\"Haddad, Farid\",Shop,12/18/2026,40,3.5,0,8,27.92,5,2,3,0,3.07,2,15.75,250,1263.38\n"
    "1007,\"Moreau, Greta\",Office,12/18/2026,32,0,0,4,28.82,0,1,3,0,3.07,2,10,1500,922.24\n"
    "1008,\"Castell, Hugo\",Warehouse,12/18/2026,36,0,0,4,28.98,0,2,3,0,3.07,2,15.75,,1043.28\n"
    "1009,\"Brandt, Ines\",Shop,12/18/2026,36,0,0,0,18.38,7.5,2,1,0,3.07,1.5,15.75,,661.68\n"
    "1010,\"Ferreira, João\",Shop,12/18/2026,40,5,0,8,22.15,0,2,2,25,3.07,1.5,0,,1052.12\n"
    "1011,\"Yilmaz, Kemal\",Office,12/18/2026,36,6.25,8,4,29.77,0,1,0,25,3.07,1.5,0,250,1350.81\n"
    "1012,\"Novak, Lena\",Warehouse,12/18/2026,32,6.25,0,0,26.19,0,2,4,40,3.07,2,15.75,,1083.61\n"
    "1013,\"Ruiz, Mateo\",Shop,12/18/2026,38.5,3.5,0,0,25.54,5,1,3,40,3.07,2,15.75,,1117.38\n"
    "1014,\"Keane, Nora\",Shop,12/18/2026,40,2,0,4,24.35,5,2,3,25,3.07,1.5,0,,1047.05\n"
    "1015,\"Dahl, Oskar\",Office,12/18/2026,40,0,0,4,29.46,0,1,3,25,3.07,1,15.75,,1178.4\n"
    "1016,\"Iyer, Priya\",Warehouse,12/18/2026,40,5,0,0,28.71,5,1,2,0,3.07,1.5,15.75,250,1363.73\n"
    "1017,\"Abara, Quinn\",Shop,12/18/2026,40,5,0,4,27.07,0,2,2,0,3.07,2,15.75,,1285.82\n"
    "1018,\"Solis, Rosa\",Shop,12/18/2026,36,5,8,0,18.66,7.5,1,0,0,3.07,2,0,,811.71\n"
    "1019,\"Nieminen, Sami\",Office,12/18/2026,40,0,0,8,22.74,0,1,1,40,3.07,1.5,0,,909.6\n"
    "1020,\"Park, Tove\",Warehouse,12/18/2026,38.5,0,0,4,22.42,0,1,0,25,3.07,2,0,,863.17\n"
    ",,,,,,,,,,,,,,,,,\n"
    ",,,,,,,,,,,,,,,,,\n"
    ",,,,,,,,,,,,,,,,,\n"
    ",,,,,,,,,,,,,,,,,\n"
    ",TOTAL,,,757,51.25,24,76,24.828,47.5,,,,,,,,20747.65\n";

// The same export without its TOTAL row, the last line.
std::string WithoutTotalsRow() {
    // The row before TOTAL is blank, so the copy still ends in the four blank rows and differs
    // from the export in its last line alone.
    std::string roster = KSlotsExport;
    // The text ends in a newline, so the search starts one character before it; started at the
    // very end, it would find that newline and erase nothing. With "a\nb\n", size 4, the search
    // from index 2 finds the newline at 1, and erasing from 2 leaves "a\n".
    roster.erase(roster.rfind('\n', roster.size() - 2) + 1);
    return roster;
}

const char* const KTotalsRowProblem =
    ":26: the row looks like a totals row (\"TOTAL\" in Name); a roster holds one row per "
    "employee: remove the row, give --skip-totals to leave such rows out, or --no-totals-check "
    "if it is an employee\n";

// Each run writes to the same names in the scratch folder, so a test that compares two runs must
// read the first one's outputs before it starts the second.
class TotalsRowRuns : public CliTest {
  protected:
    // Runs batch on `roster`, with the results, the register and a pay file
    // per employee in the scratch folder, and `options` after them.
    ProcessResult Batch(const std::string& roster, const std::vector<std::string>& options) {
        // Made before the tool starts, so the folder is there even after a refused run. A folder
        // that already exists is no error here.
        std::filesystem::create_directory(Path("weeks"));
        std::vector<std::string> arguments{"batch",
                                           roster,
                                           "-o",
                                           Path("results.csv"),
                                           "--register",
                                           Path("register.csv"),
                                           "--payfile-each",
                                           Path("weeks/{Id}.PT7")};
        arguments.insert(arguments.end(), options.begin(), options.end());
        return Cli(arguments);
    }
};

TEST_F(TotalsRowRuns, AreRefusedNamingTheLineAndTheCell) {
    const std::string roster = WriteFile("slots.csv", KSlotsExport);
    const ProcessResult result = Batch(roster, {});
    EXPECT_EQ(result.ExitStatus, 2);
    EXPECT_EQ(result.Err, "quorvel-cli: " + roster + KTotalsRowProblem + KCheckHint);
    // Besides the roster and the folder made by Batch there is nothing: a refused run leaves no
    // results, no register and no temporary file.
    EXPECT_THAT(Listing(scratch_), ElementsAre("slots.csv", "weeks"));
    EXPECT_THAT(Listing(Path("weeks")), ElementsAre());
}

TEST_F(TotalsRowRuns, AreLeftOutOfEveryOutputAndNamed) {
    const std::string clean = WriteFile("clean.csv", WithoutTotalsRow());
    // An ASSERT, since the outputs of this run are the yardstick for the one below.
    ASSERT_EQ(Batch(clean, {}).ExitStatus, 0);
    const std::string cleanResults = ReadFile(Path("results.csv"));
    const std::string cleanRegister = ReadFile(Path("register.csv"));
    // Clears the first run's pay files, so that the count at the end is of the second run's alone;
    // Batch makes the folder again.
    std::filesystem::remove_all(Path("weeks"));

    const std::string roster = WriteFile("slots.csv", KSlotsExport);
    const ProcessResult result = Batch(roster, {"--skip-totals"});
    EXPECT_EQ(result.ExitStatus, 0);
    // Leaving a row out is told on standard error, yet the run still succeeds with status 0.
    EXPECT_EQ(result.Err,
              "quorvel-cli: " + roster + ":26: left out a totals row (\"TOTAL\" in Name)\n");
    // The header and 20 employees: neither the blank rows nor TOTAL give a line.
    EXPECT_EQ(Lines(ReadFile(Path("results.csv"))).size(), 21U);
    EXPECT_EQ(ReadFile(Path("results.csv")), cleanResults);
    EXPECT_EQ(ReadFile(Path("register.csv")), cleanRegister);
    EXPECT_EQ(Listing(Path("weeks")).size(), 20U);
}

// The last row has totals words in both Id and Name, but hours and a rate of its own, as an
// employee would.
TEST_F(TotalsRowRuns, ArePaidWhenTheyAreEmployees) {
    const std::string roster =
        WriteFile("roster.csv", "Id,Name,StraightHours,HourlyRate\n1,Ada,40,20\nSUM,Total,38,22\n");
    const ProcessResult result = Batch(roster, {"--no-totals-check"});
    EXPECT_EQ(result.ExitStatus, 0) << result.Err;
    // A row that is paid gets no note, unlike one left out.
    EXPECT_EQ(result.Err, "");
    const std::vector<std::string> results = Lines(ReadFile(Path("results.csv")));
    // An ASSERT, because the next check reads the third line: header, Ada, then Total.
    ASSERT_EQ(results.size(), 3U);
    EXPECT_THAT(results[2], ::testing::StartsWith("SUM,Total,38.000000,"));
    // The pay file is named by the row's Id, SUM, not by its Name.
    EXPECT_THAT(Listing(Path("weeks")), ElementsAre("1.PT7", "SUM.PT7"));
}

TEST_F(TotalsRowRuns, CannotBeBothLeftOutAndPaid) {
    const std::string roster = WriteFile("slots.csv", KSlotsExport);
    // The second case gives shortened option names, in the other order and with --check; the
    // message must still spell both options in full.
    for (const std::vector<std::string>& options :
         {std::vector<std::string>{"batch", roster, "--skip-totals", "--no-totals-check"},
          std::vector<std::string>{"batch", "--check", "--no-totals", roster, "--skip"}}) {
        const ProcessResult result = Cli(options);
        EXPECT_EQ(result.ExitStatus, 2);
        // Exactly two lines, so the roster's own TOTAL row is not reported as well. Only the start
        // of the usage line is compared, which leaves its list of options free to change.
        EXPECT_THAT(Lines(result.Err),
                    ElementsAre("quorvel-cli: --skip-totals and --no-totals-check cannot go "
                                "together: one leaves totals rows out, the other pays them",
                                ::testing::StartsWith("usage: quorvel-cli batch ")));
    }
}
}  // namespace
