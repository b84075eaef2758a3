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
    const char* Roster;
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
}  // namespace
