#pragma once
// What the clerk chose for a roster's run in Run › Settings: what batch is
// told by --comment, --map and --carry, the date its pages bear, and the
// carried column its totals are grouped by.

#include <string>

#include "payrun/RunSettings.h"
#include "report/Report.h"

struct RunChoices {
    RunSettings Run;
    TDate PayDate{};
    std::string GroupColumn;  // empty: one block of totals for the whole run
};
