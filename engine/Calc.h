#pragma once
// The pay calculation: fills the result slots of a value table from its
// input slots.

#include "engine/ValueTable.h"

// Always returns 0.
int Calc(TValueTable& V);
