#pragma once
// The text through which the Pay Calculation questions are prefilled and
// answered: at most 6 characters and the terminator.

constexpr int BufferSize = 7;
extern char Buffer[BufferSize];

// Characters of an input field that reach the value table: the first 7.
constexpr int FieldReadCount = 8;
