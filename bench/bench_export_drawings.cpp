// The window's exports that draw (Export Pay Stubs, Export One File per
// Employee) beside the command that writes the same files, on the firm's
// 2,000 employees. The window's application is already running when the
// clerk exports; the command starts itself and its drawing helper.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <atomic>
#include <string>
#include <vector>

#include "bench/FirmRoster.h"
#include "payrunwindow/runplans/ExportRun.h"
#include "pdfpages/PdfPages.h"

namespace {

// The drawing needs a Qt application, as the window has one: started once,
// on the offscreen platform.
void StartDrawingApplication() {
    static int argumentCount = 3;
    static char program[] = "quorvel-bench";
    static char platformOption[] = "-platform";
    static char platform[] = "offscreen";
    static char* arguments[] = {program, platformOption, platform, nullptr};
    static const QGuiApplication Application(argumentCount, arguments);
}

// The command's results go to /dev/null, as the window's exports keep none.
void ByCommand(benchmark::State& state, const std::vector<std::string>& options) {
    std::vector<std::string> arguments{TheFirm().Path("roster.csv"), "-o", "/dev/null"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    TimeIntoEmptyFolder(state, [&] { return RunBatchTool(arguments); });
}

void ByWindow(benchmark::State& state, ExportKind kind, const std::string& target,
              const EmployeeFileNames& names) {
    StartDrawingApplication();
    const std::atomic<bool> cancelled{false};
    TimeIntoEmptyFolder(state, [&] {
        // A fresh pages object each time, as each export of the window has.
        PdfPages pages;
        const ExportRequest request{kind, TheFirm().Path("roster.csv"), target, {}, names, &pages};
        const ExportOutcome outcome = RunExport(request, cancelled, {[](long) {}});
        return !outcome.Cancelled && !outcome.Failure;
    });
}

void BM_ExportPayStubsByCommand(benchmark::State& state) {
    ByCommand(state, {"--pdf", FirmOutPath("stubs.pdf")});
}
BENCHMARK(BM_ExportPayStubsByCommand)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_ExportPayStubsByWindow(benchmark::State& state) {
    ByWindow(state, ExportKind::PayStubs, FirmOutPath("stubs.pdf"), {});
}
BENCHMARK(BM_ExportPayStubsByWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_ExportEachEmployeeByCommand(benchmark::State& state) {
    ByCommand(state,
              {"--pdf-each", FirmOutPath("{Id}.pdf"), "--payfile-each", FirmOutPath("{Id}.PT7")});
}
BENCHMARK(BM_ExportEachEmployeeByCommand)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

void BM_ExportEachEmployeeByWindow(benchmark::State& state) {
    ByWindow(state, ExportKind::EmployeeFiles, {},
             {FirmOutPath("{Id}.pdf"), FirmOutPath("{Id}.PT7")});
}
BENCHMARK(BM_ExportEachEmployeeByWindow)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

}  // namespace
