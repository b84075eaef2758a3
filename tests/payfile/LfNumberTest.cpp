#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "payfile/LfNumber.h"

namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();

struct FormatCase {
    const char* Name;
    double Value;
    const char* Text;
};

class FormatLfTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatLfTest, PrintsLikePercentF) { EXPECT_EQ(FormatLf(GetParam().Value), GetParam().Text); }

INSTANTIATE_TEST_SUITE_P(
    Values, FormatLfTest,
    testing::Values(FormatCase{"Whole", 40, "40.000000"}, FormatCase{"Half", 12.5, "12.500000"},
                    FormatCase{"BelowOne", 0.0765, "0.076500"},
                    FormatCase{"FourDecimals", 1234.5678, "1234.567800"},
                    FormatCase{"TwoThirdsRoundUp", 2.0 / 3, "0.666667"},
                    FormatCase{"Negative", -2.5, "-2.500000"},
                    FormatCase{"TooSmallToShow", 0.0000004, "0.000000"},
                    FormatCase{"NegativeZero", -0.0, "-0.000000"},
                    FormatCase{"TinyNegative", -0.0000001, "-0.000000"},
                    FormatCase{"Infinity", Inf, "inf"}, FormatCase{"MinusInfinity", -Inf, "-inf"},
                    FormatCase{"NaN", std::nan(""), "nan"},
                    FormatCase{"MinusNaN", -std::nan(""), "-nan"}),
    [](const testing::TestParamInfo<FormatCase>& info) { return info.param.Name; });

// The C library's own "%f" in the "C" locale is the reference for rounding,
// including ties and values too long for any fixed buffer guess.
TEST(FormatLf, AgreesWithTheCLibraryAcrossMagnitudes) {
    ASSERT_NE(std::setlocale(LC_ALL, "C"), nullptr);
    std::mt19937_64 random(95);
    std::vector<double> values = {std::numeric_limits<double>::max(),
                                  -std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::denorm_min(),
                                  0.0000005,
                                  0.0000015,
                                  2.5e-7,
                                  1e22,
                                  123456.0000005};
    for (int i = 0; i < 2000; ++i) {
        std::uint64_t bits = random();
        double value;
        std::memcpy(&value, &bits, sizeof value);
        if (std::isfinite(value)) values.push_back(value);
        values.push_back(std::ldexp(static_cast<double>(random() % 100000000), i % 40 - 30));
    }
    for (double value : values) {
        char reference[400];
        std::snprintf(reference, sizeof reference, "%f", value);
        ASSERT_EQ(FormatLf(value), reference) << "bits of " << std::hexfloat << value;
    }
}

// The fast path's own edges: exact ties at the seventh decimal (odd
// multiples of 1/128), a carry into the whole part, the ends of its range,
// subnormals, and amounts as a pay week holds them.
TEST(FormatLf, FastPathAgreesWithToChars) {
    std::vector<double> values = {0.0078125,
                                  0.0234375,
                                  1.0 / 128 + 1024,
                                  -3.0 / 128,
                                  0.9999995,
                                  999999.9999995,
                                  0.99999949999999,
                                  9007199254740991.0,
                                  9007199254740992.0,
                                  9007199254740994.0,
                                  4503599627370495.5,
                                  std::ldexp(1.0, -22),
                                  std::ldexp(1.0, -21),
                                  std::ldexp(3.0, -23),
                                  5e-324,
                                  -2.2250738585072014e-308};
    std::mt19937_64 random(1995);
    for (int i = 0; i < 100000; ++i) {
        values.push_back(static_cast<double>(random() % 10000000) / 100);
        values.push_back(static_cast<double>(random() % 1000000000000) / 1e6 - 500000);
        values.push_back(std::ldexp(static_cast<double>(random() >> 11), i % 130 - 127));
        values.push_back((2.0 * static_cast<double>(random() % (1 << 30)) + 1) / 128);
    }
    for (double value : values) {
        char reference[LfMaxLength];
        const std::string expected(reference, FormatLfByToChars(reference, value));
        ASSERT_EQ(FormatLf(value), expected) << "bits of " << std::hexfloat << value;
    }
}

constexpr size_t WholeText = SIZE_MAX;

struct ScanCase {
    const char* Name;
    const char* Text;
    double Value;
    size_t Consumed;
};

class ScanLfTest : public testing::TestWithParam<ScanCase> {};

