#include "fileio/BackgroundFlush.h"

#include <unistd.h>

#include <system_error>

#include "fileio/SystemError.h"

BackgroundFlush::BackgroundFlush(int fd) : fd_(fd) {
    try {
        thread_ = std::thread([this] { Run(); });
    } catch (const std::system_error&) {
        // The flush at the end still makes the file last.
    }
}

BackgroundFlush::~BackgroundFlush() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        pending_ = false;
    }
    Stop();
}

void BackgroundFlush::Written() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        pending_ = true;
    }
    wake_.notify_one();
}

std::error_code BackgroundFlush::Stop() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
    return error_;
}

void BackgroundFlush::Run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || pending_; });
        if (!pending_) return;
        pending_ = false;
        lock.unlock();
        const std::error_code error = ::fdatasync(fd_) == 0 ? std::error_code() : LastSystemError();
        lock.lock();
        if (!error_) error_ = error;
    }
}
