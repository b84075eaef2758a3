#pragma once
// What the clerk chose for a roster's run in Run › Settings: how its cells
// are read (batch's --comment, --map, --carry, --delimiter, --skip-totals,
// --spreadsheet-numbers, --encoding), the column whose cells name each
// employee once (--key), the date its pages bear, and the carried column
// its totals are grouped by; and from Run › Bank and Books Settings, the
// company's bank settings and the journal's accounts (--ach-config,
// --accounts, --journal-format).

#include <string>

#include "payrun/RunSettings.h"
#include "payrunwindow/runplans/BankAndBooks.h"
#include "report/Report.h"

struct RunChoices {
    RunSettings Run;
    TDate PayDate{};
    // The date was proposed (a week after the last one, or today) and the
    // clerk has not confirmed it yet.
    bool PayDateProposed = false;
    std::string GroupColumn;  // empty: one block of totals for the whole run
    std::string Key;          // empty: an employee may have several rows
    BankAndBooks Money;
};
