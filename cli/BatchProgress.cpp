#include "cli/BatchProgress.h"

#include <unistd.h>

BatchProgress::BatchProgress() : shown_(::isatty(STDERR_FILENO) == 1) {}

void BatchProgress::Row(long rows) {
    // The clock is read only now and then: a row takes about a microsecond.
    if (!shown_ || rows % 4096 != 0) return;
    const auto now = Clock::now();
    if (now - start_ < std::chrono::seconds(1) || now - last_ < std::chrono::milliseconds(200))
        return;
    last_ = now;
    Say("\rquorvel-cli: " + std::to_string(rows) + " rows paid");
    written_ = true;
}

void BatchProgress::Done(long rows) {
    if (written_) Say("\rquorvel-cli: " + std::to_string(rows) + " rows paid\n");
    written_ = false;
}

void BatchProgress::Break() {
    if (written_) Say("\n");
    written_ = false;
}

void BatchProgress::Say(const std::string& text) {
    (void)!::write(STDERR_FILENO, text.data(), text.size());
}
