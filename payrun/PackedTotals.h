#pragma once
// A group's totals packed into a few dozen bytes, for registers of very
// many groups: a mask of the slots that hold anything, the employees, then
// for each such slot its cents and how far its millionths are from the
// cents' as variable-length integers. The two sums of a slot differ by
// less than a cent a row, so that a slot of a few rows takes a few bytes.
//
//   RegisterTotals ─▶ PackTotals ─▶ bytes ─▶ UnpackTotals ─▶ RegisterTotals

#include <cstddef>

#include "payrun/RegisterTotals.h"

// The most bytes PackTotals writes.
constexpr std::size_t MaxPackedTotals = 3 + 10 + RegisterSlots.size() * 20;

// Writes `totals`, but not its group's name, to `out`; returns the bytes
// written.
std::size_t PackTotals(const RegisterTotals& totals, unsigned char* out);

// Reads the totals PackTotals wrote at `in` into `totals`, but not its
// group's name.
void UnpackTotals(const unsigned char* in, RegisterTotals& totals);
