#include "payrun/RowAmounts.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <limits>

#include "payfile/LfNumber.h"
#include "payrun/PrintedCents.h"

namespace {
constexpr double Shifter = 0x1p52;

// `Lanes` amounts at a time, as the processor's vector registers take them:
// two in any, four where it has AVX2. No function takes or returns these
// but the one that works on them, so that each is inlined in it.
template <std::size_t Lanes>
struct Vectors {
    typedef double Numbers __attribute__((vector_size(Lanes * sizeof(double))));
    typedef std::int64_t Words __attribute__((vector_size(Lanes * sizeof(double))));
};
constexpr std::size_t MostLanes = 4;

// The summed slots as runs of neighbours in the row, so that each vector is
// loaded straight from the row's values: a run's last vector may reach
// past it, into slots its lanes leave out, but never past the row.
struct Run {
    std::size_t First;  // the value slot
    std::size_t Count;
};
constexpr Run Runs[] = {{StraightHours, 4}, {NonTaxableDollars, 1}, {TaxableDeductions, 16}};

constexpr bool RunsAreTheSummedSlots() {
    std::size_t at = 0;
    for (const Run& run : Runs) {
        if (run.First + (run.Count + MostLanes - 1) / MostLanes * MostLanes > ValueCount)
            return false;
        for (std::size_t i = 0; i < run.Count; ++i, ++at)
            if (at >= RegisterSlots.size() || RegisterSlots[at] != static_cast<int>(run.First + i))
                return false;
    }
    return at == RegisterSlots.size();
}
static_assert(RunsAreTheSummedSlots());

constexpr std::int64_t LaneNumbers[MostLanes] = {0, 1, 2, 3};

// PrintedCentsByArithmetic's and LfMillionths' arithmetic, the same
// operations on `Lanes` amounts at once, lanes from `count` on worked as
// zero: each choice by a mask, and the integer of a whole number below 2^52
// from the bits of its sum with 2^52. Stores both, all ones in `sure` where
// both are settled, and the larger magnitude of the two in `reach` where it
// is larger.
template <std::size_t Lanes>
[[gnu::always_inline]] inline void Settle(const double* amounts, std::size_t count,
                                          std::int64_t* cents, std::int64_t* millionths,
                                          std::int64_t* sure,
                                          typename Vectors<Lanes>::Numbers& reach,
                                          typename Vectors<Lanes>::Words& unsure) {
    using Numbers = typename Vectors<Lanes>::Numbers;
    using Words = typename Vectors<Lanes>::Words;
    Words lane;
    std::memcpy(&lane, LaneNumbers, sizeof lane);
    Numbers value;
    std::memcpy(&value, amounts, sizeof value);
    value = (Numbers)((Words)value & (lane < static_cast<std::int64_t>(count)));
    const Words one = (Words)(Numbers{} + 1);
    const Words shifter = (Words)(Numbers{} + Shifter);
    const Numbers magnitude =
        (Numbers)((Words)value & (Words{} + std::numeric_limits<std::int64_t>::max()));

    const Words centsReach = magnitude < 999999;
    const Numbers held = (Numbers)(centsReach & (Words)magnitude);
    const Numbers scaled = held * 100;
    const Numbers nearestCent = (scaled + Shifter) - Shifter;
    const Numbers below = nearestCent - (Numbers)((nearestCent > scaled) & one);
    const Numbers gap = (below + 1) - scaled;
    const Numbers slack = (scaled + 1) * 0x1p-50;
    const Words down = gap > held * 5e-6 + slack;
    const Words up = gap < held * 5e-7 - slack;
    const Numbers wholeCents = below + (Numbers)(up & one);

    const Words millionthsReach = magnitude < 8e6;
    const Numbers product = (Numbers)(millionthsReach & (Words)magnitude) * 1e6;
    const Numbers nearest = (product + Shifter) - Shifter;
    const Numbers off = product - nearest;

    const Words negative = value < 0;
    const Words signedCents = (((Words)(wholeCents + Shifter) - shifter) ^ negative) - negative;
    const Words signedMillionths = (((Words)(nearest + Shifter) - shifter) ^ negative) - negative;
    const Words settled =
        centsReach & (down | up) & millionthsReach & (off < 0.499) & (off > -0.499);
    std::memcpy(cents, &signedCents, sizeof signedCents);
    std::memcpy(millionths, &signedMillionths, sizeof signedMillionths);
    std::memcpy(sure, &settled, sizeof settled);
    unsure |= ~settled;
    const Numbers larger = wholeCents > nearest ? wholeCents : nearest;
    reach = reach > larger ? reach : larger;
}

std::int64_t Magnitude(std::int64_t amount) { return amount < 0 ? -amount : amount; }

// The amounts the arithmetic leaves, by the text or the bits.
bool SettleTheRest(const TValueTable& values, std::uint32_t unsettled, RowAmounts& amounts) {
    for (; unsettled != 0; unsettled &= unsettled - 1) {
        const auto i = static_cast<std::size_t>(__builtin_ctz(unsettled));
        const double value = values[static_cast<std::size_t>(RegisterSlots[i])];
        if (!PrintedCents(value, amounts.Cents[i]) || !LfMillionths(value, amounts.Millionths[i]))
            return false;
        amounts.Reach = std::max(
            {amounts.Reach, Magnitude(amounts.Cents[i]), Magnitude(amounts.Millionths[i])});
    }
    return true;
}

template <std::size_t Lanes>
[[gnu::always_inline]] inline bool ReadInLanes(const TValueTable& values, RowAmounts& amounts) {
    // Each vector's lanes past its run are stored too, and overwritten by
    // the next run's.
    constexpr std::size_t Room = RegisterSlots.size() + Lanes;
    std::int64_t cents[Room];
    std::int64_t millionths[Room];
    std::int64_t sure[Room];
    typename Vectors<Lanes>::Numbers reach{};
    typename Vectors<Lanes>::Words unsure{};
    std::size_t at = 0;
    for (const Run& run : Runs) {
        for (std::size_t done = 0; done < run.Count; done += Lanes, at += Lanes)
            Settle<Lanes>(values.data() + run.First + done, run.Count - done, cents + at,
                          millionths + at, sure + at, reach, unsure);
        at -= (Lanes - run.Count % Lanes) % Lanes;
    }
    std::memcpy(amounts.Cents.data(), cents, sizeof amounts.Cents);
    std::memcpy(amounts.Millionths.data(), millionths, sizeof amounts.Millionths);
    double largest[Lanes];
    std::memcpy(largest, &reach, sizeof largest);
    amounts.Reach = static_cast<std::int64_t>(*std::max_element(largest, largest + Lanes));
    std::int64_t unsureLanes[Lanes];
    std::memcpy(unsureLanes, &unsure, sizeof unsureLanes);
    if (std::all_of(unsureLanes, unsureLanes + Lanes, [](std::int64_t lane) { return lane == 0; }))
        return true;
    std::uint32_t unsettled = 0;  // a bit for each slot the arithmetic leaves
    for (std::size_t i = 0; i < RegisterSlots.size(); ++i)
        unsettled |= static_cast<std::uint32_t>(sure[i] == 0) << i;
    return SettleTheRest(values, unsettled, amounts);
}

#if defined(__x86_64__)
__attribute__((target("avx2"))) bool ReadFourAtATime(const TValueTable& values,
                                                     RowAmounts& amounts) {
    return ReadInLanes<4>(values, amounts);
}

bool HasAvx2() {
    static const bool Supported = __builtin_cpu_supports("avx2");
    return Supported;
}
#endif
}  // namespace

bool ReadRowAmounts(const TValueTable& values, RowAmounts& amounts) {
#if defined(__x86_64__)
    if (HasAvx2()) return ReadFourAtATime(values, amounts);
#endif
    return ReadRowAmountsInPairs(values, amounts);
}

bool ReadRowAmountsInPairs(const TValueTable& values, RowAmounts& amounts) {
    return ReadInLanes<2>(values, amounts);
}
