// batch's results through the real tool: the columns chosen, JSON Lines,
// amounts as the report prints them, and rosters read with another
// delimiter.

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CliFixture.h"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace {
// Net pay 594.746650 and 695.240500: the second decimal is cut, not rounded.
const char* const KRoster =
    "Name,Id,StraightHours,OvertimeHours,HourlyRate,FilingStatus,Allowances\n"
    "\"Smith, J.\",7,40,2,18.50,1,1\n"
    "Lee,8,38.5,0,22,2,3\n";

// The slots the report prints, 0-24, in slot order.
const char* const KPrintedSlots =
    "StraightHours,OvertimeHours,HolidayHours,VacationSickHours,HourlyRate,ShiftDifferential,"
    "FilingStatus,Allowances,NonTaxableDollars,NonTaxablePercent,StateTaxPercent,"
    "LocalTaxPercent,TaxableDeductions,StateTax,LocalTax,FicaTax,IncomeTax,StraightPay,"
    "OvertimePay,HolidayPay,SickVacationPay,ShiftPay,OtherPay,GrossPay,NetPay";

// Common base of the suites here: every run goes through the tool itself, and what the report
// prints serves as the yardstick for batch's printed amounts.
class ResultsFormatTest : public CliTest {
  protected:
    // Writes the roster anew as "roster.csv" in the scratch folder on each call, so a second call
    // in one test replaces the first one's roster. The options come after the path, in the order
    // given.
    ProcessResult Batch(const std::string& roster, const std::vector<std::string>& options) {
        std::vector<std::string> arguments{"batch", WriteFile("roster.csv", roster)};
        arguments.insert(arguments.end(), options.begin(), options.end());
        return Cli(arguments);
    }

    // The texts of the values that the report of the week `inputs` prints,
    // in slot order: what follows each numbered caption's " -", split at
    // " / " where a line holds two.
    std::vector<std::string> ReportValueTexts(const std::vector<std::string>& inputs) {
        // The same inputs go to calc, which saves a pay file, and report then lists that file. The
        // expected texts thus come from the tool's own report and not from numbers typed in here.
        std::vector<std::string> calc{"calc"};
        calc.insert(calc.end(), inputs.begin(), inputs.end());
        calc.insert(calc.end(), {"-o", Path("week.pt7")});
        // EXPECT and not ASSERT: GoogleTest's ASSERT macros return without a value, which a
        // function that returns a vector cannot do.
        EXPECT_EQ(Cli(calc).ExitStatus, 0);
        const ProcessResult report = Cli({"report", Path("week.pt7")});
        std::vector<std::string> texts;
        for (const std::string& line : Lines(report.Out)) {
            const std::size_t point = line.find(". ");
            // A numbered caption has its point at index 2, as in " 1. Straight Hours - 40.00" and
            // "23. Net Pay - 399.58". Headings, blank lines and the title lack the ". " near the
            // start or the " -", and are passed over.
            if (point == std::string::npos || point > 2 || line.find(" -") == std::string::npos)
                continue;
            // The search starts at the caption's point and wants a blank before the dash, so the
            // hyphen in "Non-Taxable" does not match. Skipping two characters drops the caption's
            // own dash but keeps a minus sign that follows it.
            std::string value = line.substr(line.find(" -", point) + 2);
            // One blank at most is taken off: " 40.00" becomes "40.00", while "21. Other Pay
            // -0.00" has no blank after its dash and already gives "0.00".
            if (!value.empty() && value[0] == ' ') value.erase(0, 1);
            // "20.00 / 5.00" gives two texts, "20.00" and "5.00". The blanks around the slash
            // matter, and without a slash substr(0, npos) keeps the whole value.
            const std::size_t second = value.find(" / ");
            texts.push_back(value.substr(0, second));
            if (second != std::string::npos) texts.push_back(value.substr(second + 3));
        }
        // The order is that of the report's lines, and callers compare it cell by cell with
        // KPrintedSlots, so the two lists have to stay in step.
        return texts;
    }
};

// Splits at every comma and knows nothing of quotes, so it suits only lines whose cells hold no
// quoted comma.
std::vector<std::string> CsvCells(const std::string& line) {
    // Starting with one empty cell keeps empty cells in their place: "a,,b" gives three cells,
    // "a," gives two, and an empty line gives one.
    std::vector<std::string> cells{""};
    for (const char c : line) {
        if (c == ',')
            cells.emplace_back();
        else
            cells.back() += c;
    }
    return cells;
}

