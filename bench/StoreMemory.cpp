// The pay run's memory with a roster open: the peak (VmHWM) of this process
// before and after a generated roster of a million rows is loaded into the
// store, and after a sort of it, against the budget of the roster's size and
// 250 bytes a row.
//
//   roster-store-memory [ROWS]     ROWS: default 1000000

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "bench/GeneratedRoster.h"
#include "rosterstore/RosterLoad.h"
#include "rosterstore/RowOrder.h"
#include "tests/fixtures/ScratchDirectory.h"

namespace {
constexpr double BudgetPerRow = 250;

long long PeakBytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::atoll(line.c_str() + 6) * 1024;
    return -1;
}
}  // namespace

int main(int argc, char** argv) {
    const long rows = argc > 1 ? std::atol(argv[1]) : 1000000;
    const ScratchDirectory directory;
    const std::string path = directory / "roster.csv";
    const std::size_t rosterBytes = WriteGeneratedRoster(path, rows);

    const long long before = PeakBytes();
    const std::atomic<bool> cancel(false);
    const RosterLoad load = LoadRoster(path, {}, {}, cancel);
    if (load.Kind != RosterLoad::Loaded) {
        std::fprintf(stderr, "roster-store-memory: %s\n", load.Message.c_str());
        return 1;
    }
    const long long loaded = PeakBytes();
    const RosterTable table(*load.Roster);
    std::size_t netPay = 0;
    while (table.Header(netPay) != "NetPay") ++netPay;
    const std::vector<RowIndex> order = SortedRows(table, netPay, true);
    const long long sorted = PeakBytes();

    const auto count = static_cast<double>(rows);
    const auto roster = static_cast<double>(rosterBytes);
    const auto loadedAbove = static_cast<double>(loaded - before);
    const auto sortedAbove = static_cast<double>(sorted - before);
    const double budget = roster + BudgetPerRow * count;
    std::printf("rows %ld, roster %.1f MB (%.1f bytes a row)\n", rows, roster / 1e6,
                roster / count);
    std::printf("store's own count: %.1f bytes a row\n",
                static_cast<double>(load.Roster->BytesHeld()) / count);
    std::printf("VmHWM above the program's own, loaded: %.1f MB (%.1f bytes a row)\n",
                loadedAbove / 1e6, loadedAbove / count);
    std::printf("VmHWM above the program's own, sorted: %.1f MB (%.1f bytes a row)\n",
                sortedAbove / 1e6, sortedAbove / count);
    std::printf("budget (roster + %.0f bytes a row): %.1f MB, %s\n", BudgetPerRow, budget / 1e6,
                sortedAbove <= budget ? "kept" : "exceeded");
    return order.size() == static_cast<std::size_t>(rows) ? 0 : 1;
}
