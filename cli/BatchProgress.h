#pragma once
// A line on a terminal's standard error that counts the rows of a roster
// run, once the run has taken a second, redrawn about four times a second;
// nothing when standard error is not a terminal, or is the very terminal
// the results go to, where the line would stand among them.

#include <string>

class BatchProgress {
  public:
    // `resultsPath` is the file the results go to; nullptr: standard output.
    explicit BatchProgress(const char* resultsPath);

    // After each row paid, `rows` in all so far.
    void Row(long rows);
    // Clears the line, at the end of the run or before a message.
    void Clear();

  private:
    static long Milliseconds();
    static void Say(const std::string& text);

    bool shown_;
    long next_ = 0;          // when the line is drawn again, by Milliseconds
    std::size_t width_ = 0;  // of the line drawn last; 0: none stands
};