// One batch run that must succeed, with its complete output.
struct LayoutCase {
    // Becomes the last part of the test's name, so it has to be unique in its suite and made of
    // letters and digits.
    const char* Name;
    std::string Roster;
    std::vector<std::string> Options;
    std::vector<std::string> Results;        // the lines of standard output
    // Empty by default, so a case that leaves it out also demands an empty standard error.
    std::vector<std::string> Warnings = {};  // each after "quorvel-cli: ROSTER"
};

// WithParamInterface adds just the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one that the fixture already has.
class Layouts : public ResultsFormatTest, public ::testing::WithParamInterface<LayoutCase> {};

// A warning does not change the exit status: the case with a NetPay below zero must still end with
// 0 and write its row.
TEST_P(Layouts, WriteTheColumnsChosenInTheFormatChosen) {
    const ProcessResult result = Batch(GetParam().Roster, GetParam().Options);
    EXPECT_EQ(result.ExitStatus, 0) << result.Err;
    // Compared whole, so an unexpected warning fails the case as surely as a missing one.
    EXPECT_EQ(result.Err, SaidOfRoster(Path("roster.csv"), GetParam().Warnings));
    EXPECT_EQ(Lines(result.Out), GetParam().Results);
}

INSTANTIATE_TEST_SUITE_P(
    Cli, Layouts,
    ::testing::Values(
        LayoutCase{"ValuesBeforeCarriedCells",
                   KRoster,
                   {"--columns", "NetPay,Name,GrossPay"},
                   {"NetPay,Name,GrossPay", "594.746650,\"Smith, J.\",795.500000",
                    "695.240500,Lee,847.000000"}},
        LayoutCase{"CarriedCellsAlone", KRoster, {"--columns=Id"}, {"Id", "7", "8"}},
        LayoutCase{"QuotedNameHoldingAComma",
                   "\"Last, First\",StraightHours,HourlyRate\n\"Lee, A.\",40,10\n",
                   {"--columns", "GrossPay,\"Last, First\""},
                   {"GrossPay,\"Last, First\"", "400.000000,\"Lee, A.\""}},
        LayoutCase{"ExactAndCsvAreTheDefaults",
                   KRoster,
                   {"--amounts", "exact", "--format", "csv", "--columns", "Id,NetPay"},
                   {"Id,NetPay", "7,594.746650", "8,695.240500"}},
        LayoutCase{"PrintedCsv",
                   KRoster,
                   {"--amounts", "printed", "--columns", "Name,NetPay,FilingStatus"},
                   {"Name,NetPay,FilingStatus", "\"Smith, J.\",594.74,1", "Lee,695.24,2"}},
        LayoutCase{
            "JsonLinesHaveNoHeader",
            KRoster,
            {"--format", "jsonl", "--columns", "NetPay,Id"},
            {R"({"NetPay":594.74665,"Id":"7"})", R"({"NetPay":695.2405000000001,"Id":"8"})"}},
        LayoutCase{"PrintedJsonLinesAreNumbers",
                   "Name,StraightHours,HourlyRate,OtherPay\nAda,0.5,1,-99\n",
                   {"--format", "jsonl", "--amounts", "printed", "--columns",
                    "StraightHours,NetPay,FilingStatus"},
                   {R"({"StraightHours":0.50,"NetPay":-90.96,"FilingStatus":1})"},
                   {":2: warning: the NetPay is -90.96, below zero"}},
        LayoutCase{"CarriedNamesAsJsonKeys",
                   "\"say \"\"hi\"\"\",StraightHours,HourlyRate\nx,1,1\n",
                   {"--format", "jsonl", "--columns", "\"say \"\"hi\"\"\",GrossPay"},
                   {R"({"say \"hi\"":"x","GrossPay":1})"}}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return info.param.Name; });

// Shared by the two suites of refused runs, Refusals and DelimiterRefusals, which differ in the
// roster they feed to batch.
struct RefusalCase {
    const char* Name;
    std::vector<std::string> Options;
    // A leading ':' marks a message about the roster, and the test then puts the roster's path
    // before it. A message on the options alone starts with its own text.
    std::string Message;  // after "quorvel-cli: "; a roster's line after its path
};

// Each case changes the options only; the roster is the same for all and is written in the test's
// body.
class Refusals : public ResultsFormatTest, public ::testing::WithParamInterface<RefusalCase> {};

// The roster has a column for each kind of name a case needs: Name to carry, Hours to carry or
// map, StraightHours as a value's own name, and Comment.
TEST_P(Refusals, StopTheRunBeforeAnyOutput) {
    const ProcessResult result =
        Batch("Name,Hours,StraightHours,HourlyRate,Comment\nA,1,40,10,\n", GetParam().Options);
    EXPECT_EQ(result.ExitStatus, 2);
    // Nothing may reach standard output, not even a header line, because a reader of the pipe
    // could take it for results.
    EXPECT_EQ(result.Out, "");
    const std::string message = GetParam().Message;
    const std::vector<std::string> lines = Lines(result.Err);
    // Has to stop the test here, since the next check reads lines[0]. Only that first line is
    // compared, which leaves room for further lines after the message.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "quorvel-cli: " + (message[0] == ':' ? Path("roster.csv") : "") + message);
}

// The four cases that begin with ":1:" say what becomes of the Hours column, by --carry or --map,
// so the name under test is what gets refused. The other cases leave Hours alone, and their
// messages name no roster line.
INSTANTIATE_TEST_SUITE_P(
    Cli, Refusals,
    ::testing::Values(
        RefusalCase{"UnknownName",
                    {"--carry", "Hours", "--columns", "Name,NetPy"},
                    ":1: --columns names \"NetPy\", which is neither a carried column of the "
                    "roster nor a value's name"},
        RefusalCase{"ColumnFeedingAnInput",
                    {"--map", "Hours=OvertimeHours", "--columns", "Hours"},
                    ":1: --columns names \"Hours\", which is neither a carried column of the "
                    "roster nor a value's name; the column feeds OvertimeHours, which the "
                    "results name so"},
        RefusalCase{"CommentColumn",
                    {"--carry", "Hours", "--columns", "Comment"},
                    ":1: --columns names \"Comment\", which is neither a carried column of the "
                    "roster nor a value's name; the Comment column is the report's, never a "
                    "result"},
        RefusalCase{"CarriedColumnNamedAsAValue",
                    {"--map", "Hours=OvertimeHours", "--carry", "StraightHours", "--columns",
                     "StraightHours"},
                    ":1: --columns names \"StraightHours\", which is both a carried column and "
                    "a value's name"},
        RefusalCase{
            "NameTwice", {"--columns", "NetPay,Name,NetPay"}, "--columns names \"NetPay\" twice"},
        RefusalCase{"EmptyList", {"--columns="}, "--columns needs at least one column name"},
        RefusalCase{"ListGivenTwice",
                    {"--columns", "Name", "--columns", "NetPay"},
                    "--columns is given twice"},
        RefusalCase{"UnknownFormat",
                    {"--format", "json"},
                    "unknown results format \"json\" (csv or jsonl)"},
        RefusalCase{"UnknownAmounts",
                    {"--amounts", "rounded"},
                    "unknown --amounts \"rounded\" (exact or printed)"},
        RefusalCase{"CheckWritesNoResults",
                    {"--check", "--format", "jsonl"},
                    "--check writes nothing: --format, --amounts and --columns cannot go with "
                    "it"}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return info.param.Name; });

// Weeks whose texts take each of the report's forms: cents cut, below one,
// negative, eight whole digits, and the exponent form of nine.
TEST_F(ResultsFormatTest, PrintedAmountsAreTheReportsTexts) {
    // Week 0 has a rate of 3.3333 to cut to 3.33, week 1 amounts below one and a negative
    // OtherPay. Week 2's straight pay is 40 * 300000.12 = 12000004.80, eight whole digits; week
    // 3's is 40 * 3086419.75 = 123456790, nine digits, and so takes the exponent form.
    const std::vector<std::vector<std::string>> weeks{
        {"StraightHours=40", "OvertimeHours=2", "HourlyRate=18.50", "FilingStatus=1",
         "Allowances=1", "StateTaxPercent=3.3333"},
        {"StraightHours=0.5", "HourlyRate=1.999", "OtherPay=-99.999", "NonTaxablePercent=0.05"},
        {"StraightHours=40", "HourlyRate=300000.12", "ShiftDifferential=1"},
        {"StraightHours=40", "HourlyRate=3086419.75", "FilingStatus=2", "Allowances=12"},
    };
    // An input used in a week above needs its column here. Without one, calc would get the input
    // and the roster would drop it, and the two sides would no longer describe the same week.
    std::string roster =
        "Week,StraightHours,OvertimeHours,HourlyRate,FilingStatus,Allowances,"
        "StateTaxPercent,OtherPay,NonTaxablePercent,ShiftDifferential\n";
    // The names are read back from the header just written, so the cells below follow its order by
    // construction.
    const std::vector<std::string> columns = CsvCells(Lines(roster)[0]);
    for (std::size_t week = 0; week < weeks.size(); ++week) {
        roster += std::to_string(week);
        // Starts at 1 because column 0 is Week, whose cell is the week's number.
        for (std::size_t column = 1; column < columns.size(); ++column) {
            roster += ',';
            // An input lands in the column whose name and "=" it starts with; the "=" keeps one
            // name from matching a longer one. A column without an input stays empty, so week 2
            // becomes "2,40,,300000.12,,,,,,1".
            for (const std::string& input : weeks[week])
                if (input.rfind(columns[column] + "=", 0) == 0)
                    roster += input.substr(columns[column].size() + 1);
        }
        roster += '\n';
    }
    const ProcessResult result =
        Batch(roster, {"--amounts", "printed", "--columns", KPrintedSlots});
    ASSERT_EQ(result.ExitStatus, 0) << result.Err;
    const std::vector<std::string> lines = Lines(result.Out);
    // One header and one line per week. The loop below indexes lines by week, so a wrong count
    // must end the test.
    ASSERT_EQ(lines.size(), weeks.size() + 1);
    EXPECT_EQ(lines[0], KPrintedSlots);
    // ElementsAreArray checks the number of cells too, so a caption that ReportValueTexts fails to
    // pick up shows as a mismatch.
    for (std::size_t week = 0; week < weeks.size(); ++week)
        EXPECT_THAT(CsvCells(lines[week + 1]), ElementsAreArray(ReportValueTexts(weeks[week])))
            << "week " << week;
    // Proves that the exponent form really occurs. The comparison above would also pass if report
    // and batch both wrote this week some other way.
    EXPECT_THAT(CsvCells(lines[4]), ::testing::Contains(HasSubstr("e8")))
        << "the fourth week's pay takes the exponent form";
}

// The report prints no DoubleTimeHours, HolidayHoursWorked or
// WithholdingWages; they take its rule all the same, cut to cents.
TEST_F(ResultsFormatTest, UnprintedValuesTakeTheReportsRule) {
    // Cutting and rounding part ways on these inputs: 2.999 must give 2.99, where rounding would
    // give 3.00.
    const ProcessResult result = Batch(
        "StraightHours,DoubleTimeHours,HolidayHoursWorked,HourlyRate,HolidayHours\n"
        "40,1.005,2.999,18.3333,8\n",
        {"--amounts", "printed", "--columns",
         "DoubleTimeHours,HolidayHoursWorked,WithholdingWages"});
    // EXPECT is enough here, as the next check takes the lines as a whole and reads none by index.
    EXPECT_EQ(result.ExitStatus, 0) << result.Err;
    EXPECT_THAT(Lines(result.Out), ElementsAre("DoubleTimeHours,HolidayHoursWorked,"
                                               "WithholdingWages",
                                               "1.00,2.99,962.47"));
}

// "541.27", ".50" or "-12.05" in whole cents.
long CentsOf(const std::string& printed) {
    // The sign is set aside first and put back at the end, because the whole part cannot always
    // carry it: "-.05" has none, and "-0" read as a number is plain 0.
    const bool negative = !printed.empty() && printed[0] == '-';
    const std::string digits = printed.substr(negative ? 1 : 0);
    const std::size_t point = digits.find('.');
    // ".50" has nothing before its point, and std::stol throws on an empty string, so the whole
    // part is taken as 0 there.
    const long whole = point == 0 ? 0 : std::stol(digits.substr(0, point));
    // Counts on exactly two digits after the point: "541.27" gives 541 * 100 + 27 = 54127. Whole
    // cents in a long add up without the drift that sums of doubles can show.
    const long cents = whole * 100 + std::stol(digits.substr(point + 1));
    return negative ? -cents : cents;
}

// The register adds the amounts as the stubs print them; the printed
// results are those texts, so their column sums are the register's totals,
// the unprinted values' included.
TEST_F(ResultsFormatTest, PrintedResultsAddUpToTheRegister) {
    // The first two are amounts the report prints too; the last three are those it leaves out.
    const std::vector<std::string> slots{"NetPay", "FicaTax", "WithholdingWages", "DoubleTimeHours",
                                         "HolidayHoursWorked"};
    std::string roster =
        "Name,StraightHours,HourlyRate,DoubleTimeHours,HolidayHoursWorked,"
        "HolidayHours,OtherPay\n";
    // The remainders vary the rows without random numbers; row 10 is
    // "E10,30.0,21.337,1.001,2.992,8,-3.335". The third decimals make adding cut amounts differ
    // from cutting the exact sum: DoubleTimeHours prints as 1.00 in each of the 60 rows and adds
    // up to 60.00, while the exact hours add up to 60.231.
    for (int row = 0; row < 60; ++row)
        roster += "E" + std::to_string(row) + "," + std::to_string(20 + row % 21) + "." +
                  std::to_string(row % 10) + "," + std::to_string(11 + row % 17) + ".3" +
                  std::to_string(row % 7) + "7,1.00" + std::to_string(row % 9) + ",2.99" +
                  std::to_string(row % 4) + ",8," + (row % 5 == 0 ? "-3.335" : "0") + "\n";
    std::string columns;
    // Joined in the order of slots, which lets the sums below use the same index for a cell and
    // its slot.
    for (const std::string& slot : slots) columns += (columns.empty() ? "" : ",") + slot;
    // One run writes both files, so results and register come from the same computed weeks.
    const ProcessResult result =
        Batch(roster, {"--amounts", "printed", "--columns", columns, "-o", Path("results.csv"),
                       "--register", Path("register.csv")});
    ASSERT_EQ(result.ExitStatus, 0) << result.Err;

    std::vector<long> sums(slots.size(), 0);
    const std::vector<std::string> results = Lines(ReadFile(Path("results.csv")));
    // The header and 60 rows.
    ASSERT_EQ(results.size(), 61U);
    for (std::size_t line = 1; line < results.size(); ++line) {
        const std::vector<std::string> cells = CsvCells(results[line]);
        for (std::size_t i = 0; i < slots.size(); ++i) sums[i] += CentsOf(cells[i]);
    }
    const std::vector<std::string> registerLines = Lines(ReadFile(Path("register.csv")));
    ASSERT_FALSE(registerLines.empty());
    // The register has its own layout, so a slot's total is looked up by column name and not by
    // position. The first line gives the names, the last one the totals.
    const std::vector<std::string> header = CsvCells(registerLines.front());
    const std::vector<std::string> total = CsvCells(registerLines.back());
    ASSERT_EQ(total.front(), "Total");
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const auto column = std::find(header.begin(), header.end(), slots[i]);
        // Must stop the test: with no such column the iterator is end(), and its offset would
        // index past the last total.
        ASSERT_NE(column, header.end()) << slots[i];
        EXPECT_EQ(CentsOf(total[static_cast<std::size_t>(column - header.begin())]), sums[i])
            << slots[i];
    }
}

// Without --columns, a row holds the carried cells first and then the values, which is the order
// the expected line is put together in.
TEST_F(ResultsFormatTest, JsonLinesHoldTheValuesOfCalcJson) {
    const std::vector<std::string> inputs = WorkedExampleAssignments();
    std::string header = "Name";
    std::string row = "Ada";
    // Each "Name=value" is cut at its '=' into a header cell and a row cell, so calc and batch get
    // the same inputs from one list.
    for (const std::string& input : inputs) {
        header += "," + input.substr(0, input.find('='));
        row += "," + input.substr(input.find('=') + 1);
    }
    std::vector<std::string> calc{"calc"};
    calc.insert(calc.end(), inputs.begin(), inputs.end());
    calc.insert(calc.end(), {"--format", "json"});
    const std::string values = Cli(calc).Out;
    // Guards the substr(1) further down, which would throw on an empty string and would cut a
    // wrong character from anything but an object.
    ASSERT_THAT(values, StartsWith("{"));

    const ProcessResult result = Batch(header + "\n" + row + "\n", {"--format", "jsonl"});
    EXPECT_EQ(result.ExitStatus, 0) << result.Err;
    // The expected line is calc's object with its opening brace replaced by the brace and the Name
    // member. calc's line end stays on it, so the check covers the end of the line as well.
    EXPECT_EQ(result.Out, "{\"Name\":\"Ada\"," + values.substr(1));
}

// A carried cell in its two spellings, CSV going in and JSON coming out.
struct CellCase {
    const char* Name;
    std::string Cell;  // as the roster's CSV holds it
    std::string Json;  // the string JSON Lines gives it
};

// One suite for the escaping rules, with a single carried column so that nothing else appears in
// the object.
class JsonCells : public ResultsFormatTest, public ::testing::WithParamInterface<CellCase> {};

// The cell is pasted into the roster as it stands, so a case with a comma, quote or line break has
// to bring its own CSV quoting.
TEST_P(JsonCells, AreEscapedStrings) {
    const ProcessResult result =
        Batch("Note,StraightHours,HourlyRate\n" + GetParam().Cell + ",1,1\n",
              {"--format", "jsonl", "--columns", "Note"});
    EXPECT_EQ(result.ExitStatus, 0) << result.Err;
    EXPECT_EQ(result.Out, "{\"Note\":" + GetParam().Json + "}\n");
}

INSTANTIATE_TEST_SUITE_P(
    Cli, JsonCells,
    ::testing::Values(CellCase{"Number", "0042", R"("0042")"}, CellCase{"Empty", "", R"("")"},
                      CellCase{"QuotesAndComma", R"("say ""hi"", J.")", R"("say \"hi\", J.")"},
                      CellCase{"Backslash", R"(C:\pay)", R"("C:\\pay")"},
                      CellCase{"LineBreakInAQuotedCell", "\"l1\r\nl2\"", R"("l1\r\nl2")"},
                      CellCase{"TabAndEscape", "a\tb\x1b[31m", R"("a\tb\u001b[31m")"},
                      CellCase{"Utf8", "M\xC3\xBCller \xE2\x82\xAC",
                               "\"M\xC3\xBCller \xE2\x82\xAC\""}),
    [](const ::testing::TestParamInfo<CellCase>& info) { return info.param.Name; });

// A C++ hex escape swallows every hex digit that follows it. "\xFCller" and "\xE4me" work because
// l and m are none; a letter from a to f there would need the literal split.
TEST_F(ResultsFormatTest, JsonLinesRefuseTextThatIsNotUtf8) {
    const ProcessResult cell = Batch("Name,StraightHours,HourlyRate\nLee,1,1\nM\xFCller,1,1\n",
                                     {"--format", "jsonl", "-o", Path("results.jsonl")});
    EXPECT_EQ(cell.ExitStatus, 2);
    // --check, which writes no JSON, only warns of it: no hint to run it.
    EXPECT_EQ(cell.Err, "quorvel-cli: " + Path("roster.csv") +
                            ":3: Name: \"M\\xfcller\" is not UTF-8 text; save the roster as CSV "
                            "UTF-8, or give --encoding windows-1252\n");
    // The refusal leaves no file behind, not even one holding the good row.
    EXPECT_FALSE(std::filesystem::exists(Path("results.jsonl")));

    // A carried column's name becomes a JSON key, so it is held to the same rule as a cell, and
    // the header's line is the one named.
    const ProcessResult name =
        Batch("N\xE4me,StraightHours,HourlyRate\nLee,1,1\n", {"--format", "jsonl"});
    EXPECT_EQ(name.ExitStatus, 2);
    EXPECT_EQ(name.Out, "");
    EXPECT_THAT(name.Err, StartsWith("quorvel-cli: " + Path("roster.csv") +
                                     ":1: the column name \"N\\xe4me\" is not UTF-8 text"));
}

// The option's text and the character are kept apart because a tab can be spelled in several ways.
struct DelimiterCase {
    const char* Name;
    std::string Delimiter;  // as --delimiter is given
    char Separator;         // what the roster is separated by
};

// Each case is measured against a run with commas, not against fixed output.
class Delimiters : public ResultsFormatTest, public ::testing::WithParamInterface<DelimiterCase> {};

// The results keep commas, whatever separates the roster's cells.
TEST_P(Delimiters, ReadTheRosterAsCommasWould) {
    // The result is kept by value, so it outlasts the roster file that the second Batch call
    // overwrites.
    const ProcessResult commas = Batch(KRoster, {});
    ASSERT_EQ(commas.ExitStatus, 0) << commas.Err;
    // The roster with its separating commas swapped; the quoted one stays.
    std::string roster = KRoster;
    // Flips at each quote, so a comma counts as a separator only outside quotes. With ';' the
    // first row becomes "\"Smith, J.\";7;40;2;18.50;1;1".
    bool quoted = false;
    for (char& c : roster) {
        if (c == '"') quoted = !quoted;
        if (c == ',' && !quoted) c = GetParam().Separator;
    }
    const ProcessResult result = Batch(roster, {"--delimiter", GetParam().Delimiter});
    EXPECT_EQ(result.ExitStatus, 0) << result.Err;
    // Equal to the last byte: the delimiter applies to reading, and "Smith, J." is still quoted in
    // the results because of its comma.
    EXPECT_EQ(result.Out, commas.Out);
}

// "tab", a backslash with a t, and the tab character itself must mean the same. The comma case
// leaves the roster as it was and shows that naming the default is allowed.
INSTANTIATE_TEST_SUITE_P(
    Cli, Delimiters,
    ::testing::Values(DelimiterCase{"Semicolon", ";", ';'}, DelimiterCase{"TabByName", "tab", '\t'},
                      DelimiterCase{"EscapedTab", "\\t", '\t'},
                      DelimiterCase{"LiteralTab", "\t", '\t'}, DelimiterCase{"Pipe", "|", '|'},
                      DelimiterCase{"CommaAsTheDefault", ",", ','}),
    [](const ::testing::TestParamInfo<DelimiterCase>& info) { return info.param.Name; });

// Kept apart from Refusals because the last case needs a roster separated by commas that is sound
// in itself.
class DelimiterRefusals : public ResultsFormatTest,
                          public ::testing::WithParamInterface<RefusalCase> {};

// Status 2 with no output holds both for a delimiter that is refused outright and for one that
// does not fit the roster.
TEST_P(DelimiterRefusals, AreUsageErrors) {
    const ProcessResult result = Batch(KRoster, GetParam().Options);
    EXPECT_EQ(result.ExitStatus, 2);
    EXPECT_EQ(result.Out, "");
    const std::vector<std::string> lines = Lines(result.Err);
    ASSERT_FALSE(lines.empty());
    // As in Refusals, a leading ':' calls for the roster's path. The message checked is the first
    // line alone.
    const std::string& message = GetParam().Message;
    EXPECT_EQ(lines[0], "quorvel-cli: " + (message[0] == ':' ? Path("roster.csv") : "") + message);
}

// The message shows the delimiter escaped, so a line feed appears as \n and the text stays on the
// one line that is compared. Repeating the option is refused even with the same value. The last
// case is found in the roster's header, hence its ":1:".
INSTANTIATE_TEST_SUITE_P(
    Cli, DelimiterRefusals,
    ::testing::Values(
        RefusalCase{"DoubleQuote",
                    {"--delimiter", "\""},
                    "--delimiter \"\\\"\" cannot be the delimiter: it quotes cells"},
        RefusalCase{"LineFeed",
                    {"--delimiter", "\n"},
                    "--delimiter \"\\n\" cannot be the delimiter: it ends records"},
        RefusalCase{"Point",
                    {"--delimiter", "."},
                    "--delimiter \".\" cannot be the delimiter: it is part of a number"},
        RefusalCase{"TwoCharacters",
                    {"--delimiter", ";;"},
                    "--delimiter \";;\" is not one character (a punctuation character, or tab)"},
        RefusalCase{
            "GivenTwice", {"--delimiter", ";", "--delimiter", ";"}, "--delimiter is given twice"},
        RefusalCase{"CommasWhereASemicolonIsGiven",
                    {"--delimiter", ";"},
                    ":1: the roster looks separated by commas; give --delimiter ','"}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return info.param.Name; });
}  // namespace
