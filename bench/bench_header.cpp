#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <vector>

#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "payrun/RosterColumns.h"
#include "tests/fixtures/Files.h"
#include "tests/fixtures/ScratchDirectory.h"

namespace {

// A spreadsheet's widest header: 140,000 columns, two of them inputs.
constexpr int HeaderColumns = 140000;

std::vector<std::string> WideHeaderNames() {
    std::vector<std::string> names;
    for (int i = 1; i <= HeaderColumns - 2; ++i) names.push_back("c" + std::to_string(i));
    names.emplace_back("StraightHours");
    names.emplace_back("HourlyRate");
    return names;
}

// The header's checks alone: the names against each other, against the
// inputs' names and for the words of pay.
void BM_WideHeaderCheck(benchmark::State& state) {
    const std::vector<std::string> names = WideHeaderNames();
    const std::vector<std::string_view> views(names.begin(), names.end());
    std::vector<RosterColumn> columns;
    for (auto _ : state) {
        if (ReadRosterHeader(views, {}, columns)) {
            state.SkipWithError("the header was refused");
            break;
        }
        benchmark::DoNotOptimize(columns.data());
    }
    state.SetItemsProcessed(state.iterations() * HeaderColumns);
}
BENCHMARK(BM_WideHeaderCheck)->Unit(benchmark::kMillisecond);

// The whole run of a roster of that header and one row, results to
// /dev/null: read, checked, the row paid with every cell carried.
void BM_WideHeaderRun(benchmark::State& state) {
    const ScratchDirectory directory;
    std::string text;
    std::string row;
    for (const std::string& name : WideHeaderNames()) {
        text += (text.empty() ? "" : ",") + name;
        row += (row.empty() ? "" : ",") + std::string("1");
    }
    const std::string roster = directory / "wide.csv";
    WriteBytes(roster, text + "\n" + row + "\n");
    Invocation invocation;
    invocation.Subcommand = Command::Batch;
    invocation.File = roster;
    invocation.Output = "/dev/null";
    for (auto _ : state) {
        if (RunBatch(invocation) != 0) {
            state.SkipWithError("the roster was not paid");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * HeaderColumns);
}
BENCHMARK(BM_WideHeaderRun)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
