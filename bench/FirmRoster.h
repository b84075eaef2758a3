#pragma once
// A week's roster of a firm of 2,000, written once per benchmark run, the
// real command run on it as a user runs it (the tool, its helper's start and
// Qt's, the pay, the drawing, the files and their syncs), and the timing of
// runs that each write into an empty folder.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/fixtures/Files.h"
#include "tests/fixtures/ScratchDirectory.h"

extern char** environ;

constexpr int FirmEmployees = 2000;

// The roster, with the Id that names each employee's files.
class FirmRoster {
  public:
    FirmRoster() {
        std::string text =
            "Name,Id,StraightHours,OvertimeHours,HourlyRate,FilingStatus,Allowances,"
            "StateTaxPercent\n";
        for (int row = 0; row < FirmEmployees; ++row)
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

inline const FirmRoster& TheFirm() {
    static const FirmRoster Shared;
    return Shared;
}

// Runs `quorvel-cli batch` with `arguments`; whether it succeeded.
inline bool RunBatchTool(const std::vector<std::string>& arguments) {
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

// The firm's folder that the runs write into.
inline std::string FirmOutPath(const std::string& name) {
    return TheFirm().Path("out") + "/" + name;
}

// Times `runOnce` (which says whether it succeeded) into an empty folder
// each time: the last run's files are removed untimed.
template <typename Run>
void TimeIntoEmptyFolder(benchmark::State& state, const Run& runOnce) {
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(TheFirm().Path("out"));
        std::filesystem::create_directory(TheFirm().Path("out"));
        state.ResumeTiming();
        if (!runOnce()) {
            state.SkipWithError("the run failed");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * FirmEmployees);
}
