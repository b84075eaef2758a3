// The register added up on a thread of its own gives, row for row, what the
// register added up in the run gives: the same totals over several blocks
// of rows, and the same row to blame when an amount overflows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fileio/FileDescriptor.h"
#include "fileio/OutputBuffer.h"
#include "payrun/CsvReader.h"
#include "payrun/Register.h"
#include "payrun/RegisterAhead.h"
#include "payrun/RosterRun.h"
#include "tests/fixtures/MemoryFile.h"

namespace {
// A roster of `rows` rows, more than a block's worth, in three departments;
// the row at `hugeLine` (if any) has other pay no total can hold.
std::string Roster(int rows, long hugeLine) {
    std::string text = "Dept,StraightHours,HourlyRate,OtherPay\n";
    for (int row = 0; row < rows; ++row) {
        const long line = row + 2;
        text += "D" + std::to_string(row % 3) + "," + std::to_string(30 + row % 11) + "." +
                std::to_string(row % 10) + ",1" + std::to_string(row % 7) + ".3" +
                std::to_string(row % 9) + "," + (line == hugeLine ? "1e13" : "0") + "\n";
    }
    return text;
}

struct Outcome {
    RosterOutcome Run;
    std::error_code Ahead;
};

// Pays `roster` with the register ahead first, then the plain one.
Outcome Pay(const std::string& roster, RegisterAhead& ahead, Register& plain) {
    const FileDescriptor file = MemoryFile(roster);
    const FileDescriptor results = MemoryFile("", "results");
    OutputBuffer out(results.Get());
    const RunSettings settings;
    CsvReader records(file.Get(), {}, settings.Delimiter);
    RosterRun run(records, settings, false);
    EXPECT_EQ(run.ReadHeader().Kind, RosterOutcome::Paid);
    Outcome outcome{run.PayRows(out, nullptr, TDate{18, 12, 2026}, nullptr, {&ahead, &plain}, {}),
                    {}};
    outcome.Ahead = ahead.Finish();
    return outcome;
}

TEST(RegisterAhead, AddsUpWhatTheRunsRegisterAddsUp) {
    RegisterAhead ahead(0);
    Register plain(0);
    const Outcome outcome = Pay(Roster(10000, 0), ahead, plain);
    ASSERT_EQ(outcome.Run.Kind, RosterOutcome::Paid);
    EXPECT_FALSE(outcome.Ahead);
    EXPECT_EQ(ahead.Totals().Total().Employees, 10000);
    EXPECT_EQ(RegisterText(ahead.Totals(), "Dept"), RegisterText(plain, "Dept"));
}

TEST(RegisterAhead, BlamesTheRowTheRunsRegisterBlames) {
    RegisterAhead ahead(0);
    Register plain(0);
    const Outcome outcome = Pay(Roster(10000, 6001), ahead, plain);
    ASSERT_EQ(outcome.Run.Kind, RosterOutcome::SinkFailed);
    EXPECT_EQ(outcome.Run.Line, 6001);
    EXPECT_EQ(outcome.Ahead, std::errc::value_too_large);
    EXPECT_EQ(ahead.FailedLine(), 6001);
    EXPECT_EQ(ahead.Totals().FailedSlot(), plain.FailedSlot());
}
}  // namespace
