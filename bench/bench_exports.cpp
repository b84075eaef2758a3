// The window's Export Results beside batch -o on the same 100,000 rows: the
// export may take at most a tenth longer than the command.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <atomic>
#include <string>

#include "bench/GeneratedRoster.h"
#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "payrunwindow/runplans/ExportRun.h"
#include "tests/fixtures/ScratchDirectory.h"

namespace {

constexpr long ExportRows = 100000;

class ExportRoster {
  public:
    ExportRoster() { WriteGeneratedRoster(Path(), ExportRows); }
    std::string Path() const { return directory_ / "roster.csv"; }
    std::string ResultsPath() const { return directory_ / "results.csv"; }

  private:
    ScratchDirectory directory_;
};

const ExportRoster& TheExportRoster() {
    static const ExportRoster Shared;
    return Shared;
}

// The last run's results are removed untimed, as in the batch benchmarks.
template <typename Export>
void TimeExports(benchmark::State& state, const Export& exportOnce) {
    for (auto _ : state) {
        state.PauseTiming();
        ::unlink(TheExportRoster().ResultsPath().c_str());
        state.ResumeTiming();
        if (!exportOnce()) {
            state.SkipWithError("the results were not written");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * ExportRows);
}

void BM_ExportResultsByCommand(benchmark::State& state) {
    const ExportRoster& roster = TheExportRoster();
    Invocation invocation;
    invocation.Subcommand = Command::Batch;
    invocation.File = roster.Path();
    invocation.Output = roster.ResultsPath();
    TimeExports(state, [&] { return RunBatch(invocation) == 0; });
}
BENCHMARK(BM_ExportResultsByCommand)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ExportResultsByWindow(benchmark::State& state) {
    const ExportRoster& roster = TheExportRoster();
    const ExportRequest request{ExportKind::Results, roster.Path(), roster.ResultsPath(), {}};
    const std::atomic<bool> cancelled{false};
    TimeExports(state, [&] {
        const ExportOutcome outcome = RunExport(request, cancelled, {[](long) {}});
        return !outcome.Cancelled && !outcome.Failure;
    });
}
BENCHMARK(BM_ExportResultsByWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
