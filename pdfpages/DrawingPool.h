#pragma once
// A few threads that draw documents side by side for as long as the pool
// lives, so that each keeps its fonts ready (Qt caches them per thread) from
// one batch of documents to the next.

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class DrawingPool {
  public:
    // `threads` drawing threads besides the caller's; none where no thread
    // can be started.
    explicit DrawingPool(unsigned threads);
    ~DrawingPool();
    DrawingPool(const DrawingPool&) = delete;
    DrawingPool& operator=(const DrawingPool&) = delete;

    // Runs `job` for every index below `count`, on the pool's threads and
    // the caller's, and returns once every one has returned.
    void Run(std::size_t count, const std::function<void(std::size_t)>& job);

  private:
    void Work();
    // Takes indexes of the current round until none is left.
    void Drain(std::unique_lock<std::mutex>& lock);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable finished_;
    const std::function<void(std::size_t)>* job_ = nullptr;
    std::size_t count_ = 0;
    std::size_t next_ = 0;
    std::size_t done_ = 0;
    unsigned long round_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};
