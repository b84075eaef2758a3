// batch --register and --group-by: the run's totals against sums added by
// hand, the options' errors, and the register of a long roster against its
// stubs and its results file.

#include <gmock/gmock.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "CliFixture.h"
#include "tests/fixtures/Files.h"
#include "tests/fixtures/FullDevice.h"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::StartsWith;

namespace {

// The cells of one CSV line without quotes or line breaks in them, quotes
// around a cell taken off.
std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells;
    std::string cell;
    bool quoted = false;
    for (const char c : line) {
        if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            cells.push_back(cell);
            cell.clear();
        } else {
            cell += c;
        }
    }
    cells.push_back(cell);
    return cells;
}

// The register's lines, each cut down to the cells of `columns`, joined by
// "|".
std::vector<std::string> Picked(const std::string& text, const std::vector<std::string>& columns) {
    const std::vector<std::string> lines = Lines(text);
    const std::vector<std::string> header = Cells(lines.at(0));
    std::vector<std::size_t> at;
    at.reserve(columns.size());
    for (const std::string& column : columns)
        at.push_back(static_cast<std::size_t>(std::find(header.begin(), header.end(), column) -
                                              header.begin()));
    std::vector<std::string> picked;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string> cells = Cells(lines[i]);
        std::string line;
        for (std::size_t k = 0; k < at.size(); ++k) {
            if (k > 0) line += '|';
            line += at[k] < cells.size() ? cells[at[k]] : "?";
        }
        picked.push_back(line);
    }
    return picked;
}

struct RegisterCase {
    const char* Name;
    const char* Roster;
    std::vector<std::string> Options;
    std::vector<std::string> Columns;
    std::vector<std::string> Expected;  // Picked's lines
};

class Registers : public CliTest, public ::testing::WithParamInterface<RegisterCase> {};

TEST_P(Registers, HoldTheTotalsAddedByHand) {
    const std::string roster = WriteFile("roster.csv", GetParam().Roster);
    std::vector<std::string> arguments{
        "batch", roster, "-o", Path("results.csv"), "--register", Path("register.csv")};
    arguments.insert(arguments.end(), GetParam().Options.begin(), GetParam().Options.end());
    const ProcessResult result = Cli(arguments);
    ASSERT_EQ(result.ExitStatus, 0) << result.Err;
    EXPECT_EQ(result.Out, "");
    EXPECT_THAT(Picked(ReadFile(Path("register.csv")), GetParam().Columns),
                ElementsAreArray(GetParam().Expected));
}

