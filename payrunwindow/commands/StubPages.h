#pragma once
// Which employees' stubs Print Stubs prints, a page each, in the table's
// order: every row the table shows (sorted and filtered as shown), a range
// of their pages, or the rows selected. The rows are the store's; only a
// paid row has a stub, and pages count stubs.

#include <vector>

#include "rosterstore/PaidRoster.h"

// The rows of the table, each the store's row: those it shows, in its
// order, and those of them selected, in the same order.
struct ShownEmployees {
    std::vector<RowIndex> Shown;
    std::vector<RowIndex> Selected;
};

struct StubChoice {
    enum Range {
        AllShown,
        Pages,     // From to To, 1-based, of the shown rows' stubs
        Selected,  // the selected rows' stubs
    };
    Range Rows = AllShown;
    int From = 0;
    int To = 0;
};

// The paid rows of `rows`, in their order.
std::vector<RowIndex> PaidOf(const PaidRoster& roster, const std::vector<RowIndex>& rows);

// The rows whose stubs `choice` prints, in the order they print; pages past
// the last stub are none.
std::vector<RowIndex> StubPages(const PaidRoster& roster, const ShownEmployees& rows,
                                const StubChoice& choice);
