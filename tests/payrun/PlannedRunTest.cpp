// The planned run that every front end calls: a roster held in memory is
// paid exactly as the same rows read from a file, a cancel or a failure
// leaves every old output as it was, a plan with no output checks the
// roster, and each failure comes back as its facts.

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/ValueTable.h"
#include "payrun/PlannedRun.h"
#include "tests/fixtures/Files.h"
#include "tests/fixtures/ScratchDirectory.h"

namespace {
constexpr const char* Roster =
    "Id,Dept,StraightHours,OvertimeHours,HourlyRate,FilingStatus\n"
    "1,North,40,2.5,12.97,1\n"
    "\n"
    "2,South,38.25,0,11.333,2\n"
    "3,North,12.5,0,9.99,2\n";

// The rows of Roster, held as a week kept elsewhere would hold them.
CellRoster HeldWeek() {
    CellRoster held({"Id", "Dept", "StraightHours", "OvertimeHours", "HourlyRate", "FilingStatus"});
    held.AddRow(2, {"1", "North", "40", "2.5", "12.97", "1"});
    held.AddRow(4, {"2", "South", "38.25", "0", "11.333", "2"});
    held.AddRow(5, {"3", "North", "12.5", "0", "9.99", "2"});
    return held;
}

class PlannedRunTest : public ::testing::Test {
  protected:
    std::string Write(const std::string& name, const std::string& bytes) {
        std::string path = folder_ / name;
        WriteBytes(path, bytes);
        return path;
    }

    // A plan of the roster file with results and a register by Dept.
    RunPlan FilePlan(const std::string& results, const std::string& totals) {
        RunPlan plan;
        plan.Source = RosterFile{Write("roster.csv", Roster)};
        plan.GroupColumn = "Dept";
        plan.Outputs.Results = results;
        plan.Outputs.Register = totals;
        return plan;
    }

