/*
 * Times one calculation of the example week and, apart from it, the text conversions: three that
 * turn numbers into text and one that reads text as numbers. The inputs are built before each
 * loop, so only the calls are timed. The text benchmarks run a whole list in each iteration, so
 * their time is per list while their items per second count single values.
 */
#include <benchmark/benchmark.h>

#include <iterator>
#include <string>

#include "engine/Calc.h"
#include "engine/ParseValue.h"
#include "engine/TextRules.h"
#include "engine/ValueTable.h"
#include "tests/fixtures/ExampleWeek.h"

namespace {

void BM_Calc(benchmark::State& state) {
    TValueTable week = ExampleWeek();
    for (auto _ : state) {
        benchmark::DoNotOptimize(Calc(week));
        // Makes the compiler assume memory is read here, so stores made by the calculation are not
        // dropped as unused.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Calc);

// A form's worth of results, from cents to the exponent form.
const double Values[] = {0.0, 0.05,     5,       12.345,     399.5886,  -43.2378,
                         616, 1234.567, 99999.5, 1234567.89, 123456789, 1e20};
constexpr benchmark::IterationCount ValueCountPerRound = std::size(Values);

void BM_FieldText(benchmark::State& state) {
    for (auto _ : state)
        for (double value : Values) benchmark::DoNotOptimize(FieldText(NetPay, value));
    state.SetItemsProcessed(state.iterations() * ValueCountPerRound);
}
BENCHMARK(BM_FieldText);

void BM_ReportValueText(benchmark::State& state) {
    for (auto _ : state)
        for (double value : Values) benchmark::DoNotOptimize(ReportValueText(NetPay, value));
    state.SetItemsProcessed(state.iterations() * ValueCountPerRound);
}
BENCHMARK(BM_ReportValueText);

void BM_DialogText(benchmark::State& state) {
    for (auto _ : state)
        for (double value : Values) benchmark::DoNotOptimize(DialogText(value));
    state.SetItemsProcessed(state.iterations() * ValueCountPerRound);
}
BENCHMARK(BM_DialogText);

void BM_ParseValue(benchmark::State& state) {
    const std::string texts[] = {"00.00", "12.50", " 399.58", "-43.23", "1.23456e8", "7,5", ""};
    for (auto _ : state)
        for (const std::string& text : texts) benchmark::DoNotOptimize(ParseValue(text));
    // Seven texts an iteration: 1,000 iterations count 7,000 items.
    state.SetItemsProcessed(state.iterations() *
                            static_cast<benchmark::IterationCount>(std::size(texts)));
}
BENCHMARK(BM_ParseValue);

}  // namespace
