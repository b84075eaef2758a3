#pragma once
// A row's amounts as a register adds them up: for each summed slot, the
// printed cents and the exact millionths, worked out in one pass over the
// row without a branch on any amount; the few the arithmetic leaves to the
// text or the bits are settled after.
//
//   TValueTable ─▶ ReadRowAmounts ─▶ RowAmounts ─▶ the register's totals

#include <array>
#include <cstdint>

#include "engine/ValueTable.h"
#include "payrun/RegisterTotals.h"

struct RowAmounts {
    // By the index of the slot in RegisterSlots, as RegisterTotals has them.
    std::array<std::int64_t, RegisterSlots.size()> Cents;
    std::array<std::int64_t, RegisterSlots.size()> Millionths;
    // The largest magnitude among all of them.
    std::int64_t Reach;
};

// The amounts of `values`' summed slots, as PrintedCents and LfMillionths
// have them; false when one of them has none (not a number, or beyond what
// 64 bits hold). Four amounts at a time where the processor has AVX2.
bool ReadRowAmounts(const TValueTable& values, RowAmounts& amounts);
// The same two at a time, as every processor takes them: ReadRowAmounts'
// way without AVX2.
bool ReadRowAmountsInPairs(const TValueTable& values, RowAmounts& amounts);
