/*
 * Keeps a single counting line on standard error, rewritten in place with a carriage return. The
 * constructor settles once whether it may be shown and when it is first due; Row redraws it after
 * that time, and Clear blanks it by the width that Row stored.
 */
#include "cli/BatchProgress.h"

#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace {
constexpr long FirstDrawMs = 1000;
constexpr long RedrawMs = 250;

bool ShownBeside(const char* resultsPath) {
    struct stat terminal {};
    if (::isatty(STDERR_FILENO) != 1 || ::fstat(STDERR_FILENO, &terminal) != 0) return false;
    struct stat results {};
    const int found =
        resultsPath ? ::stat(resultsPath, &results) : ::fstat(STDOUT_FILENO, &results);
    // A results file that cannot be examined, such as one not created yet, is not the terminal.
    if (found != 0) return true;
    return !(S_ISCHR(results.st_mode) && results.st_rdev == terminal.st_rdev);
}
}  // namespace

BatchProgress::BatchProgress(const char* resultsPath)
    : shown_(ShownBeside(resultsPath)), next_(shown_ ? Milliseconds() + FirstDrawMs : 0) {}

// The coarse clock is read from memory the kernel shares, in nanoseconds,
// cheap beside a row's microsecond.
long BatchProgress::Milliseconds() {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
    return static_cast<long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

void BatchProgress::Row(long rows) {
    if (!shown_) return;
    const long now = Milliseconds();
    if (now < next_) return;
    next_ = now + RedrawMs;
    const std::string line = "quorvel-cli: " + std::to_string(rows) + " rows paid";
    Say("\r" + line);
    width_ = line.size();
}

void BatchProgress::Clear() {
    if (width_ == 0) return;
    // Blanks of the old width wipe the line, and the second return leaves the cursor at its start.
    Say("\r" + std::string(width_, ' ') + "\r");
    width_ = 0;
}

void BatchProgress::Say(const std::string& text) {
    (void)!::write(STDERR_FILENO, text.data(), text.size());
}
