#pragma once
// The names --columns gives, in the order given.

#include <string>
#include <string_view>
#include <vector>

#include "payrun/Problem.h"

// Reads `text`, names separated by commas, into `names`: a name holding a
// comma or a double quote stands in double quotes, as a CSV cell does
// ("\"Last, First\",NetPay"). An empty list, an empty name and a name given
// twice are refused, the last since a results file would then name one
// column twice, which no roster may.
Problem ReadColumnList(std::string_view text, std::vector<std::string>& names);
