#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/FirmRoster.h"

namespace {

// The tool with `options` after the roster and its results file.
void RunEachInto(benchmark::State& state, const std::vector<std::string>& options) {
    const FirmRoster& firm = TheFirm();
    std::vector<std::string> arguments{firm.Path("roster.csv"), "-o", firm.Path("results.csv")};
    arguments.insert(arguments.end(), options.begin(), options.end());
    TimeIntoEmptyFolder(state, [&] { return RunBatchTool(arguments); });
}

// Files per second: one PDF report per employee.
void BM_PdfEach(benchmark::State& state) {
    RunEachInto(state, {"--pdf-each", FirmOutPath("{Id}.pdf")});
}
BENCHMARK(BM_PdfEach)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// Files per second: one pay file per employee.
void BM_PayFileEach(benchmark::State& state) {
    RunEachInto(state, {"--payfile-each", FirmOutPath("{Id}.PT7")});
}
BENCHMARK(BM_PayFileEach)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// Pages per second beside them: every report as a page of one PDF.
void BM_PdfPages(benchmark::State& state) {
    RunEachInto(state, {"--pdf", FirmOutPath("reports.pdf")});
}
BENCHMARK(BM_PdfPages)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The plain run of the same roster, for the start-up and pay under them.
void BM_PlainRun(benchmark::State& state) { RunEachInto(state, {}); }
BENCHMARK(BM_PlainRun)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
