#include "fileio/BackgroundFlush.h"

#include <sys/stat.h>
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

off_t BackgroundFlush::FlushedUpTo() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return flushedUpTo_;
}

void BackgroundFlush::Run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || pending_; });
        if (!pending_) return;
        pending_ = false;
        lock.unlock();
        // Bytes written after the length is taken may be flushed too, but
        // only those before it are sure to be.
        struct stat status;
        const bool sized = ::fstat(fd_, &status) == 0;
        const std::error_code error = ::fdatasync(fd_) == 0 ? std::error_code() : LastSystemError();
        lock.lock();
        if (!error_) error_ = error;
        if (!error_ && sized) flushedUpTo_ = status.st_size;
    }
}