// Printed amounts are the stub's eight significant digits cut to cents:
// 1.2399996 prints 1.23 though its six decimals are 1.240000, 9.9999999
// prints 9.99, 99.9999999 rounds up to 100.00, 748.6764 prints 748.67.
INSTANTIATE_TEST_SUITE_P(
    Cli, Registers,
    ::testing::Values(
        RegisterCase{"CutCentsAndSixDecimalsDiffer",
                     "Name,StraightHours,HourlyRate,OtherPay\n"
                     "Ada,10.125,1,1.2399996\nBo,10.125,1,9.9999999\nCy,0.005,1,99.9999999\n"
                     "Di,40,1,0.0000004\nEd,,1,748.6764\n",
                     {},
                     {"Run", "Employees", "StraightHours", "StraightHours exact", "OtherPay",
                      "OtherPay exact"},
                     {"Total|5|60.24|60.255000|859.89|859.916400"}},
        RegisterCase{"NegativeAmountsKeepTheirSign",
                     "Name,StraightHours,HourlyRate,OtherPay\n"
                     "Ada,0,1,-0.015\nBo,0,1,-1.005\nCy,0,1,2.5\n",
                     {},
                     {"Run", "OtherPay", "OtherPay exact", "GrossPay", "GrossPay exact"},
                     {"Total|1.49|1.480000|1.49|1.480000"}},
        RegisterCase{
            "GroupsInTheOrderFirstSeen",
            "Name,Dept,StraightHours,HourlyRate\n"
            "Ada,North,1,10\nBo,,2,10\nCy,\"East, upper\",4,10\nDi,North,8,10\n"
            "Ed,,16,10\nFay,North ,32,10\n",
            {"--group-by", "Dept"},
            {"Dept", "Employees", "StraightHours", "StraightPay exact"},
            {"North|2|9.00|90.000000", "|2|18.00|180.000000", "East, upper|1|4.00|40.000000",
             "North |1|32.00|320.000000", "Total|6|63.00|630.000000"}},
        RegisterCase{"AGroupByAColumnCarriedOnPurpose",
                     "Name,Shift,StraightHours,HourlyRate\nAda,night,1,10\nBo,day,2,10\n",
                     {"--carry", "Shift", "--group-by=Shift"},
                     {"Shift", "Employees", "StraightHours"},
                     {"night|1|1.00", "day|1|2.00", "Total|2|3.00"}},
        // Dept is the third carried column, where a totals row is not looked for.
        RegisterCase{"AGroupReadingTotalLeavesTheRunsLineApart",
                     "Name,Id,Dept,StraightHours,HourlyRate\nAda,1,Total,1,10\nBo,2,North,2,10\n",
                     {"--group-by", "Dept"},
                     {"Dept", "Employees", "StraightHours"},
                     {"Total|1|1.00", "North|1|2.00", "Total (run)|2|3.00"}},
        RegisterCase{"GroupsReadingEachNameOfTheRun",
                     "Name,Id,Dept,StraightHours,HourlyRate\nAda,1,Total (run),1,10\n"
                     "Bo,2,Total,2,10\n",
                     {"--group-by", "Dept"},
                     {"Dept", "Employees", "StraightHours"},
                     {"Total (run)|1|1.00", "Total|1|2.00", "Total (run 2)|2|3.00"}},
        RegisterCase{"AGroupLikeTotalIsNoClash",
                     "Name,Id,Dept,StraightHours,HourlyRate\nAda,1,Total (run),1,10\n"
                     "Bo,2,total,2,10\n",
                     {"--group-by", "Dept"},
                     {"Dept", "Employees"},
                     {"Total (run)|1", "total|1", "Total|2"}},
        RegisterCase{"NoRows",
                     "Name,StraightHours,HourlyRate\n",
                     {},
                     {"Run", "Employees", "NetPay", "NetPay exact"},
                     {"Total|0|0.00|0.000000"}},
        RegisterCase{"NoRowsGrouped",
                     "Name,Dept,StraightHours,HourlyRate\n\n",
                     {"--group-by", "Dept"},
                     {"Dept", "Employees", "WithholdingWages exact"},
                     {"Total|0|0.000000"}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(CliTest, RegisterHeaderNamesEachSummedSlotTwice) {
    const std::string roster =
        WriteFile("roster.csv", "Name,StraightHours,HourlyRate\nAda,40,10\n");
    const ProcessResult result =
        Cli({"batch", roster, "-o", Path("results.csv"), "--register", "-"});
    ASSERT_EQ(result.ExitStatus, 0) << result.Err;
    const std::vector<std::string> lines = Lines(result.Out);
    ASSERT_EQ(lines.size(), 2U);
    std::vector<std::string> summed;
    for (const char* slot : {"StraightHours",     "OvertimeHours",      "HolidayHours",
                             "VacationSickHours", "NonTaxableDollars",  "TaxableDeductions",
                             "StateTax",          "LocalTax",           "FicaTax",
                             "IncomeTax",         "StraightPay",        "OvertimePay",
                             "HolidayPay",        "SickVacationPay",    "ShiftPay",
                             "OtherPay",          "GrossPay",           "NetPay",
                             "DoubleTimeHours",   "HolidayHoursWorked", "WithholdingWages"}) {
        summed.push_back(slot);
        summed.push_back(std::string(slot) + " exact");
    }
    std::vector<std::string> header = Cells(lines[0]);
    EXPECT_THAT(std::vector<std::string>(header.begin(), header.begin() + 2),
                ElementsAre("Run", "Employees"));
    EXPECT_THAT(std::vector<std::string>(header.begin() + 2, header.end()),
                ElementsAreArray(summed));
    EXPECT_THAT(lines[1], StartsWith("Total,1,40.00,40.000000,0.00,0.000000,"));
}

struct RefusedCase {
    const char* Name;
    std::vector<std::string> Arguments;  // ROSTER and OLD stand for the roster and an old file
    const char* Message;                 // what follows "quorvel-cli: ", or its start
};

class RefusedRegisters : public CliTest, public ::testing::WithParamInterface<RefusedCase> {};

// Refused before any output: the old register stays and nothing is added.
TEST_P(RefusedRegisters, WriteNothing) {
    const std::string roster =
        WriteFile("roster.csv", "Name,Dept,StraightHours,HourlyRate,Comment\nAda,North,40,10,hi\n");
    const std::string old = WriteFile("old.csv", "old register");
    std::vector<std::string> arguments;
    for (const std::string& argument : GetParam().Arguments)
        arguments.push_back(argument == "ROSTER" ? roster : argument == "OLD" ? old : argument);
    const ProcessResult result = Cli(arguments);
    std::string message = GetParam().Message;
    for (const auto& [name, path] : {std::pair{"ROSTER", roster}, std::pair{"OLD", old}})
        for (std::size_t at = message.find(name); at != std::string::npos;
             at = message.find(name, at + path.size()))
            message.replace(at, std::string(name).size(), path);
    EXPECT_EQ(result.ExitStatus, 2);
    EXPECT_EQ(result.Out, "");
    EXPECT_THAT(result.Err, StartsWith("quorvel-cli: " + message));
    EXPECT_EQ(ReadFile(old), "old register");
    EXPECT_THAT(Listing(scratch_), ElementsAre("old.csv", "roster.csv"));
}

INSTANTIATE_TEST_SUITE_P(
    Cli, RefusedRegisters,
    ::testing::Values(
        RefusedCase{"GroupByWithoutRegister",
                    {"batch", "ROSTER", "--group-by", "Dept"},
                    "--group-by needs --register or --journal"},
        RefusedCase{"RegisterWithCheck",
                    {"batch", "--check", "ROSTER", "--register", "OLD"},
                    "--check writes nothing: --register cannot go with it"},
        RefusedCase{"RegisterTwice",
                    {"batch", "ROSTER", "--register", "OLD", "--register", "OLD"},
                    "--register is given twice"},
        RefusedCase{"RegisterAndResultsOnStandardOutput",
                    {"batch", "ROSTER", "--register", "-"},
                    "the results (-o) and the register (--register) cannot both go to standard "
                    "output"},
        RefusedCase{"RegisterAndReportsOnStandardOutput",
                    {"batch", "ROSTER", "-o", "OLD", "--pdf", "-", "--register", "-"},
                    "the reports (--pdf) and the register (--register) cannot both go to "
                    "standard output"},
        RefusedCase{
            "AGroupColumnTheHeaderLacks",
            {"batch", "ROSTER", "-o", "/dev/null", "--register", "OLD", "--group-by", "Department"},
            "--group-by \"Department\" names no column of the roster \"ROSTER\""},
        RefusedCase{
            "GroupedByAnInput",
            {"batch", "ROSTER", "-o", "/dev/null", "--register", "OLD", "--group-by", "HourlyRate"},
            "--group-by \"HourlyRate\" is not a carried column: the register is grouped "
            "by a column carried through, not by an input or the Comment"},
        RefusedCase{
            "GroupedByTheComment",
            {"batch", "ROSTER", "-o", "/dev/null", "--register", "OLD", "--group-by", "Comment"},
            "--group-by \"Comment\" is not a carried column"},
        RefusedCase{"RegisterOverTheRoster",
                    {"batch", "ROSTER", "-o", "/dev/null", "--register", "ROSTER"},
                    "cannot write the register \"ROSTER\": it is also the roster \"ROSTER\""},
        RefusedCase{"RegisterOverTheResults",
                    {"batch", "ROSTER", "-o", "OLD", "--register", "OLD"},
                    "cannot write the register \"OLD\": it is also the results \"OLD\""}),
    [](const auto& info) { return std::string(info.param.Name); });

// A run that fails after the register was begun commits none of its files.
TEST_F(CliTest, FailedRunKeepsTheOldRegister) {
    const std::string old = WriteFile("old.csv", "old register");
    const std::string results = WriteFile("results.csv", "old results");
    const struct {
        const char* Roster;
        std::vector<std::string> Messages;  // each line after "quorvel-cli: ROSTER"
    } failures[] = {
        {"Name,StraightHours,HourlyRate\nAda,40,10\nBo,40,ten\n",
         {":3: HourlyRate: \"ten\" is not a number"}},
        {"Name,StraightHours,HourlyRate,OtherPay\nAda,40,10,5e12\nBo,40,10,5e12\n",
         {":3: OtherPay: too large for the register, whose totals hold at most "
          "9223372036854.775807"}},
        {"Name,StraightHours,HourlyRate,OtherPay\nAda,40,10,-1e13\n",
         {":2: warning: the NetPay is -9.2350e12, below zero",
          ":2: OtherPay: too large for the register, whose totals hold at most "
          "9223372036854.775807"}},
    };
    for (const auto& failure : failures) {
        const std::string roster = WriteFile("roster.csv", failure.Roster);
        const ProcessResult result = Cli({"batch", roster, "-o", results, "--register", old});
        EXPECT_EQ(result.ExitStatus, 2) << failure.Roster;
        EXPECT_THAT(result.Err, StartsWith(SaidOfRoster(roster, failure.Messages)));
        EXPECT_EQ(ReadFile(old), "old register");
        EXPECT_EQ(ReadFile(results), "old results");
        EXPECT_THAT(Listing(scratch_), ElementsAre("old.csv", "results.csv", "roster.csv"));
    }
}

TEST_F(CliTest, UnwritableRegisterKeepsTheOldResults) {
    const FullDevice full(scratch_);
    if (!full.Available()) GTEST_SKIP() << "no full device here";
    const std::string roster =
        WriteFile("roster.csv", "Name,StraightHours,HourlyRate\nAda,40,10\n");
    const std::string results = WriteFile("results.csv", "old results");
    const ProcessResult result = Cli({"batch", roster, "-o", results, "--register", full.Path()});
    EXPECT_EQ(result.ExitStatus, 1);
    EXPECT_EQ(result.Err,
              "quorvel-cli: cannot write \"" + full.Path() + "\": No space left on device\n");
    EXPECT_EQ(ReadFile(results), "old results");
}

// One numbered line of a stub's text and the first amount it prints:
// "12. State Tax - 31.14", "21. Other Pay -5.00", "9. ... ($/%) - 5.00 / 2.00".
struct PrintedItem {
    int Number;
    std::string Amount;
};

bool IsAmount(const std::string& text) {
    const std::size_t start = !text.empty() && text[0] == '-' ? 1 : 0;
    const std::size_t point = text.find('.', start);
    if (point == std::string::npos || point + 3 != text.size()) return false;
    const auto digits = [&](std::size_t from, std::size_t to) {
        return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(from),
                           text.begin() + static_cast<std::ptrdiff_t>(to),
                           [](char c) { return c >= '0' && c <= '9'; });
    };
    return digits(start, point) && digits(point + 1, text.size());
}

std::optional<PrintedItem> PrintedItemOf(const std::string& line) {
    std::size_t end = 0;
    while (end < line.size() && line[end] >= '0' && line[end] <= '9') ++end;
    if (end == 0 || line.compare(end, 2, ". ") != 0) return std::nullopt;
    for (std::size_t dash = line.find('-', end); dash != std::string::npos;
         dash = line.find('-', dash + 1)) {
        const std::size_t from = line.compare(dash + 1, 1, " ") == 0 ? dash + 2 : dash + 1;
        const std::string amount = line.substr(from, line.find(" / ", from) - from);
        if (IsAmount(amount)) return PrintedItem{std::stoi(line.substr(0, end)), amount};
    }
    return std::nullopt;
}

// Whole cents as a stub's text shows them: "123.45", ".05", "-7.10".
std::int64_t CentsOf(const std::string& text) {
    const std::size_t point = text.find('.');
    const bool negative = text[0] == '-';
    const std::string whole = text.substr(negative ? 1 : 0, point - (negative ? 1 : 0));
    const std::int64_t cents =
        (whole.empty() ? 0 : std::stoll(whole)) * 100 + std::stoll(text.substr(point + 1, 2));
    return negative ? -cents : cents;
}

std::int64_t MillionthsOf(const std::string& text) {
    std::string digits = text;
    digits.erase(digits.find('.'), 1);
    return std::stoll(digits);
}

// `amount` in hundredths or millionths as the register writes it.
std::string Fixed(std::int64_t amount, int decimals) {
    const std::string magnitude = std::to_string(amount < 0 ? -amount : amount);
    const std::string padded =
        std::string(static_cast<std::size_t>(decimals + 1) -
                        std::min(magnitude.size(), static_cast<std::size_t>(decimals + 1)),
                    '0') +
        magnitude;
    return (amount < 0 ? "-" : "") + padded.substr(0, padded.size() - decimals) + "." +
           padded.substr(padded.size() - decimals);
}

// The register of hundreds of generated rows equals, to the cent, the sum of
// the amounts its stubs print (read back from the PDF) and, to the
// millionth, the column sums of its results file.
TEST_F(CliTest, RegisterOfALongRosterEqualsItsStubsAndItsResults) {
    std::string text =
        "Name,StraightHours,OvertimeHours,HourlyRate,ShiftDifferential,"
        "FilingStatus,Allowances,NonTaxableDollars,StateTaxPercent,"
        "LocalTaxPercent,TaxableDeductions,OtherPay\n";
    for (int i = 0; i < 300; ++i) {
        const auto part = [i](int step, int range) { return std::to_string(i * step % range); };
        text += "E" + std::to_string(i) + "," + part(7, 41) + "." + part(13, 100) + "," +
                part(3, 9) + "." + part(37, 1000) + "," + "1" + part(11, 30) + "." +
                part(29, 1000) + "," + part(5, 12) + "," + std::to_string(1 + i % 2) + "," +
                part(1, 5) + "," + part(17, 25) + "." + part(31, 100) + ",4.25,1.5," +
                part(19, 40) + "." + part(41, 100) + "," + part(23, 90) + "." + part(43, 10000) +
                "\n";
    }
    const std::string roster = WriteFile("roster.csv", text);
    const ProcessResult run = Cli({"batch", roster, "-o", Path("results.csv"), "--pdf",
                                   Path("stubs.pdf"), "--register", Path("register.csv")});
    ASSERT_EQ(run.ExitStatus, 0) << run.Err;
    const std::vector<std::string> registerLines = Lines(ReadFile(Path("register.csv")));
    ASSERT_EQ(registerLines.size(), 2U);
    const std::vector<std::string> header = Cells(registerLines[0]);
    const std::vector<std::string> total = Cells(registerLines[1]);
    EXPECT_EQ(total[1], "300");
    std::map<std::string, std::string> registered;
    for (std::size_t i = 0; i < header.size(); ++i) registered[header[i]] = total.at(i);

    // The report's numbered lines and the slot each prints; item 9 is
    // "dollars / percent".
    const std::map<int, std::string> printed{
        {1, "StraightHours"},     {2, "OvertimeHours"},     {3, "HolidayHours"},
        {4, "VacationSickHours"}, {9, "NonTaxableDollars"}, {11, "TaxableDeductions"},
        {12, "StateTax"},         {13, "LocalTax"},         {14, "FicaTax"},
        {15, "IncomeTax"},        {16, "StraightPay"},      {17, "OvertimePay"},
        {18, "HolidayPay"},       {19, "SickVacationPay"},  {20, "ShiftPay"},
        {21, "OtherPay"},         {22, "GrossPay"},         {23, "NetPay"}};
    const ProcessResult stubs = RunProcess({"pdftotext", "-raw", Path("stubs.pdf"), "-"});
    ASSERT_EQ(stubs.ExitStatus, 0) << stubs.Err;
    std::map<std::string, std::int64_t> stubCents;
    int items = 0;
    for (const std::string& line : Lines(stubs.Out)) {
        const std::optional<PrintedItem> item = PrintedItemOf(line);
        if (!item) continue;
        const auto slot = printed.find(item->Number);
        if (slot == printed.end()) continue;
        stubCents[slot->second] += CentsOf(item->Amount);
        ++items;
    }
    EXPECT_EQ(items, 300 * static_cast<int>(printed.size()));
    for (const auto& [slot, cents] : stubCents)
        EXPECT_EQ(registered.at(slot), Fixed(cents, 2)) << slot;

    const std::vector<std::string> results = Lines(ReadFile(Path("results.csv")));
    const std::vector<std::string> columns = Cells(results.at(0));
    for (std::size_t column = 0; column < columns.size(); ++column) {
        const auto exact = registered.find(columns[column] + " exact");
        if (exact == registered.end()) continue;
        std::int64_t sum = 0;
        for (std::size_t row = 1; row < results.size(); ++row)
            sum += MillionthsOf(Cells(results[row]).at(column));
        EXPECT_EQ(exact->second, Fixed(sum, 6)) << columns[column];
    }
}
}  // namespace