TEST_P(ScanLfTest, TakesTheNumberTheCScannerTakes) {
    const ScanCase& c = GetParam();
    double value = -77;
    const size_t length = std::strlen(c.Text);
    const char* end = ScanLf(c.Text, c.Text + length, value);
    EXPECT_EQ(static_cast<size_t>(end - c.Text), c.Consumed == WholeText ? length : c.Consumed);
    if (std::isnan(c.Value)) {
        EXPECT_TRUE(std::isnan(value));
        EXPECT_EQ(std::signbit(value), std::signbit(c.Value));
    } else {
        EXPECT_EQ(value, c.Value);
        EXPECT_EQ(std::signbit(value), std::signbit(c.Value));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, ScanLfTest,
    testing::Values(
        ScanCase{"Fixed", "40.000000", 40, 9}, ScanCase{"Negative", "-2.500000", -2.5, 9},
        ScanCase{"PlusSign", "+3", 3, 2}, ScanCase{"NegativeZero", "-0.0", -0.0, 4},
        ScanCase{"Exponent", "1.5E-2", 0.015, 6}, ScanCase{"NoIntegerDigits", ".5", 0.5, 2},
        ScanCase{"NoDecimals", "5.", 5, 2}, ScanCase{"Infinity", "inf", Inf, 3},
        ScanCase{"InfinitySpelledOut", "-Infinity", -Inf, 9},
        ScanCase{"NaNUpperCase", "NAN", std::nan(""), 3},
        ScanCase{"NaNWithChars", "nan(abc_1)", std::nan(""), 10},
        ScanCase{"MinusNaN", "-nan", -std::nan(""), 4}, ScanCase{"HexFloat", "0x1.8p3", 12, 7},
        ScanCase{"HexUpperCase", "-0X10", -16, 5}, ScanCase{"HexPointFirst", "0x.8", 0.5, 4},
        ScanCase{"PrefixWithoutHexDigits", "0xg", 0, 1}, ScanCase{"PrefixBeforeInf", "0xinf", 0, 1},
        ScanCase{"DanglingExponent", "1e", 1, 1}, ScanCase{"DanglingExponentSign", "1e+", 1, 1},
        ScanCase{"StopsAtSecondSign", "1.5-2", 1.5, 3}, ScanCase{"StopsAtComma", "1,5", 1, 1},
        ScanCase{"Overflow", "1e400", Inf, 5}, ScanCase{"NegativeOverflow", "-1e400", -Inf, 6},
        ScanCase{"OverflowWithoutExponent",
                 "1000000000000000000000000000000000000000000000000000000000000000000000000000000"
                 "0000000000000000000000000000000000000000000000000000000000000000000000000000000"
                 "0000000000000000000000000000000000000000000000000000000000000000000000000000000"
                 "0000000000000000000000000000000000000000000000000000000000000000000000000000000"
                 "0",
                 Inf, WholeText},
        ScanCase{"HugeExponentDigits", "1e99999999999999999999999", Inf, 25},
        ScanCase{"Underflow", "1e-400", 0, 6}, ScanCase{"NegativeUnderflow", "-1e-400", -0.0, 7},
        ScanCase{"UnderflowDespiteBigMantissa", "123456789e-9999", 0, 15},
        ScanCase{"Subnormal", "4e-324", std::numeric_limits<double>::denorm_min(), 6},
        ScanCase{"HexOverflow", "0x1p99999", Inf, 9}, ScanCase{"HexUnderflow", "0x1p-99999", 0, 10},
        ScanCase{"HexOverflowByDigits",
                 "0xffffffffffffffffffffffffffffffffffffffffffffffffffff"
                 "ffffffffffffffffffffffffffffffffffffffffffffffffffffff"
                 "ffffffffffffffffffffffffffffffffffffffffffffffffffffff"
                 "ffffffffffffffffffffffffffffffffffffffffffffffffffffff"
                 "ffffffffffffffffffffffffffffffffffffffffffffffffffffff"
                 "ffffffffffffffffffffffffffffffffffffffffffffffffffffff",
                 Inf, WholeText}),
    [](const testing::TestParamInfo<ScanCase>& info) { return info.param.Name; });

TEST(ScanLf, FindsNoNumberAndLeavesTheValueAlone) {
    for (const char* text : {"", "-", "+", ".", "-.", "e5", "x", "-+1", "in", "na", "p3", "(1)"}) {
        double value = -77;
        const char* end = ScanLf(text, text + std::strlen(text), value);
        EXPECT_EQ(end, text) << '"' << text << '"';
        EXPECT_EQ(value, -77) << '"' << text << '"';
    }
}

TEST(ScanLf, StopsAtTheEndOfTheGivenRange) {
    const char text[] = "12345";
    double value = 0;
    EXPECT_EQ(ScanLf(text, text + 3, value), text + 3);
    EXPECT_EQ(value, 123);
}

}  // namespace
