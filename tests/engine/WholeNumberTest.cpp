/*
 * Checks that WholeNumberPart cuts a double toward zero and returns no value when the result does
 * not fit an int. Such a conversion is undefined in C++, so the range must be tested before the
 * cast.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/WholeNumber.h"

namespace {

TEST(WholeNumberTest, TruncatesTowardZeroWithinIntRange) {
    struct Case {
        const char* Name;
        double Value;
        std::optional<int> Expected;
    };
    constexpr double Inf = std::numeric_limits<double>::infinity();
    // The limit applies to the cut value: 2147483647.75 still gives 2147483647, while 2147483648.0
    // gives nothing. NaN and the infinities give nothing either, which the optional keeps apart
    // from a real 0.
    const Case cases[] = {
        {"Zero", 0.0, 0},
        {"NegativeZero", -0.0, 0},
        {"Fraction", 2.9, 2},
        {"NegativeFraction", -2.9, -2},
        {"BelowOne", 0.999, 0},
        {"LargestInt", 2147483647.0, 2147483647},
        {"JustBelowIntLimit", 2147483647.75, 2147483647},
        {"SmallestInt", -2147483648.0, std::numeric_limits<int>::min()},
        {"JustAboveIntFloor", -2147483648.75, std::numeric_limits<int>::min()},
        {"AtIntLimit", 2147483648.0, std::nullopt},
        {"BelowIntFloor", -2147483649.0, std::nullopt},
        {"Huge", 1e300, std::nullopt},
        {"NegativeHuge", -1e300, std::nullopt},
        {"Infinity", Inf, std::nullopt},
        {"NegativeInfinity", -Inf, std::nullopt},
        {"NaN", std::numeric_limits<double>::quiet_NaN(), std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(WholeNumberPart(c.Value), c.Expected) << c.Name;
}

}  // namespace
