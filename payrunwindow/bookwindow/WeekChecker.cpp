#include "payrunwindow/bookwindow/WeekChecker.h"

#include <utility>

#include "book/WeekPay.h"

WeekChecker::WeekChecker(Snapshot snapshot, QObject* parent)
    : QObject(parent), snapshot_(std::move(snapshot)), thread_([this] { Run(); }) {
    timer_.setSingleShot(true);
    timer_.setInterval(PauseMilliseconds);
    connect(&timer_, &QTimer::timeout, this, &WeekChecker::CheckNow);
}

WeekChecker::~WeekChecker() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void WeekChecker::Schedule() { timer_.start(); }

void WeekChecker::CheckNow() {
    timer_.stop();
    std::shared_ptr<const WeekContent> week = snapshot_();
    if (!week) return;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        next_ = std::move(week);
        nextGeneration_ = ++asked_;
    }
    wake_.notify_one();
}

void WeekChecker::Run() {
    std::vector<Finding> findings;
    for (;;) {
        std::shared_ptr<const WeekContent> week;
        unsigned long generation = 0;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return stop_ || next_; });
            if (stop_) return;
            week = std::move(next_);
            next_.reset();
            generation = nextGeneration_;
        }
        CheckWeek(*week, findings);
        QMetaObject::invokeMethod(
            this, [this, generation, findings] { Tell(generation, findings); },
            Qt::QueuedConnection);
    }
}

void WeekChecker::Tell(unsigned long generation, const std::vector<Finding>& findings) {
    if (generation != asked_) return;
    told_ = generation;
    emit Checked(findings);
}
