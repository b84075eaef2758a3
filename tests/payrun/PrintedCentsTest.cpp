#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/TextRules.h"
#include "engine/ValueTable.h"
#include "payrun/PrintedCents.h"

namespace {

struct TextCase {
    const char* Name;
    const char* Text;
    std::optional<std::int64_t> Cents;
};

class CentsOfText : public testing::TestWithParam<TextCase> {};

TEST_P(CentsOfText, ReadTheReportsForms) {
    EXPECT_EQ(CentsOfPrintedText(GetParam().Text), GetParam().Cents);
}

INSTANTIATE_TEST_SUITE_P(
    PrintedCents, CentsOfText,
    testing::Values(TextCase{"Plain", "518.77", 51877}, TextCase{"Negative", "-12.30", -1230},
                    TextCase{"BelowOne", ".05", 5}, TextCase{"NegativeBelowOne", "-.01", -1},
                    TextCase{"OneDecimal", "1234567.9", 123456790},
                    TextCase{"NoDecimals", "12345678.", 1234567800},
                    TextCase{"Exponent", "1.2345e8", 12345000000},
                    TextCase{"ExponentWithoutPoint", "1e15", 100000000000000000},
                    TextCase{"BeyondSixtyFourBits", "1e100", std::nullopt},
                    TextCase{"NaN", "nan", std::nullopt},
                    TextCase{"Infinity", "-inf", std::nullopt}, TextCase{"Empty", "", std::nullopt},
                    TextCase{"NoExponentDigits", "1e", std::nullopt}),
    [](const testing::TestParamInfo<TextCase>& info) { return info.param.Name; });

std::optional<std::int64_t> CentsByText(double value) {
    return CentsOfPrintedText(ReportValueText(NetPay, value));
}

// The arithmetic must give what the text gives, most of all where they part
// easily: just below and above a cent's edge by about half the eighth
// significant digit (the rounding's reach) and by the bounds the arithmetic
// takes for it, exact edges, ties of that digit,
// powers of ten, and amounts as a pay week has them.
TEST(PrintedCents, AgreeWithTheReportsText) {
    std::vector<double> values = {
        0.0,           -0.0,        0.001,        0.0099999999,
        0.00999999999, 0.099999999, 0.0999999999, 1.2399996,
        1.23999995,    9.9999999,   99.9999999,   518.775654,
        748.6764,      999998.995,  999999.995,   1e6,
        12345678.5,    1e15,        -1e15,        std::numeric_limits<double>::denorm_min()};
    std::mt19937_64 random(17);
    for (int i = 0; i < 200000; ++i) {
        const double cents = static_cast<double>(random() % 100000000);
        const int digits = static_cast<int>(std::floor(std::log10(std::max(cents, 1.0) / 100)));
        const double reach = 0.5 * std::pow(10.0, digits - 7);
        const double edge = cents / 100;
        for (const double value :
             {edge, edge - reach, std::nextafter(edge - reach, 0.0),
              std::nextafter(edge - reach, 1e9), edge - reach * 1.0000001, edge - reach * 0.9999999,
              edge - edge * 5e-8, edge - edge * 5e-9, -(edge - reach)})
            values.push_back(value);
        values.push_back(static_cast<double>(random() % 1000000000000) / 1e6 - 500000);
        values.push_back(std::ldexp(static_cast<double>(random() >> 11), i % 90 - 80));
    }
    for (const double value : values) {
        std::int64_t cents = 0;
        const bool held = PrintedCents(value, cents);
        const std::optional<std::int64_t> expected = CentsByText(value);
        ASSERT_EQ(held, expected.has_value()) << std::hexfloat << value;
        if (held) {
            ASSERT_EQ(cents, *expected)
                << std::hexfloat << value << " printed as " << ReportValueText(NetPay, value);
        }
    }
}

TEST(PrintedCents, RefuseWhatIsNotANumber) {
    std::int64_t cents = 0;
    EXPECT_FALSE(PrintedCents(std::nan(""), cents));
    EXPECT_FALSE(PrintedCents(-std::numeric_limits<double>::infinity(), cents));
    EXPECT_FALSE(PrintedCents(1e300, cents));
}
}  // namespace
