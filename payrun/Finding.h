#pragma once
// One thing a check found in a roster, or a run met on its way: a problem
// that stops a run, a warning a payroll clerk wants before paying, or a
// note of a row left out as the settings ask.

#include <string>

struct Finding {
    long Line = 0;  // 0 when the roster has no line to point at
    bool Warning = false;
    std::string What;  // the words after "FILE:LINE: ", "...: warning: " or "...: note: "
    // Neither a problem nor a warning: a row the run leaves out as the
    // settings ask, which fails no check.
    bool Note = false;
};
