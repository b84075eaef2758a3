#pragma once
// The pay calculation: fills the result slots of the value table from its
// input slots.

// Always returns 0.
int Calc();
