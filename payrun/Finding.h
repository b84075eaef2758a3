#pragma once
// One thing a check found in a roster, or a run met on its way: a problem
// that stops a run, or a warning a payroll clerk wants before paying.

#include <string>

struct Finding {
    long Line = 0;  // 0 when the roster has no line to point at
    bool Warning = false;
    std::string What;  // the words after "FILE:LINE: ", or "FILE:LINE: warning: "
};
