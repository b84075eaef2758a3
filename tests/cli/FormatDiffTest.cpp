#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "CliFixture.h"

using ::testing::ElementsAre;

namespace {
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::stringstream stream(text);
    for (std::string part; std::getline(stream, part, separator);) parts.push_back(part);
    return parts;
}

// The numbers of a pay file's text, as it holds them.
std::vector<std::string> PayFileNumbers(const std::string& text) {
    std::vector<std::string> words = Split(text, ' ');
    words.erase(words.begin());
    return words;
}

const char* const KNames =
    "StraightHours,OvertimeHours,HolidayHours,VacationSickHours,HourlyRate,ShiftDifferential,"
    "FilingStatus,Allowances,NonTaxableDollars,NonTaxablePercent,StateTaxPercent,LocalTaxPercent,"
    "TaxableDeductions,StateTax,LocalTax,FicaTax,IncomeTax,StraightPay,OvertimePay,HolidayPay,"
    "SickVacationPay,ShiftPay,OtherPay,GrossPay,NetPay,DoubleTimeHours,HolidayHoursWorked,"
    "WithholdingWages";

TEST_F(CliTest, ShowAsJsonGivesEveryValueInItsShortestForm) {
    const std::string in = WriteFile("week.pt7", KWorkedExampleFile);
    const ProcessResult result = Cli({"show", in, "--format", "json"});
    ASSERT_EQ(result.ExitStatus, 0) << result.Err;
    EXPECT_EQ(
        result.Out,
        "{\"StraightHours\":40,\"OvertimeHours\":5,\"HolidayHours\":8,\"VacationSickHours\":0,"
        "\"HourlyRate\":10,\"ShiftDifferential\":10,\"FilingStatus\":1,\"Allowances\":1,"
        "\"NonTaxableDollars\":20,\"NonTaxablePercent\":5,\"StateTaxPercent\":5,"
        "\"LocalTaxPercent\":1,\"TaxableDeductions\":10,\"StateTax\":30.8,\"LocalTax\":6.16,"
        "\"FicaTax\":43.2378,\"IncomeTax\":75.4136,\"StraightPay\":400,\"OvertimePay\":80,"
        "\"HolidayPay\":80,\"SickVacationPay\":0,\"ShiftPay\":56,\"OtherPay\":0,"
        "\"GrossPay\":616,\"NetPay\":399.5886,\"DoubleTimeHours\":1,"
        "\"HolidayHoursWorked\":0,\"WithholdingWages\":517.12}\n");
}

// What JSON cannot hold is null; the rest keeps its sign and its exponent.
TEST_F(CliTest, JsonHasNullForWhatItCannotHold) {
    const std::string in = WriteFile("odd.pt7", "quorvel nan -inf inf 1e300 -0 0.1 1e-7 -2.5 ");
    const ProcessResult result = Cli({"show", in, "--format", "json"});
    ASSERT_EQ(result.ExitStatus, 0) << result.Err;
    EXPECT_EQ(
        result.Out.rfind("{\"StraightHours\":null,\"OvertimeHours\":null,\"HolidayHours\":null,"
                         "\"VacationSickHours\":1e+300,\"HourlyRate\":-0,\"ShiftDifferential\":0.1,"
                         "\"FilingStatus\":1e-07,",
                         0),
        0u)
        << result.Out;
    EXPECT_NE(result.Out.find(",\"Allowances\":-2.5,\"NonTaxableDollars\":0,"), std::string::npos);
}

TEST_F(CliTest, ShowAsCsvGivesTheNamesAndThePayFilesNumbers) {
    const std::string in = WriteFile("week.pt7", KWorkedExampleFile);
    const ProcessResult result = Cli({"show", in, "--format", "csv"});
    ASSERT_EQ(result.ExitStatus, 0) << result.Err;
    EXPECT_THAT(Lines(result.Out),
                ElementsAre(KNames,
                            "40.000000,5.000000,8.000000,0.000000,10.000000,10.000000,1.000000,"
                            "1.000000,20.000000,5.000000,5.000000,1.000000,10.000000,30.800000,"
                            "6.160000,43.237800,75.413600,400.000000,80.000000,80.000000,0.000000,"
                            "56.000000,0.000000,616.000000,399.588600,1.000000,0.000000,"
                            "517.120000"));
}

