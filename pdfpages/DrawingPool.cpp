#include "pdfpages/DrawingPool.h"

#include <system_error>

DrawingPool::DrawingPool(unsigned threads) {
    try {
        for (unsigned i = 0; i < threads; ++i) threads_.emplace_back([this] { Work(); });
    } catch (const std::system_error&) {
        // The threads started draw; the caller draws in any case.
    }
}

DrawingPool::~DrawingPool() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

void DrawingPool::Drain(std::unique_lock<std::mutex>& lock) {
    while (next_ < count_) {
        const std::size_t index = next_++;
        const std::function<void(std::size_t)>& job = *job_;
        lock.unlock();
        job(index);
        lock.lock();
        if (++done_ == count_) finished_.notify_all();
    }
}

void DrawingPool::Work() {
    std::unique_lock<std::mutex> lock(mutex_);
    unsigned long seen = round_;
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || round_ != seen; });
        if (stopping_) return;
        seen = round_;
        Drain(lock);
    }
}

void DrawingPool::Run(std::size_t count, const std::function<void(std::size_t)>& job) {
    std::unique_lock<std::mutex> lock(mutex_);
    job_ = &job;
    count_ = count;
    next_ = 0;
    done_ = 0;
    ++round_;
    wake_.notify_all();
    Drain(lock);
    finished_.wait(lock, [&] { return done_ == count_; });
    job_ = nullptr;
}
