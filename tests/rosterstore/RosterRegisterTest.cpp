// The register of a roster in the store is the register batch writes for
// it: by department and without groups, rows with a problem left out as
// the run would refuse them.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "fileio/FileDescriptor.h"
#include "fileio/OutputBuffer.h"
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
    RosterRun run(in.Get(), {}, settings, false);
    EXPECT_EQ(run.ReadHeader().Kind, RosterOutcome::Paid);
    Register totals(group);
    EXPECT_EQ(run.PayRows(buffer, nullptr, {}, {&totals}, {}).Kind, RosterOutcome::Paid);
    return RegisterText(totals, groupName);
}

std::string StoreRegister(const std::string& roster, std::optional<std::size_t> group,
                          const char* groupName) {
    const RosterLoad load = LoadedRoster(roster);
    EXPECT_EQ(load.Kind, RosterLoad::Loaded);
    std::error_code error;
    const Register totals = RosterRegister(*load.Roster, group, error);
    EXPECT_FALSE(error);
    return RegisterText(totals, groupName);
}

TEST(RosterRegister, IsTheRegisterBatchWrites) {
    const std::string roster = std::string(Header) + Rows;
    EXPECT_EQ(StoreRegister(roster, 1, "Dept"), BatchRegister(roster, 1, "Dept"));
    EXPECT_EQ(StoreRegister(roster, std::nullopt, "Run"),
              BatchRegister(roster, std::nullopt, "Run"));
}

TEST(RosterRegister, LeavesOutTheRowsThatCannotBePaid) {
    const std::string good = std::string(Header) + Rows;
    const std::string withBadRow = good + "5,South,forty,0,10,1\n";
    EXPECT_EQ(StoreRegister(withBadRow, 1, "Dept"), BatchRegister(good, 1, "Dept"));
}
}  // namespace
