#pragma once
// The one setting of a roster's run that mends every fault of a kind, where
// one does: numbers read as a spreadsheet shows them, totals rows left out,
// the text read as Windows-1252, the roster's own separator, the columns
// carried unpaid fed to the inputs their names say. The Problems dock and the window offer it, and
// the window keeps the choices it makes and reads the roster again.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "payrun/Finding.h"
#include "payrun/RunSettings.h"
#include "payrunwindow/runplans/RunChoices.h"

struct RunFix {
    enum Kind { SpreadsheetNumbers, LeaveOutTotals, Windows1252, Separator, FeedInput };
    Kind Kind = SpreadsheetNumbers;
    char Delimiter = 0;                // the separator the roster is read with
    std::vector<ColumnMap> Maps = {};  // the columns fed and the inputs they feed
};

// A change to the choices kept for a roster.
using RunChoicesChange = std::function<void(RunChoices&)>;

// The fix of a fault of `kind` about the column the header names `column`
// (empty for none); none where no one setting mends it. A lookalike column
// is fed with every other of the `header` whose name says an input that no
// column of it, by its name or by the run's `maps`, feeds yet.
std::optional<RunFix> FixOf(FindingKind kind, std::string_view column,
                            const std::vector<std::string>& header = {},
                            const std::vector<ColumnMap>& maps = {});

// The fix as a change to the roster's choices.
RunChoicesChange ChangeOf(const RunFix& fix);
