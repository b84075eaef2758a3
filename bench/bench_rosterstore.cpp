#include <benchmark/benchmark.h>

#include <atomic>
#include <map>
#include <memory>
#include <string>

#include "bench/GeneratedRoster.h"
#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "rosterstore/RosterLoad.h"
#include "rosterstore/RowOrder.h"
#include "tests/fixtures/ScratchDirectory.h"

namespace {

// Each size of roster is written once, on first use, and kept for the run.
class Rosters {
  public:
    const std::string& Path(long rows) {
        auto [place, added] = paths_.try_emplace(rows);
        if (added) {
            place->second = directory_ / ("roster-" + std::to_string(rows) + ".csv");
            bytes_[rows] = WriteGeneratedRoster(place->second, rows);
        }
        return place->second;
    }
    std::size_t Bytes(long rows) { return Path(rows), bytes_[rows]; }

  private:
    ScratchDirectory directory_;
    std::map<long, std::string> paths_;
    std::map<long, std::size_t> bytes_;
};

Rosters& TheRosters() {
    static Rosters rosters;
    return rosters;
}

std::shared_ptr<const PaidRoster> Load(const std::string& path) {
    const std::atomic<bool> cancel(false);
    return LoadRoster(path, {}, {}, cancel).Roster;
}

const PaidRoster& MillionRows() {
    static const std::shared_ptr<const PaidRoster> Shared = Load(TheRosters().Path(1000000));
    return *Shared;
}

// The pay run's open: the roster read, every row paid and checked as
// batch --check checks it, and kept in the store.
void BM_LoadRoster(benchmark::State& state) {
    const long rows = state.range(0);
    const std::string& path = TheRosters().Path(rows);
    std::size_t bytesHeld = 0;
    for (auto _ : state) {
        const std::shared_ptr<const PaidRoster> roster = Load(path);
        if (!roster || roster->Rows() != static_cast<RowIndex>(rows)) {
            state.SkipWithError("the roster was not loaded");
            break;
        }
        bytesHeld = roster->BytesHeld();
    }
    state.SetItemsProcessed(state.iterations() * rows);
    state.counters["store_bytes_per_row"] =
        static_cast<double>(bytesHeld) / static_cast<double>(rows);
    state.counters["roster_bytes_per_row"] =
        static_cast<double>(TheRosters().Bytes(rows)) / static_cast<double>(rows);
}
BENCHMARK(BM_LoadRoster)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The yardstick beside it: quorvel-cli batch of the same roster to /dev/null.
void BM_BatchRosterToDevNull(benchmark::State& state) {
    const long rows = state.range(0);
    Invocation invocation;
    invocation.Subcommand = Command::Batch;
    invocation.File = TheRosters().Path(rows);
    invocation.Output = "/dev/null";
    for (auto _ : state) {
        if (RunBatch(invocation) != 0) {
            state.SkipWithError("the roster was not paid");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_BatchRosterToDevNull)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

std::size_t ColumnNamed(const RosterTable& table, std::string_view name) {
    std::size_t column = 0;
    while (column + 1 < table.ColumnCount() && table.Header(column) != name) ++column;
    return column;
}

// By net pay, descending, as a clerk looks for the largest; by name, a
// carried column of texts compared without case.
void BM_SortBy(benchmark::State& state, std::string_view column, bool descending) {
    const RosterTable table(MillionRows());
    const std::size_t sorted = ColumnNamed(table, column);
    for (auto _ : state) benchmark::DoNotOptimize(SortedRows(table, sorted, descending));
    state.SetItemsProcessed(state.iterations() * MillionRows().Rows());
}
BENCHMARK_CAPTURE(BM_SortBy, NetPay, "NetPay", true)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_SortBy, Name, "Name", false)->Unit(benchmark::kMillisecond)->UseRealTime();

// A filter that most rows fail, so that every carried cell is searched.
void BM_FilterRows(benchmark::State& state) {
    const std::vector<RowIndex> rows = RosterOrder(MillionRows());
    for (auto _ : state) benchmark::DoNotOptimize(MatchingRows(MillionRows(), rows, "ployee 4242"));
    state.SetItemsProcessed(state.iterations() * MillionRows().Rows());
}
BENCHMARK(BM_FilterRows)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
