#pragma once
// A column's name read for the words that say it holds pay: a roster column
// named "Overtime" or "Pay Rate" is meant as an input, and carried through
// unpaid it would pay its people nothing for it.

#include <string_view>

// The input that a column named `name` probably means, or -1 when its name
// holds none of the words of pay. The name is split into words at blanks,
// punctuation, changes from lower to upper case (and from an upper-case run
// to a capitalised word), and between letters and digits; words compare
// without case. The words: overtime, ot, holiday, vacation, sick, pto,
// rate, wage, shift, differential, filing, allowance(s), deduction(s),
// straight, regular, double, doubletime, hours, hrs, bonus, tips, and tax
// together with state, local, percent or pct; and the character '%'.
int LookalikeInput(std::string_view name);
