#pragma once
// The decimal text of a whole number, the same in every locale.

#include <string>

// "-12", "0", "1995".
std::string DecimalText(int number);
