#include "fileio/BackgroundFlush.h"

#include <unistd.h>

#include <cerrno>
#include <system_error>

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

int BackgroundFlush::Stop() {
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
        const int error = ::fdatasync(fd_) == 0 ? 0 : errno;
        lock.lock();
        if (error_ == 0) error_ = error;
    }
}
