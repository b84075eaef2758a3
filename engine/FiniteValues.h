#pragma once
// Whether a value table holds only numbers a pay file, a form or a report
// can show: finite inputs can still multiply past a double's range.

#include "engine/ValueTable.h"

// The slot of the first value that is not finite, or -1: the pay that
// overflowed comes before the taxes it made NaN.
int FirstNotFinite(const TValueTable& values);
