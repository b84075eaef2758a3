// The register's memory for each group: the peak (ru_maxrss) of
// quorvel-cli batch --register over a generated roster, once ungrouped and
// once grouped by its Id column, whose every row is a group of its own,
// against the budget of 200 bytes a group. Exits 1 over the budget.
//
//   register-memory [ROWS]     ROWS: default 1000000

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/GeneratedRoster.h"
#include "tests/fixtures/ScratchDirectory.h"

extern char** environ;

namespace {
constexpr double BudgetPerGroup = 200;

// The peak of the run in bytes, or -1 when it did not run to a success.
long long PeakOfRun(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return static_cast<long long>(usage.ru_maxrss) * 1024;
}
}  // namespace

int main(int argc, char** argv) {
    const long rows = argc > 1 ? std::atol(argv[1]) : 1000000;
    const ScratchDirectory directory;
    const std::string roster = directory / "roster.csv";
    WriteGeneratedRoster(roster, rows);
    const std::vector<std::string> run{
        QUORVEL_CLI, "batch", roster, "-o", "/dev/null", "--register", directory / "register.csv"};
    const long long ungrouped = PeakOfRun(run);
    std::vector<std::string> grouped = run;
    grouped.insert(grouped.end(), {"--group-by", "Id"});
    const long long byId = PeakOfRun(grouped);
    if (ungrouped < 0 || byId < 0) {
        std::fprintf(stderr, "register-memory: quorvel-cli batch failed\n");
        return 1;
    }
    const double perGroup = static_cast<double>(byId - ungrouped) / static_cast<double>(rows);
    std::printf("groups %ld: peak %.1f MB ungrouped, %.1f MB grouped (%.1f bytes a group)\n", rows,
                static_cast<double>(ungrouped) / 1e6, static_cast<double>(byId) / 1e6, perGroup);
    std::printf("budget %.0f bytes a group, %s\n", BudgetPerGroup,
                perGroup <= BudgetPerGroup ? "kept" : "exceeded");
    return perGroup <= BudgetPerGroup ? 0 : 1;
}
