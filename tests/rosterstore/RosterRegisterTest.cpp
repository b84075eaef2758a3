// The register of a roster in the store is the register batch writes for
// it: by department and without groups, rows with a problem left out as
// the run would refuse them; a group column that cannot group this roster
// leaves it ungrouped, and an amount too large names its row.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "fileio/FileDescriptor.h"
#include "fileio/OutputBuffer.h"
#include "payrun/CsvReader.h"
#include "payrun/Register.h"
#include "payrun/RosterRun.h"
#include "rosterstore/RosterRegister.h"
#include "tests/fixtures/MemoryFile.h"
#include "tests/rosterstore/LoadedRoster.h"

namespace {
constexpr const char* Header = "Id,Dept,StraightHours,OvertimeHours,HourlyRate,FilingStatus\n";
constexpr const char* Rows =
    "1,North,40,2.5,12.97,1\n"
    "2,,38.25,0,11.333,2\n"
    "3,South,40,6,15.255,1\n"
    "4,North,12.5,0,9.99,2\n";

// The register batch --register writes for `roster`, by roster column
// `group` when it is given.
std::string BatchRegister(const std::string& roster, std::optional<std::size_t> group,
                          const char* groupName) {
    const FileDescriptor in = MemoryFile(roster);
    const FileDescriptor out = MemoryFile("", "results");
    OutputBuffer buffer(out.Get());
    const RunSettings settings;
    CsvReader records(in.Get(), {}, settings.Delimiter);
    RosterRun run(records, settings, false);
    EXPECT_EQ(run.ReadHeader().Kind, RosterOutcome::Paid);
    Register totals(group);
    EXPECT_EQ(run.PayRows(buffer, nullptr, {}, nullptr, {&totals}, {}).Kind, RosterOutcome::Paid);
    return RegisterText(totals, groupName);
}

RosterTotals StoreTotals(const std::string& roster, const std::optional<std::string>& group) {
    const RosterLoad load = LoadedRoster(roster);
    EXPECT_EQ(load.Kind, RosterLoad::Loaded);
    return RosterRegister(*load.Roster, group);
}

std::string StoreRegister(const std::string& roster, const std::optional<std::string>& group) {
    const RosterTotals totals = StoreTotals(roster, group);
    EXPECT_FALSE(totals.Error);
    return RegisterText(totals.Totals, totals.GroupName);
}

TEST(RosterRegister, IsTheRegisterBatchWrites) {
    const std::string roster = std::string(Header) + Rows;
    EXPECT_EQ(StoreRegister(roster, "Dept"), BatchRegister(roster, 1, "Dept"));
    EXPECT_EQ(StoreRegister(roster, std::nullopt), BatchRegister(roster, std::nullopt, "Run"));
}

TEST(RosterRegister, LeavesOutTheRowsThatCannotBePaid) {
    const std::string good = std::string(Header) + Rows;
    const std::string withBadRow = good + "5,South,forty,0,10,1\n";
    EXPECT_EQ(StoreRegister(withBadRow, "Dept"), BatchRegister(good, 1, "Dept"));
}

TEST(RosterRegister, AColumnThatCannotGroupThisRosterLeavesItUngrouped) {
    const std::string roster = std::string(Header) + Rows;
    const std::string ungrouped = BatchRegister(roster, std::nullopt, "Run");
    for (const char* column : {"Region", "HourlyRate"}) {
        SCOPED_TRACE(column);
        EXPECT_EQ(StoreRegister(roster, std::string(column)), ungrouped);
    }
}

TEST(RosterRegister, AnAmountTooLargeNamesItsRowAndSlot) {
    const RosterTotals totals = StoreTotals(
        "Name,StraightHours,HourlyRate,OtherPay\nAda,40,10,5e12\n\nBo,40,10,5e12\n", std::nullopt);
    EXPECT_EQ(totals.Error, std::errc::value_too_large);
    EXPECT_EQ(totals.FailedLine, 4);
    EXPECT_EQ(totals.Totals.FailedSlot(), OtherPay);
}
}  // namespace
