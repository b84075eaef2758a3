#include "payrun/WayOut.h"

std::string_view CommandWayOut(FindingKind kind) {
    switch (kind) {
        case FindingKind::SpreadsheetNumber:
            return "; give --spreadsheet-numbers to read numbers as a spreadsheet shows them";
        case FindingKind::TotalsRow:
            return "; a roster holds one row per employee: remove the row, give --skip-totals to "
                   "leave such rows out, or --no-totals-check if it is an employee";
        case FindingKind::LookalikeColumn:
            return "; give --map ";
        case FindingKind::Separator:
            return "; give --delimiter ";
        case FindingKind::NotUtf8:
            return "; save the roster as CSV UTF-8, or give --encoding windows-1252";
        default:
            return {};
    }
}

std::string_view FaultOf(FindingKind kind, std::string_view words) {
    const std::string_view wayOut = CommandWayOut(kind);
    if (wayOut.empty()) return words;
    return words.substr(0, words.find(wayOut));
}
