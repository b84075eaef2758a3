#pragma once
// A window's heartbeat for the benchmarks that drive one: a timer that
// beats every few milliseconds on the UI thread, and the longest gap
// between two beats, which is how long the window did not answer.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <algorithm>
#include <cstdio>

class Heartbeat {
  public:
    static constexpr int BeatMs = 10;

    Heartbeat() {
        QObject::connect(&timer_, &QTimer::timeout, [this] { Beat(); });
        timer_.start(BeatMs);
        Reset();
    }
    void Reset() {
        worst_ = 0;
        since_.start();
    }
    // Counts the gap up to now too, for work that ends between two beats.
    qint64 WorstMs() {
        Beat();
        return worst_;
    }

  private:
    void Beat() { worst_ = std::max(worst_, since_.restart()); }
    QTimer timer_;
    QElapsedTimer since_;
    qint64 worst_ = 0;
};

// One line of a benchmark's figures: what was timed, how long it took and
// the worst gap meanwhile.
inline void ReportBeats(const char* what, qint64 ms, qint64 worstGap) {
    std::printf("%-38s %7lld ms   worst heartbeat gap %5lld ms\n", what, static_cast<long long>(ms),
                static_cast<long long>(worstGap));
}
