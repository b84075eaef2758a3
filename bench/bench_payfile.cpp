#include <benchmark/benchmark.h>

#include <string>

#include "engine/ValueTable.h"
#include "file/PayFile.h"
#include "payfile/PayFileFormat.h"
#include "tests/fixtures/ScratchDirectory.h"

namespace {

// A pay file in a scratch directory.
class ScratchFile {
  public:
    char* Path() { return path_.data(); }

  private:
    ScratchDirectory directory_;
    std::string path_ = directory_ / "week.PT7";
};

void FillTable() {
    for (int slot = 0; slot < ValueCount; ++slot) V[slot] = slot * 123.456789 - 1000;
}

void BM_ComposePayFile(benchmark::State& state) {
    FillTable();
    for (auto _ : state) benchmark::DoNotOptimize(ComposePayFile(V));
}
BENCHMARK(BM_ComposePayFile);

// Includes the flush to the disk that makes a save safe.
void BM_SavePayFile(benchmark::State& state) {
    ScratchFile file;
    FillTable();
    for (auto _ : state) File(1, file.Path());
}
BENCHMARK(BM_SavePayFile)->Unit(benchmark::kMicrosecond);

void BM_OpenPayFile(benchmark::State& state) {
    ScratchFile file;
    FillTable();
    File(1, file.Path());
    for (auto _ : state) {
        File(0, file.Path());
        benchmark::DoNotOptimize(V[WithholdingWages]);
    }
}
BENCHMARK(BM_OpenPayFile)->Unit(benchmark::kMicrosecond);

}  // namespace
