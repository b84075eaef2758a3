#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "fileio/FileDescriptor.h"
#include "fileio/SafeFile.h"
#include "tests/fixtures/Files.h"
#include "tests/fixtures/ScratchDirectory.h"

namespace {

constexpr int RosterRows = 1000000;

// A million employees with a name, a number, one of twelve departments and
// twelve inputs each, the amounts varied as a real week varies them.
class Roster {
  public:
    Roster() {
        std::string text =
            "Employee,Number,Department,StraightHours,OvertimeHours,HolidayHours,HourlyRate,"
            "ShiftDifferential,FilingStatus,Allowances,NonTaxableDollars,StateTaxPercent,"
            "LocalTaxPercent,TaxableDeductions,DoubleTimeHours\n";
        for (int row = 0; row < RosterRows; ++row) {
            const std::string cents = std::to_string(row % 100 + 100).substr(1);
            text += "Employee " + std::to_string(row) + "," + std::to_string(100000 + row) +
                    ",Dept " + std::to_string(row * 7 % 12) + "," + std::to_string(32 + row % 9) +
                    "." + cents.substr(0, 1) + "," + std::to_string(row % 7) + "," +
                    std::to_string(row % 3 * 8) + "," + std::to_string(11 + row % 29) + "." +
                    cents + "," + std::to_string(row % 11) + "," + std::to_string(1 + row % 2) +
                    "," + std::to_string(row % 5) + "," + std::to_string(row % 40) +
                    ".50,5.75,1.25," + std::to_string(row % 30) + "," + std::to_string(row % 2) +
                    "\n";
        }
        WriteBytes(Path(), text);
        bytes_ = text.size();
    }

    std::string Path() const { return directory_ / "roster.csv"; }
    std::string ResultsPath() const { return directory_ / "results.csv"; }
    std::string RegisterPath() const { return directory_ / "register.csv"; }
    std::size_t Bytes() const { return bytes_; }

  private:
    ScratchDirectory directory_;
    std::size_t bytes_ = 0;
};

const Roster& TheRoster() {
    static const Roster Shared;
    return Shared;
}

// Each run makes a new results file: the last run's is removed untimed, as
// freeing its blocks costs the file system as much again as a fifth of the run.
void RemoveOldResults(benchmark::State& state, const std::string& results) {
    if (results == "/dev/null") return;
    state.PauseTiming();
    ::unlink(results.c_str());
    state.ResumeTiming();
}

// Holds the calling thread, and the threads it starts, to the processor it
// runs on, as a machine of one core would: the register's thread and the
// flush then take their time from the run's.
class OneCore {
  public:
    OneCore() {
        sched_getaffinity(0, sizeof all_, &all_);
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(sched_getcpu(), &one);
        sched_setaffinity(0, sizeof one, &one);
    }
    ~OneCore() { sched_setaffinity(0, sizeof all_, &all_); }
    OneCore(const OneCore&) = delete;
    OneCore& operator=(const OneCore&) = delete;

