#pragma once
// The week's check (CheckWeek) on a thread of its own once typing pauses:
// each edit restarts the wait, the thread checks the newest copy of the
// week asked for, and an older check's findings are never told.
//
//   Schedule ─(pause)─▶ snapshot ─▶ thread: CheckWeek ─▶ Checked(findings)

#include <QObject>
#include <QTimer>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "book/WeekContent.h"
#include "payrun/Finding.h"

class WeekChecker : public QObject {
    Q_OBJECT

  public:
    // How long typing pauses before the week is checked.
    static constexpr int PauseMilliseconds = 200;
    using Snapshot = std::function<std::shared_ptr<const WeekContent>()>;

    WeekChecker(Snapshot snapshot, QObject* parent = nullptr);
    ~WeekChecker() override;

    // Checks the week once no edit has come for the pause.
    void Schedule();
    // Checks it now; findings of every check asked before are dropped.
    void CheckNow();
    // Whether a check is asked for and its findings not yet told.
    bool Busy() const { return timer_.isActive() || told_ < asked_; }

  signals:
    void Checked(const std::vector<Finding>& findings);

  private:
    void Run();
    void Tell(unsigned long generation, const std::vector<Finding>& findings);

    Snapshot snapshot_;
    QTimer timer_;
    unsigned long asked_ = 0;  // on the window's thread
    unsigned long told_ = 0;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::shared_ptr<const WeekContent> next_;  // under mutex_
    unsigned long nextGeneration_ = 0;         // under mutex_
    bool stop_ = false;                        // under mutex_
    std::thread thread_;
};
