#include <benchmark/benchmark.h>

#include <string>

#include "engine/ValueTable.h"
#include "payfile/PayFileFormat.h"
#include "payfile/PayFileReader.h"
#include "payfile/PayFileWriter.h"
#include "tests/fixtures/ScratchDirectory.h"

namespace {

// A pay file in a scratch directory.
class ScratchFile {
  public:
    const char* Path() const { return path_.c_str(); }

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
    for (auto _ : state) {
        if (WritePayFile(file.Path(), V) != 0) {
            state.SkipWithError("the pay file was not saved");
            break;
        }
    }
}
BENCHMARK(BM_SavePayFile)->Unit(benchmark::kMicrosecond);

void BM_OpenPayFile(benchmark::State& state) {
    ScratchFile file;
    FillTable();
    if (WritePayFile(file.Path(), V) != 0) state.SkipWithError("the pay file was not saved");
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadPayFile(file.Path(), V));
        benchmark::DoNotOptimize(V[WithholdingWages]);
    }
}
BENCHMARK(BM_OpenPayFile)->Unit(benchmark::kMicrosecond);

}  // namespace
