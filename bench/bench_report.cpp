#include <benchmark/benchmark.h>

#include <string>

#include "engine/ValueTable.h"
#include "report/CommentBuffer.h"
#include "report/Report.h"
#include "surface/RecordingSurface.h"

namespace {

void LoadExampleReport() {
    for (int slot = 0; slot < ValueCount; ++slot) V[slot] = 12.5 * slot + 0.37;
    V[FilingStatus] = 2;
    V[Allowances] = 3;
    // The longest comment, three lines, with letters of two bytes.
    std::string comment;
    while (comment.size() < 400) comment += "Überstunden genehmigt, ";
    StoreComment(TCommentTransferBuffer, comment);
}

// One band of a printout: the whole page composed and drawn once.
void BM_ComposeReport(benchmark::State& state) {
    LoadExampleReport();
    for (auto _ : state) {
        TRecordingDC dc;
        ReportPrint(dc, TDate{5, 9, 1995});
        benchmark::DoNotOptimize(dc.Calls().data());
    }
    StoreComment(TCommentTransferBuffer, "");
}
BENCHMARK(BM_ComposeReport);

void BM_CommentLines(benchmark::State& state) {
    LoadExampleReport();
    for (auto _ : state) {
        benchmark::DoNotOptimize(CommentLines(TCommentTransferBuffer.Edit));
    }
    StoreComment(TCommentTransferBuffer, "");
}
BENCHMARK(BM_CommentLines);

}  // namespace
