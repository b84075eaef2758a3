#include "engine/WholeNumber.h"

#include <cmath>

std::optional<int> WholeNumberPart(double value) {
    // Both bounds are exact doubles; every value strictly between them truncates
    // into int. NaN fails both comparisons.
    constexpr double Below = -2147483649.0;
    constexpr double Above = 2147483648.0;
    if (!(value > Below && value < Above)) return std::nullopt;
    return static_cast<int>(std::trunc(value));
}
