#pragma once
// A line on a terminal's standard error that counts the rows of a roster
// run, once the run has taken a second; nothing when standard error is not a
// terminal.

#include <chrono>
#include <string>

class BatchProgress {
  public:
    BatchProgress();

    // After each row paid, `rows` in all so far.
    void Row(long rows);
    // At the end of the run: the last count, and the line ended.
    void Done(long rows);
    // Ends the line, so that a message after it stands on its own.
    void Break();

  private:
    using Clock = std::chrono::steady_clock;

    static void Say(const std::string& text);

    bool shown_;
    bool written_ = false;
    Clock::time_point start_ = Clock::now();
    Clock::time_point last_ = start_;
};
