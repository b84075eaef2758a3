/*
 * Times composing, saving and reading a pay file, and two ways of turning a double into text. The
 * save and open runs each work on their own scratch file and share the values of FilledTable. Both
 * formatters go through FormatValues over the same PayValues, so their times compare directly.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/ValueTable.h"
#include "payfile/LfNumber.h"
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
    // Uses directory_, so it must stay declared after it: members are initialised in order of
    // declaration.
    std::string path_ = directory_ / "week.PT7";
};

TValueTable FilledTable() {
    TValueTable week{};
    // Slot 0 gets -1000 and slot 8 about -12.35; from slot 9 on the values are positive.
    for (int slot = 0; slot < ValueCount; ++slot) week[slot] = slot * 123.456789 - 1000;
    return week;
}

void BM_ComposePayFile(benchmark::State& state) {
    TValueTable week = FilledTable();
    for (auto _ : state) benchmark::DoNotOptimize(ComposePayFile(week));
}
BENCHMARK(BM_ComposePayFile);

// Includes the flush to the disk that makes a save safe.
void BM_SavePayFile(benchmark::State& state) {
    ScratchFile file;
    TValueTable week = FilledTable();
    for (auto _ : state) {
        if (WritePayFile(file.Path(), week)) {
            // SkipWithError does not leave the loop by itself, hence the break.
            state.SkipWithError("the pay file was not saved");
            break;
        }
    }
}
BENCHMARK(BM_SavePayFile)->Unit(benchmark::kMicrosecond);

void BM_OpenPayFile(benchmark::State& state) {
    ScratchFile file;
    TValueTable week = FilledTable();
    // After an error here the loop below runs no iteration.
    if (WritePayFile(file.Path(), week)) state.SkipWithError("the pay file was not saved");
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadPayFile(file.Path(), week));
        benchmark::DoNotOptimize(week[WithholdingWages]);
    }
}
BENCHMARK(BM_OpenPayFile)->Unit(benchmark::kMicrosecond);

// Amounts as a results row holds them: hours, rates, dollars and cents, and
// the long fractions that taxes leave.
class PayValues {
  public:
    PayValues() {
        // Entry 3 is 3 * 0.25 = 0.75; entry 1 is 7919 * 0.0765 + 1 = 606.8035.
        for (int i = 0; i < Count; ++i)
            values_[i] = i % 3 == 0 ? (i % 97) * 0.25 : (i * 7919 % 100000) * 0.0765 + i % 41;
    }
    static constexpr int Count = 1024;
    double operator[](int i) const { return values_[i % Count]; }

  private:
    double values_[Count];
};

template <char* (*Format)(char*, double)>
void FormatValues(benchmark::State& state) {
    const PayValues values;
    char text[LfMaxLength];
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Format(text, values[i++]));
        // Makes the compiler treat text as read, so the writes into it are kept.
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_FormatLfTo(benchmark::State& state) { FormatValues<FormatLfTo>(state); }
BENCHMARK(BM_FormatLfTo);

void BM_FormatLfByToChars(benchmark::State& state) { FormatValues<FormatLfByToChars>(state); }
BENCHMARK(BM_FormatLfByToChars);

}  // namespace
