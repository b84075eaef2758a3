#pragma once
// Flushing a file to the disk on a thread of its own while the file is still
// being written, so that the flush that makes it last waits only for what
// came after the flush before it. A virtual disk keeps what it is sent in a
// cache of its host until a flush, which then pays for all of it at once.

#include <sys/types.h>

#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

class BackgroundFlush {
  public:
    // Starts the thread for the open file `fd`, which must stay open until
    // Stop. Where no thread can be started, nothing is flushed ahead.
    explicit BackgroundFlush(int fd);
    // Without Stop, waits only for the flush under way: the file is being
    // dropped.
    ~BackgroundFlush();
    BackgroundFlush(const BackgroundFlush&) = delete;
    BackgroundFlush& operator=(const BackgroundFlush&) = delete;

    // More bytes were written: flush them once the flush under way is done.
    void Written();

    // Waits until the bytes written before the last Written() are flushed,
    // and stops the thread. Returns the failure of the first flush that
    // failed, if any: a failed flush may have lost bytes that a later one
    // would not report.
    std::error_code Stop();

    // The file's length when the last flush began, while every flush so far
    // has succeeded: the bytes before it are on the disk. 0 before the first.
    off_t FlushedUpTo() const;

  private:
    void Run();

    int fd_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool pending_ = false;
    bool stopping_ = false;
    std::error_code error_;
    off_t flushedUpTo_ = 0;
    std::thread thread_;
};
