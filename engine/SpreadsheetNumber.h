#pragma once
// Numbers as a spreadsheet shows them when it saves a cell's content as
// shown: a dollar sign, commas between groups of thousands, parentheses
// around a negative amount, a percent sign. What is left once they are
// taken off is read by the strict parse rule, ReadNumber, so that
// "$1,234.50" gives exactly the value "1234.50" gives.

#include <string_view>

// The one unit's mark a cell may carry.
enum class NumberUnit {
    None,     // hours and counts: neither '$' nor '%'
    Dollars,  // an amount of money: "$24.03"
    Percent,  // a percentage, "3.07%" being 3.07
};

// Reads `text` into `value` when, blanks around it aside, it is a number
// as a spreadsheet shows one:
// - negative when in parentheses, "(12.50)", or with a sign just before
//   the dollar sign, "-$12.50"; no second sign inside either;
// - with Dollars, '$' before the number ("$-12.50" is signed as "-12.50"),
//   with Percent, '%' after it; blanks may stand inside the parentheses,
//   after the '$' and before the '%';
// - commas only in the number's whole part, between groups of three
//   digits after a first group of one to three that does not start with 0
//   ("0,500" is a decimal comma, not five hundred).
// Every text ReadNumber reads is read as it reads it. Returns false,
// leaving `value` alone, for any other text.
bool ReadSpreadsheetNumber(std::string_view text, NumberUnit unit, double& value);
