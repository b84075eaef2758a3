#include <benchmark/benchmark.h>

#include <string>

#include "engine/ValueTable.h"
#include "report/CommentBuffer.h"
#include "report/Report.h"
#include "surface/RecordingSurface.h"

namespace {

struct ExampleReport {
    ExampleReport() {
        for (int slot = 0; slot < ValueCount; ++slot) Week[slot] = 12.5 * slot + 0.37;
        Week[FilingStatus] = 2;
        Week[Allowances] = 3;
        // The longest comment, three lines, with letters of two bytes.
        std::string text;
        while (text.size() < 400) text += "Überstunden genehmigt, ";
        StoreComment(Comment, text);
    }

    TValueTable Week{};
    TTransferBuffer Comment{};
};

// One band of a printout: the whole page composed and drawn once.
void BM_ComposeReport(benchmark::State& state) {
    const ExampleReport report;
    for (auto _ : state) {
        TRecordingDC dc;
        ReportPrint(dc, TDate{5, 9, 1995}, report.Week, report.Comment);
        benchmark::DoNotOptimize(dc.Calls().data());
    }
}
BENCHMARK(BM_ComposeReport);

void BM_CommentLines(benchmark::State& state) {
    const ExampleReport report;
    for (auto _ : state) {
        benchmark::DoNotOptimize(CommentLines(report.Comment.Edit));
    }
}
BENCHMARK(BM_CommentLines);

}  // namespace
