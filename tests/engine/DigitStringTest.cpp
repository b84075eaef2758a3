/*
 * Checks how ConvertDigits turns a double into a fixed count of significant digits, a point
 * position and a sign. The digits read as a fraction after the point, scaled by ten to the point
 * position: "61600000" with 3 is 0.616 * 1000 = 616.
 */
#include <gtest/gtest.h>

#include "engine/DigitString.h"

namespace {

TEST(DigitStringTest, RoundsToSignificantDigits) {
    struct Case {
        const char* Name;
        double Value;
        int Count;
        const char* Digits;
        int Point;
        bool Negative;
    };
    // A carry out of the first digit keeps the digit count and raises the point: 9.999999999
    // becomes "10000000" with 2, not nine digits. Zero has point position 1, as a number with one
    // whole digit has.
    const Case cases[] = {
        {"Zero", 0.0, 8, "00000000", 1, false},
        {"NegativeZeroKeepsSign", -0.0, 8, "00000000", 1, true},
        {"Integer", 616, 8, "61600000", 3, false},
        {"Negative", -12.5, 8, "12500000", 2, true},
        {"RoundsUp", 123456.789, 8, "12345679", 6, false},
        {"CarryRaisesPoint", 9.999999999, 8, "10000000", 2, false},
        {"CarryIntoPointZero", 0.0999999999, 8, "10000000", 0, false},
        {"BetweenTenthAndOne", 0.5, 8, "50000000", 0, false},
        {"BelowTenth", 0.05, 8, "50000000", -1, false},
        {"Tiny", 1.5e-300, 8, "15000000", -299, false},
        {"Huge", 1e20, 8, "10000000", 21, false},
        {"FiveDigits", 399.5886, 5, "39959", 3, false},
        {"FiveDigitCarry", 99999.5, 5, "10000", 6, false},
        {"OneDigit", 7.5, 1, "8", 1, false},
        // Exact binary ties go to the even digit.
        {"TieDownToEven", 0.125, 2, "12", 0, false},
        {"TieUpToEven", 0.375, 2, "38", 0, false},
        {"TieDownToEvenOneDigit", 2.5, 1, "2", 1, false},
        {"TieUpToEvenOneDigit", 3.5, 1, "4", 1, false},
        // 1.005 is stored just below the decimal tie, so it rounds down.
        {"NearTieUsesBinaryValue", 1.005, 3, "100", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const DigitString d = ConvertDigits(c.Value, c.Count);
        EXPECT_EQ(d.Digits, c.Digits);
        EXPECT_EQ(d.PointPosition, c.Point);
        // Checked apart from the digits, as -0.0 and 0.0 differ in nothing else.
        EXPECT_EQ(d.Negative, c.Negative);
    }
}

}  // namespace