  private:
    cpu_set_t all_{};
};

void PayRosterInto(benchmark::State& state, const std::string& results,
                   std::optional<std::string> groupBy = std::nullopt, bool withRegister = false,
                   const ResultsLayout& layout = {}) {
    const Roster& roster = TheRoster();
    Invocation invocation;
    invocation.Subcommand = Command::Batch;
    invocation.File = roster.Path();
    invocation.Output = results;
    if (withRegister) invocation.Register = roster.RegisterPath();
    invocation.GroupBy = std::move(groupBy);
    invocation.Results = layout;
    for (auto _ : state) {
        RemoveOldResults(state, results);
        if (RunBatch(invocation) != 0) {
            state.SkipWithError("the roster was not paid");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * RosterRows);
    state.counters["roster_MB"] = static_cast<double>(roster.Bytes()) / 1e6;
}

// From roster file to results file: parse, calculate, format, write, and the
// flush to the disk that every saved file gets, which runs beside the work.
void BM_PayRoster(benchmark::State& state) { PayRosterInto(state, TheRoster().ResultsPath()); }
BENCHMARK(BM_PayRoster)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same run adding up the register's totals, beside the plain run: the
// register may cost at most a tenth more.
void BM_PayRosterWithRegister(benchmark::State& state) {
    PayRosterInto(state, TheRoster().ResultsPath(), std::nullopt, true);
}
BENCHMARK(BM_PayRosterWithRegister)->Unit(benchmark::kMillisecond)->UseRealTime();

// And by department: each row's cell is looked up among the groups.
void BM_PayRosterWithRegisterByGroup(benchmark::State& state) {
    PayRosterInto(state, TheRoster().ResultsPath(), "Department", true);
}
BENCHMARK(BM_PayRosterWithRegisterByGroup)->Unit(benchmark::kMillisecond)->UseRealTime();

// The plain run and the register by department on one core.
void BM_PayRosterOnOneCore(benchmark::State& state) {
    const OneCore core;
    PayRosterInto(state, TheRoster().ResultsPath());
}
BENCHMARK(BM_PayRosterOnOneCore)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PayRosterWithRegisterByGroupOnOneCore(benchmark::State& state) {
    const OneCore core;
    PayRosterInto(state, TheRoster().ResultsPath(), "Department", true);
}
BENCHMARK(BM_PayRosterWithRegisterByGroupOnOneCore)->Unit(benchmark::kMillisecond)->UseRealTime();

// The register by department against the plain run, in turn, each pair
// timed alike: the median of the pairs' ratios as the overhead, beside its
// goal of a tenth, so that a machine's drift between two benchmarks does
// not count.
void RegisterOverhead(benchmark::State& state) {
    const Roster& roster = TheRoster();
    Invocation plain;
    plain.Subcommand = Command::Batch;
    plain.File = roster.Path();
    plain.Output = roster.ResultsPath();
    Invocation grouped = plain;
    grouped.Register = roster.RegisterPath();
    grouped.GroupBy = "Department";
    std::vector<double> ratios;
    double plainSeconds = 0;
    double groupedSeconds = 0;
    for (auto _ : state) {
        double seconds[2] = {};
        for (int way = 0; way < 2; ++way) {
            RemoveOldResults(state, roster.ResultsPath());
            const auto start = std::chrono::steady_clock::now();
            if (RunBatch(way == 0 ? plain : grouped) != 0) {
                state.SkipWithError("the roster was not paid");
                return;
            }
            seconds[way] =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        state.SetIterationTime(seconds[1]);
        plainSeconds += seconds[0];
        groupedSeconds += seconds[1];
        ratios.push_back(seconds[1] / seconds[0]);
    }
    std::sort(ratios.begin(), ratios.end());
    const auto runs = static_cast<double>(ratios.size());
    state.counters["plain_ms"] = plainSeconds / runs * 1e3;
    state.counters["by_group_ms"] = groupedSeconds / runs * 1e3;
    state.counters["overhead_%"] = (ratios[ratios.size() / 2] - 1) * 100;
    state.counters["goal_%"] = 10;
}

void BM_RegisterByGroupOverhead(benchmark::State& state) { RegisterOverhead(state); }
BENCHMARK(BM_RegisterByGroupOverhead)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(7);

void BM_RegisterByGroupOverheadOnOneCore(benchmark::State& state) {
    const OneCore core;
    RegisterOverhead(state);
}
BENCHMARK(BM_RegisterByGroupOverheadOnOneCore)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(7);

// The same work on one core without the disk: the results are written to
// /dev/null.
void BM_PayRosterWithoutDisk(benchmark::State& state) { PayRosterInto(state, "/dev/null"); }
BENCHMARK(BM_PayRosterWithoutDisk)->Unit(benchmark::kMillisecond)->UseRealTime();

// The results of the other layouts, without the disk: JSON Lines with the
// amounts as the report prints them, and a few columns chosen.
void BM_PayRosterAsPrintedJsonLines(benchmark::State& state) {
    PayRosterInto(state, "/dev/null", std::nullopt, false,
                  {ResultsFormat::Jsonl, AmountStyle::Printed, {}});
}
BENCHMARK(BM_PayRosterAsPrintedJsonLines)->Unit(benchmark::kMillisecond)->UseRealTime();

// And as CSV: both at least three quarters of the rate without the disk.
void BM_PayRosterAsPrintedCsv(benchmark::State& state) {
    PayRosterInto(state, "/dev/null", std::nullopt, false,
                  {ResultsFormat::Csv, AmountStyle::Printed, {}});
}
BENCHMARK(BM_PayRosterAsPrintedCsv)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PayRosterColumnsChosen(benchmark::State& state) {
    PayRosterInto(state, "/dev/null", std::nullopt, false,
                  {ResultsFormat::Csv, AmountStyle::Exact, {"Number", "GrossPay", "NetPay"}});
}
BENCHMARK(BM_PayRosterColumnsChosen)->Unit(benchmark::kMillisecond)->UseRealTime();

// The yardstick: the same roster copied to a file by the same safe writer.
void BM_CopyRoster(benchmark::State& state) {
    const Roster& roster = TheRoster();
    std::string chunk(1 << 16, '\0');
    for (auto _ : state) {
        RemoveOldResults(state, roster.ResultsPath());
        const FileDescriptor in(::open(roster.Path().c_str(), O_RDONLY | O_CLOEXEC));
        SafeFile out(roster.ResultsPath());
        ssize_t count;
        while ((count = ::read(in.Get(), chunk.data(), chunk.size())) > 0)
            out.Append(std::string_view(chunk.data(), static_cast<std::size_t>(count)));
        if (count < 0 || out.Commit()) {
            state.SkipWithError("the roster was not copied");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * RosterRows);
}
BENCHMARK(BM_CopyRoster)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
