#pragma once
// The command's way out of a fault that one of its options mends: the
// words after the fault that name the option, one lead-in per kind, so that
// a front end with words of its own can put them in their place.

#include <string_view>

#include "payrun/Finding.h"

// How the command's way out of a fault of `kind` starts: whole for a
// spreadsheet number and a totals row, its first words where the way out
// names the roster's own columns or characters. Empty for a kind whose
// words name no option.
std::string_view CommandWayOut(FindingKind kind);

// The fault alone of a finding of `kind` told in the command's `words`.
std::string_view FaultOf(FindingKind kind, std::string_view words);
