// The check of a whole roster in the process: what it finds, record by
// record, with each step's outcome.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "fileio/FileDescriptor.h"
#include "payrun/RosterCheck.h"
#include "tests/fixtures/MemoryFile.h"

namespace {
// Every finding of `roster` as "LINE: WHAT" or "LINE: warning: WHAT", then
// the step that ended the check when it is not Done.
std::vector<std::string> Findings(const std::string& roster, std::optional<std::string> key) {
    const FileDescriptor file = MemoryFile(roster);
    const RunSettings settings;
    RosterCheck check(file.Get(), settings, std::move(key));
    std::vector<std::string> shown;
    std::vector<Finding> findings;
    for (;;) {
        const RosterCheck::Step step = check.Next(findings);
        for (const Finding& finding : findings)
            shown.push_back(std::to_string(finding.Line) +
                            (finding.Warning ? ": warning: " : ": ") + finding.What);
        if (step == RosterCheck::More) continue;
        if (step == RosterCheck::UnknownKey) shown.emplace_back("unknown key");
        if (step == RosterCheck::Unreadable) shown.emplace_back("unreadable");
        return shown;
    }
}

struct CheckCase {
    const char* Name;
    std::string Roster;
    std::optional<std::string> Key;
    std::vector<std::string> Findings;
};

class RosterChecks : public ::testing::TestWithParam<CheckCase> {};

TEST_P(RosterChecks, FindWhatIsWrong) {
    EXPECT_EQ(Findings(GetParam().Roster, GetParam().Key), GetParam().Findings);
}

INSTANTIATE_TEST_SUITE_P(
    Rosters, RosterChecks,
    ::testing::Values(
        CheckCase{"Clean", "Id,StraightHours,HourlyRate\n1,40,20\n2,38,22\n", std::nullopt, {}},
        CheckCase{"NulInAHeaderAfterABlankLine",
                  std::string(",,\nId,StraightHours\0\x1b[2J,HourlyRate\n1,ten,20\n", 45),
                  std::nullopt,
                  {"2: the column name \"StraightHours\\x00\\x1b[2J\" holds a NUL byte, which no "
                   "text holds; save the roster as CSV UTF-8"}},
        CheckCase{
            "EveryBadCellOfARow",
            "Id,StraightHours,HourlyRate\n1,4O,ten\n",
            std::nullopt,
            {"2: StraightHours: \"4O\" is not a number", "2: HourlyRate: \"ten\" is not a number"}},
        CheckCase{
            "RowsAfterABadRowAreChecked",
            "Id,StraightHours,HourlyRate\n1,x,20\n2,40,20\n3,40,y\n",
            std::nullopt,
            {"2: StraightHours: \"x\" is not a number", "4: HourlyRate: \"y\" is not a number"}},
        CheckCase{"ABadRowHasNoWarnings",
                  "Id,StraightHours,HourlyRate\n1,200,x\n",
                  std::nullopt,
                  {"2: HourlyRate: \"x\" is not a number"}},
        CheckCase{"AShortRowIsOneProblem",
                  "Id,StraightHours,HourlyRate\n1,x\n",
                  std::nullopt,
                  {"2: the row has 2 cells, the header 3 columns"}},
        CheckCase{"WarningsOfAPaidRow",
                  "Id,StraightHours,HourlyRate\n1,170,0\n",
                  std::nullopt,
                  {"2: warning: the week's hours add up to 170.00, more than the 168 a week has",
                   "2: warning: 170.00 hours at an HourlyRate of 0 earn nothing"}},
        CheckCase{"AFractionRateFollowsTheLastRow",
                  "Id,StraightHours,HourlyRate,StateTaxPercent\n1,40,20,.05\n2,170,20,.04\n",
                  std::nullopt,
                  {"3: warning: the week's hours add up to 170.00, more than the 168 a week has",
                   "2: warning: the StateTaxPercent is .05, below 1 as every one of the roster "
                   "is: 5.00 % written as a fraction?",
                   "3: warning: the StateTaxPercent is .04, below 1 as every one of the roster "
                   "is: 4.00 % written as a fraction?"}},
        CheckCase{"ABadRowHasNoRate",
                  "Id,StraightHours,HourlyRate,StateTaxPercent\n1,40,x,.05\n2,40,20,5\n",
                  std::nullopt,
                  {"2: HourlyRate: \"x\" is not a number"}},
        CheckCase{"AHeaderProblemEndsTheList",
                  "Id,HourlyRate,HourlyRate\n1,x,y\n",
                  std::nullopt,
                  {"1: the column \"HourlyRate\" is named twice"}},
        CheckCase{"ABrokenQuoteEndsTheList",
                  "Id,StraightHours,HourlyRate\n1,x,20\n\"2,40,20\n3,y,20\n",
                  std::nullopt,
                  {"2: StraightHours: \"x\" is not a number",
                   "3: a quoted cell has no closing double quote"}},
        CheckCase{"EmptyRoster",
                  "\n\n",
                  std::nullopt,
                  {"0: the roster is empty; its first line must name the columns"}},
        CheckCase{"AKeyTwiceNamesBothLines",
                  "Id,StraightHours,HourlyRate\nA7,40,20\nB2,40,20\n A7 ,40,20\nA7,1,20\n",
                  "Id",
                  {"4: \"A7\" in the column \"Id\" is also on line 2: the same employee "
                   "paid twice",
                   "5: \"A7\" in the column \"Id\" is also on line 2: the same employee "
                   "paid twice"}},
        CheckCase{
            "EmptyKeysAreNoKeys", "Id,StraightHours,HourlyRate\n,40,20\n  ,40,20\n", "Id", {}},
        CheckCase{
            "KeysDifferInCase", "Id,StraightHours,HourlyRate\na7,40,20\nA7,40,20\n", "Id", {}},
        CheckCase{"ABadRowKeepsItsKey",
                  "Id,StraightHours,HourlyRate\nA7,x,20\nA7,40,20\n",
                  "Id",
                  {"2: StraightHours: \"x\" is not a number",
                   "3: \"A7\" in the column \"Id\" is also on line 2: the same employee "
                   "paid twice"}},
        CheckCase{"AKeyTheHeaderLacks",
                  "Id,StraightHours,HourlyRate\nA7,40,20\n",
                  "Name",
                  {"unknown key"}}),
    [](const auto& info) { return std::string(info.param.Name); });

// Each finding says its kind and its column where it is made, so that a
// front end groups and mends them without reading their words.
struct KindCase {
    const char* Name;
    const char* Roster;
    FindingKind Kind;
    int Column;
};

class FindingKinds : public ::testing::TestWithParam<KindCase> {};

TEST_P(FindingKinds, AreSaidWithTheirColumn) {
    const FileDescriptor file = MemoryFile(GetParam().Roster);
    const RunSettings settings;
    RosterCheck check(file.Get(), settings, std::string("Id"));
    std::vector<Finding> findings;
    std::vector<std::pair<FindingKind, int>> said;
    while (check.Next(findings) == RosterCheck::More)
        for (const Finding& finding : findings) said.emplace_back(finding.Kind, finding.Column);
    EXPECT_EQ(said,
              (std::vector<std::pair<FindingKind, int>>{{GetParam().Kind, GetParam().Column}}));
}

INSTANTIATE_TEST_SUITE_P(
    Rosters, FindingKinds,
    ::testing::Values(
        KindCase{"NotANumber", "Id,StraightHours,HourlyRate\n1,4O,20\n", FindingKind::NotANumber,
                 1},
        KindCase{"SpreadsheetNumber", "Id,StraightHours,HourlyRate\n1,40,$20.00\n",
                 FindingKind::SpreadsheetNumber, 2},
        KindCase{"DollarsInAPercentAreNoNumber",
                 "Id,StraightHours,HourlyRate,ShiftDifferential\n1,40,20,$5.00\n",
                 FindingKind::NotANumber, 3},
        KindCase{"TotalsRow", "Name,Id,StraightHours,HourlyRate\nTOTAL,,40,20\n",
                 FindingKind::TotalsRow, 0},
        KindCase{"RepeatedKey", "StraightHours,HourlyRate,Id\n40,20,A\n40,20,A\n",
                 FindingKind::RepeatedKey, 2},
        KindCase{"StateTaxFraction", "Id,StraightHours,HourlyRate,StateTaxPercent\n1,40,20,0.03\n",
                 FindingKind::StateTaxFraction, 3},
        KindCase{"PayOdd", "Id,StraightHours,HourlyRate\n1,200,20\n", FindingKind::PayOdd, -1},
        KindCase{"LookalikeColumn", "Id,Regular Hours,HourlyRate\n1,40,20\n",
                 FindingKind::LookalikeColumn, 1},
        KindCase{"Separator", "Id;StraightHours;HourlyRate\n1;40;20\n", FindingKind::Separator, 0},
        KindCase{"RowOfTooFewCells", "Id,StraightHours,HourlyRate\n1,40\n", FindingKind::Other,
                 -1}),
    [](const auto& info) { return std::string(info.param.Name); });
}  // namespace
