#include "engine/WholeNumber.h"

#include <cmath>

std::optional<int> WholeNumberPart(double value) {
    // Both bounds are exact doubles; every value strictly between them truncates
    // into int. NaN fails both comparisons.
    constexpr double below = -2147483649.0;
    constexpr double above = 2147483648.0;
    if (!(value > below && value < above)) return std::nullopt;
    return static_cast<int>(std::trunc(value));
}
