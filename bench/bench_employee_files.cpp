#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/fixtures/Files.h"
#include "tests/fixtures/ScratchDirectory.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int Employees = 2000;

// A week's roster of a firm, with the Id that names each employee's files.
class FirmRoster {
  public:
    FirmRoster() {
        std::string text =
            "Name,Id,StraightHours,OvertimeHours,HourlyRate,FilingStatus,Allowances,"
            "StateTaxPercent\n";
        for (int row = 0; row < Employees; ++row)
            text += "Employee " + std::to_string(row) + "," + std::to_string(100000 + row) + "," +
                    std::to_string(30 + row % 11) + "," + std::to_string(row % 6) + "," +
                    std::to_string(12 + row % 23) + ".25," + std::to_string(1 + row % 2) + "," +
                    std::to_string(row % 4) + ",5.75\n";
        WriteBytes(Path("roster.csv"), text);
    }

    std::string Path(const std::string& name) const { return directory_ / name; }

  private:
    ScratchDirectory directory_;
};

const FirmRoster& TheFirm() {
    static const FirmRoster Shared;
    return Shared;
}

// The real command, as a user runs it: the tool, its helper's start and
// Qt's, the pay, the drawing, the files and their syncs.
bool RunTool(const std::vector<std::string>& arguments) {
    std::vector<std::string> command{QUORVEL_CLI, "batch"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    argv.reserve(command.size() + 1);
    for (std::string& word : command) argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    if (::posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Every run writes into an empty folder: the last run's files are removed
// untimed.
void RunEachInto(benchmark::State& state, const std::vector<std::string>& options) {
    const FirmRoster& firm = TheFirm();
    std::vector<std::string> arguments{firm.Path("roster.csv"), "-o", firm.Path("results.csv")};
    arguments.insert(arguments.end(), options.begin(), options.end());
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(firm.Path("out"));
        fs::create_directory(firm.Path("out"));
        state.ResumeTiming();
        if (!RunTool(arguments)) {
            state.SkipWithError("the run failed");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * Employees);
}

// Files per second: one PDF report per employee.
void BM_PdfEach(benchmark::State& state) {
    RunEachInto(state, {"--pdf-each", TheFirm().Path("out") + "/{Id}.pdf"});
}
BENCHMARK(BM_PdfEach)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// Files per second: one pay file per employee.
void BM_PayFileEach(benchmark::State& state) {
    RunEachInto(state, {"--payfile-each", TheFirm().Path("out") + "/{Id}.PT7"});
}
BENCHMARK(BM_PayFileEach)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// Pages per second beside them: every report as a page of one PDF.
void BM_PdfPages(benchmark::State& state) {
    RunEachInto(state, {"--pdf", TheFirm().Path("out") + "/reports.pdf"});
}
BENCHMARK(BM_PdfPages)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The plain run of the same roster, for the start-up and pay under them.
void BM_PlainRun(benchmark::State& state) { RunEachInto(state, {}); }
BENCHMARK(BM_PlainRun)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
