#include "payrun/RegisterAhead.h"

#include <utility>

#include "payrun/RosterRow.h"

namespace {
// Rows a block holds: few hand-overs, and two blocks in a few megabytes.
constexpr std::size_t BlockRows = 4096;
// How far ahead of the row being filled its block is asked for.
constexpr std::size_t RowsAhead = 8;
constexpr std::size_t CacheLineBytes = 64;
}  // namespace

RegisterAhead::RegisterAhead(std::optional<std::size_t> groupColumn)
    : totals_(groupColumn), groupColumn_(groupColumn), filling_(BlockRows), adding_(BlockRows) {
    try {
        thread_ = std::thread([this] { Run(); });
    } catch (const std::system_error&) {
        // Paid adds each row itself.
    }
}

RegisterAhead::~RegisterAhead() { Stop(); }

std::error_code RegisterAhead::Paid(long line, const std::vector<std::string_view>& cells,
                                    const RosterRow& row) {
    if (failed_.load(std::memory_order_relaxed))
        return std::make_error_code(std::errc::value_too_large);
    if (filled_ + RowsAhead < filling_.size()) AskToWrite(filling_[filled_ + RowsAhead]);
    PendingRow& pending = filling_[filled_++];
    pending.Line = line;
    pending.Values = row.Values();
    pending.Group.assign(GroupCell(groupColumn_, cells));
    if (!thread_.joinable()) {
        filled_ = 0;
        Add(pending);
        return error_;
    }
    if (filled_ == filling_.size()) HandOver();
    return {};
}

std::error_code RegisterAhead::Finish() {
    if (thread_.joinable() && filled_ > 0) HandOver();
    Stop();
    return error_;
}

// A block's lines were last read on the register's thread, most often on
// another core: each write to one waits for that core to give it up, unless
// the line is asked for ahead, to be written.
void RegisterAhead::AskToWrite(const PendingRow& row) {
    const char* const bytes = reinterpret_cast<const char*>(&row);
    for (std::size_t at = 0; at < sizeof row; at += CacheLineBytes)
        __builtin_prefetch(bytes + at, 1);
}

// On the thread, or on the run's where there is none.
void RegisterAhead::Add(const PendingRow& row) {
    if (failed_.load(std::memory_order_relaxed)) return;
    if (const std::error_code error = totals_.AddRow(row.Group, row.Values)) {
        error_ = error;
        failedLine_ = row.Line;
        failed_.store(true, std::memory_order_relaxed);
    }
}

void RegisterAhead::HandOver() {
    {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [this] { return !busy_; });
        std::swap(filling_, adding_);
        handed_ = filled_;
        filled_ = 0;
        busy_ = true;
    }
    changed_.notify_all();
}

void RegisterAhead::Stop() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void RegisterAhead::Run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return busy_ || stopping_; });
        if (!busy_) return;
        lock.unlock();
        for (std::size_t i = 0; i < handed_; ++i) Add(adding_[i]);
        lock.lock();
        busy_ = false;
        changed_.notify_all();
    }
}
