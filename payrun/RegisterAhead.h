#pragma once
// The register added up beside the run: each paid row's values and group
// cell are copied into a block, and a thread of its own adds whole blocks to
// a Register, so that a run with a register takes hardly longer than one
// without. Where no thread can be started, each row is added as it comes.

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/ValueTable.h"
#include "payrun/Register.h"
#include "payrun/RowSink.h"

class RegisterAhead final : public RowSink {
  public:
    // With a `groupColumn`, the rows are also added up by their cell of that
    // column, as Register does.
    explicit RegisterAhead(std::optional<std::size_t> groupColumn);
    // Stops the thread; totals not finished are dropped.
    ~RegisterAhead() override;
    RegisterAhead(const RegisterAhead&) = delete;
    RegisterAhead& operator=(const RegisterAhead&) = delete;

    // Hands the row over. Fails, as Register does, once a row handed over
    // before could not be added up.
    std::error_code Paid(long line, const std::vector<std::string_view>& cells,
                         const RosterRow& row) override;

    // Waits until every row handed over is added up and stops the thread.
    // Returns the failure, if any: FailedLine says at which row.
    std::error_code Finish();

    // After Finish: the totals, and the roster line of the row that could
    // not be added up.
    const Register& Totals() const { return totals_; }
    long FailedLine() const { return failedLine_; }

  private:
    static constexpr std::size_t CacheLine = 64;

    struct PendingRow {
        long Line = 0;
        TValueTable Values{};
        std::string Group;  // kept for its room, as group cells are short
    };

    static void AskToWrite(const PendingRow& row);
    void Add(const PendingRow& row);
    void HandOver();
    void Stop();
    void Run();

    // What the thread writes for every row and what the run writes for
    // every row lie on cache lines of their own, so that neither waits for
    // the other's line.
    alignas(CacheLine) Register totals_;
    alignas(CacheLine) std::optional<std::size_t> groupColumn_;
    std::vector<PendingRow> filling_;  // the run's, rows `filled_` first
    std::size_t filled_ = 0;
    alignas(CacheLine)
        std::vector<PendingRow> adding_;  // the thread's while `busy_`, rows `handed_` first
    std::size_t handed_ = 0;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool busy_ = false;
    bool stopping_ = false;
    std::atomic<bool> failed_{false};
    std::error_code error_;
    long failedLine_ = 0;
    std::thread thread_;
};