// calc prints the calculated values themselves: read back, each is the
// value the saved pay file holds, to its six decimals, in every locale.
TEST_F(CliTest, CalcFormatsAgreeWithTheSavedPayFile) {
    std::vector<std::string> arguments{"calc"};
    for (const std::string& assignment : WorkedExampleAssignments())
        arguments.push_back(assignment);
    arguments.push_back("-o");
    arguments.push_back(Path("week.pt7"));
    const EnvironmentOverrides german{{"LC_ALL", "de_DE.UTF-8"}};

    arguments.insert(arguments.end(), {"--format", "csv"});
    const ProcessResult csv = Cli(arguments, german);
    ASSERT_EQ(csv.ExitStatus, 0) << csv.Err;
    const std::vector<std::string> saved = PayFileNumbers(ReadFile(Path("week.pt7")));
    EXPECT_THAT(Lines(csv.Out), ElementsAre(KNames, ::testing::_));
    EXPECT_EQ(Split(Lines(csv.Out).at(1), ','), saved);

    arguments.back() = "json";
    const ProcessResult json = Cli(arguments, german);
    ASSERT_EQ(json.ExitStatus, 0) << json.Err;
    const std::vector<std::string> names = Split(KNames, ',');
    const std::vector<std::string> members =
        Split(json.Out.substr(1, json.Out.size() - 3), ',');  // without "{" and "}\n"
    ASSERT_EQ(members.size(), names.size()) << json.Out;
    for (std::size_t i = 0; i < members.size(); ++i) {
        const std::string prefix = "\"" + names[i] + "\":";
        ASSERT_EQ(members[i].rfind(prefix, 0), 0u) << members[i];
        char sixDecimals[64];
        std::snprintf(sixDecimals, sizeof sixDecimals, "%f",
                      std::strtod(members[i].c_str() + prefix.size(), nullptr));
        EXPECT_EQ(sixDecimals, saved[i]) << members[i];
    }
}

struct DiffCase {
    const char* Name;
    const char* A;
    const char* B;
    int ExitStatus;
    const char* Out;
};

class Diff : public CliTest, public ::testing::WithParamInterface<DiffCase> {};

TEST_P(Diff, ListsTheSlotsWhosePayFileTextsDiffer) {
    const ProcessResult result =
        Cli({"diff", WriteFile("a.pt7", GetParam().A), WriteFile("b.pt7", GetParam().B)});
    EXPECT_EQ(result.ExitStatus, GetParam().ExitStatus) << result.Err;
    EXPECT_EQ(result.Err, "");
    EXPECT_EQ(result.Out, GetParam().Out);
}

INSTANTIATE_TEST_SUITE_P(
    Cli, Diff,
    ::testing::Values(
        DiffCase{"SameFile", KWorkedExampleFile, KWorkedExampleFile, 0, ""},
        // Only what the pay file would write counts, not how the file spells it.
        DiffCase{"SameToSixDecimals", "quorvel 40 0.1 7 ",
                 "quorvel  4e1\n0.1000001 7.0000000000001 ", 0, ""},
        DiffCase{"NotANumberIsItself", "quorvel nan ", "quorvel nan ", 0, ""},
        DiffCase{"InSlotOrderWithTheChange",
                 "quorvel 40 5 0 0 10 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 399.5886 0 0 12.5 ",
                 "quorvel 40 4 0 0 10 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 415.8842 0 0 -12.5 ", 1,
                 "OvertimeHours\t5.000000\t4.000000\t-1.000000\n"
                 "NetPay\t399.588600\t415.884200\t16.295600\n"
                 "WithholdingWages\t12.500000\t-12.500000\t-25.000000\n"},
        // Slots a short file leaves out are 0, as in a fresh value table.
        DiffCase{"ShortFileHasZeros", "quorvel 1 2 ", "quorvel 1 ", 1,
                 "OvertimeHours\t2.000000\t0.000000\t-2.000000\n"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(CliTest, DiffTroubleIsStatusTwo) {
    const std::string a = WriteFile("a.pt7", KWorkedExampleFile);
    const std::string notes = WriteFile("notes.txt", "notes");
    const ProcessResult missing = Cli({"diff", a, Path("none.pt7")});
    EXPECT_EQ(missing.ExitStatus, 2);
    EXPECT_EQ(missing.Out, "");
    EXPECT_EQ(missing.Err,
              "quorvel-cli: cannot read \"" + Path("none.pt7") + "\": No such file or directory\n");
    const ProcessResult notPayFile = Cli({"diff", notes, a});
    EXPECT_EQ(notPayFile.ExitStatus, 2);
    EXPECT_EQ(notPayFile.Err, "quorvel-cli: \"" + notes + "\" is not a Quorvel pay file\n");

    const ProcessResult full =
        RunProcess({"sh", "-c", std::string("'") + QUORVEL_CLI + "' diff \"$0\" \"$1\" > /dev/full",
                    a, WriteFile("b.pt7", "quorvel 1 ")});
    EXPECT_EQ(full.ExitStatus, 2);
    EXPECT_EQ(full.Err, "quorvel-cli: cannot write standard output: No space left on device\n");
}
}  // namespace