    ScratchDirectory folder_;
};

TEST_F(PlannedRunTest, AHeldRosterIsPaidAsTheSameRowsReadFromAFile) {
    const RunPlan fromFile = FilePlan(folder_ / "file.csv", folder_ / "file-register.csv");
    ASSERT_EQ(RunPlanned(fromFile).Kind, RunOutcome::Done);

    const CellRoster held = HeldWeek();
    RunPlan fromMemory = FilePlan(folder_ / "held.csv", folder_ / "held-register.csv");
    fromMemory.Source = &held;
    ASSERT_EQ(RunPlanned(fromMemory).Kind, RunOutcome::Done);

    EXPECT_EQ(ReadBytes(folder_ / "held.csv"), ReadBytes(folder_ / "file.csv"));
    EXPECT_EQ(ReadBytes(folder_ / "held-register.csv"), ReadBytes(folder_ / "file-register.csv"));
}

TEST_F(PlannedRunTest, AHeldRowThatCannotBePaidIsNamedByItsOwnLineAndColumn) {
    const struct {
        const char* Name;
        std::vector<std::string> Cells;
        int Column;
        const char* What;
    } cases[] = {
        {"BadCell",
         {"4", "South", "forty", "0", "10", "1"},
         2,
         "StraightHours: \"forty\" is not a number"},
        {"TooFewCells", {"4", "South"}, -1, "the row has 2 cells, the header 6 columns"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        CellRoster held = HeldWeek();
        held.AddRow(9, c.Cells);
        RunPlan plan = FilePlan(folder_ / "results.csv", folder_ / "register.csv");
        plan.Source = &held;
        const RunOutcome outcome = RunPlanned(plan);
        EXPECT_EQ(outcome.Kind, RunOutcome::RowFault);
        EXPECT_EQ(outcome.Line, 9);
        EXPECT_EQ(outcome.Column, c.Column);
        EXPECT_EQ(outcome.What, c.What);
        EXPECT_EQ(Listing(folder_.Path()), std::vector<std::string>{"roster.csv"});
    }
}

// A held roster is no file an output could overwrite, but its outputs
// are still kept apart from each other.
TEST_F(PlannedRunTest, AHeldRostersOutputsAreStillSeparateFiles) {
    const CellRoster held = HeldWeek();
    const std::string same = folder_ / "same.csv";
    RunPlan plan = FilePlan(same, same);
    plan.Source = &held;
    const RunOutcome outcome = RunPlanned(plan);
    EXPECT_EQ(outcome.Kind, RunOutcome::FilesClash);
    EXPECT_EQ(outcome.What, "cannot write the register \"" + same +
                                "\": it is also the results \"" + same + "\"");
}

// Held rows read from a file keep every output off that file, as a run
// reading it would: here the rows of "1.csv", whose first employee's Id is 1.
TEST_F(PlannedRunTest, AHeldRostersOutputsAreKeptOffTheFileItWasReadFrom) {
    const CellRoster held = HeldWeek();
    const struct {
        const char* Name;
        std::function<void(RunOutputs&, const std::string& roster)> Aim;
        enum RunOutcome::Kind Refused;
    } cases[] = {
        {"Results",
         [](RunOutputs& outputs, const std::string& roster) { outputs.Results = roster; },
         RunOutcome::FilesClash},
        {"AnEmployeesPayFile",
         [this](RunOutputs& outputs, const std::string&) {
             outputs.PayFileEach = folder_ / "{Id}.csv";
         },
         RunOutcome::EmployeeFilesFailed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        RunPlan plan = FilePlan(folder_ / "results.csv", folder_ / "register.csv");
        plan.Source = &held;
        plan.HeldFrom = Write("1.csv", Roster);
        c.Aim(plan.Outputs, *plan.HeldFrom);
        EXPECT_EQ(RunPlanned(plan).Kind, c.Refused);
        EXPECT_EQ(ReadBytes(*plan.HeldFrom), Roster);
    }
}

TEST_F(PlannedRunTest, ACancelLeavesTheOldOutputsAsTheyWere) {
    const struct {
        const char* Name;
        long CancelAfterRows;  // 0: before the run
    } cases[] = {{"BeforeTheFirstRow", 0}, {"AfterTheSecondRow", 2}, {"AfterTheLastRow", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string results = Write("results.csv", "old results");
        RunPlan plan = FilePlan(results, Write("register.csv", "old register"));
        plan.Outputs.ReportEach = std::nullopt;
        plan.Outputs.PayFileEach = folder_ / "{Id}.PT7";
        std::atomic<bool> cancel{c.CancelAfterRows == 0};
        plan.Cancel = &cancel;
        plan.Progress.RowPaid = [&](long rows) {
            if (rows == c.CancelAfterRows) cancel = true;
        };
        EXPECT_EQ(RunPlanned(plan).Kind, RunOutcome::Cancelled);
        EXPECT_EQ(ReadBytes(results), "old results");
        EXPECT_EQ(ReadBytes(folder_ / "register.csv"), "old register");
        EXPECT_EQ(Listing(folder_.Path()),
                  (std::vector<std::string>{"register.csv", "results.csv", "roster.csv"}));
    }
}

TEST_F(PlannedRunTest, APlanWithNoOutputChecksTheRosterAndTellsEachFinding) {
    const std::string roster = Write("roster.csv",
                                     "Id,StraightHours,HourlyRate\n"
                                     "1,40,0\n"
                                     "1,40,12\n");
    const struct {
        const char* Name;
        std::optional<std::string> Key;
        bool Strict;
        long Problems;
        bool Failed;
        std::vector<long> Lines;
    } cases[] = {{"WarningsPass", std::nullopt, false, 0, false, {2}},
                 {"WarningsFailWhenStrict", std::nullopt, true, 0, true, {2}},
                 {"ARepeatedKeyIsAProblem", "Id", false, 1, true, {2, 3}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        RunPlan plan;
        plan.Source = RosterFile{roster};
        plan.Key = c.Key;
        plan.Strict = c.Strict;
        std::vector<long> lines;
        plan.Progress.Found = [&](const Finding& finding) { lines.push_back(finding.Line); };
        const RunOutcome outcome = RunPlanned(plan);
        EXPECT_EQ(outcome.Kind, RunOutcome::Done);
        EXPECT_EQ(outcome.Problems, c.Problems);
        EXPECT_EQ(outcome.Warnings, 1);
        EXPECT_EQ(outcome.CheckFailed, c.Failed);
        EXPECT_EQ(lines, c.Lines);
    }
}

// What failed comes back as facts, for each front end to word.
TEST_F(PlannedRunTest, EachFailureSaysWhichPartFailedAndWhere) {
    struct Case {
        const char* Name;
        std::string Roster;
        void (*Adjust)(RunPlan&);
        enum RunOutcome::Kind Kind;
        long Line;
        std::string What;
        int Column = -1;
    };
    const std::string header = "Id,Dept,StraightHours,HourlyRate,OtherPay\n";
    const Case cases[] = {
        {"GroupColumnMissing", header + "1,North,40,10,0\n",
         [](RunPlan& plan) { plan.GroupColumn = "Region"; }, RunOutcome::GroupUnknown, 0, "Region"},
        {"KeyMissing", header + "1,North,40,10,0\n",
         [](RunPlan& plan) {
             plan.Outputs = {};
             plan.Key = "Badge";
         },
         RunOutcome::KeyUnknown, 0, "Badge"},
        {"EmptyRoster", "\n\n", [](RunPlan&) {}, RunOutcome::RosterEmpty, 0, ""},
        {"EmployeeFileTemplateWithoutItsColumn", header + "1,North,40,10,0\n",
         [](RunPlan& plan) { plan.Outputs.PayFileEach = "{Badge}.PT7"; }, RunOutcome::HeaderFault,
         1, "--payfile-each: the roster has no column \"Badge\""},
        {"TotalTooLarge", header + "1,North,40,10,5e12\n2,North,40,10,5e12\n", [](RunPlan&) {},
         RunOutcome::TooLargeForTotals, 3, ""},
        {"KeyRepeated", header + "7,North,40,10,0\n8,North,40,10,0\n7 ,South,1,10,0\n",
         [](RunPlan& plan) { plan.Key = "Id"; }, RunOutcome::RowFault, 4,
         "\"7\" in the column \"Id\" is also on line 2: the same employee paid twice", 0},
        {"KeyMissingInARun", header + "1,North,40,10,0\n",
         [](RunPlan& plan) { plan.Key = "Badge"; }, RunOutcome::KeyUnknown, 0, "Badge"},
        {"WarningWhenStrict", header + "1,North,40,10,0\n2,North,40,0,0\n",
         [](RunPlan& plan) { plan.Strict = true; }, RunOutcome::RowFault, 3,
         "40.00 hours at an HourlyRate of 0 earn nothing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        RunPlan plan;
        plan.Source = RosterFile{Write("roster.csv", c.Roster)};
        plan.GroupColumn = "Dept";
        plan.Outputs.Results = folder_ / "results.csv";
        plan.Outputs.Register = folder_ / "register.csv";
        c.Adjust(plan);
        const RunOutcome outcome = RunPlanned(plan);
        EXPECT_EQ(outcome.Kind, c.Kind);
        EXPECT_EQ(outcome.Line, c.Line);
        EXPECT_EQ(outcome.What, c.What);
        EXPECT_EQ(outcome.Column, c.Column);
        if (c.Kind == RunOutcome::TooLargeForTotals) {
            EXPECT_EQ(outcome.Slot, OtherPay);
        }
        EXPECT_EQ(Listing(folder_.Path()), std::vector<std::string>{"roster.csv"});
    }
}

TEST_F(PlannedRunTest, AnOutputThatCannotBeWrittenIsNamedWithItsReason) {
    const std::string missing = folder_ / "missing/register.csv";
    const RunOutcome outcome = RunPlanned(FilePlan(folder_ / "results.csv", missing));
    EXPECT_EQ(outcome.Kind, RunOutcome::OutputFailed);
    EXPECT_EQ(outcome.Output, RunOutputKind::Register);
    EXPECT_EQ(outcome.Path, missing);
    EXPECT_EQ(outcome.Error, std::errc::no_such_file_or_directory);
    EXPECT_EQ(Listing(folder_.Path()), std::vector<std::string>{"roster.csv"});
}

}  // namespace
