// A row's amounts read four or two at a time are those PrintedCents and
// LfMillionths give one at a time, in every summed slot, whatever its
// neighbours: amounts on a cent's edge, on a millionth's half, past what
// the arithmetic settles, of either sign; slots not summed are never read.
// A row with an amount no total can hold has none.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "payfile/LfNumber.h"
#include "payrun/PrintedCents.h"
#include "payrun/RowAmounts.h"

namespace {
using Reader = bool (*)(const TValueTable&, RowAmounts&);

struct AmountCase {
    const char* Name;
    double Value;
};

class RowAmountsTest : public ::testing::TestWithParam<AmountCase> {};

// Summed slots around the one tried hold varied amounts of both signs;
// the others hold what no register could add up.
TValueTable RowWith(std::size_t tried, double value) {
    TValueTable values;
    values.fill(std::numeric_limits<double>::quiet_NaN());
    for (std::size_t i = 0; i < RegisterSlots.size(); ++i)
        values[static_cast<std::size_t>(RegisterSlots[i])] =
            (i % 2 == 0 ? 1 : -1) * (static_cast<double>(i) * 13.37 + 0.015);
    values[static_cast<std::size_t>(RegisterSlots[tried])] = value;
    return values;
}

TEST_P(RowAmountsTest, AreEachAmountsOwn) {
    for (const Reader read : {ReadRowAmounts, ReadRowAmountsInPairs}) {
        for (const double value : {GetParam().Value, -GetParam().Value}) {
            for (std::size_t tried = 0; tried < RegisterSlots.size(); ++tried) {
                const TValueTable values = RowWith(tried, value);
                RowAmounts amounts{};
                ASSERT_TRUE(read(values, amounts)) << value << " in slot " << tried;
                for (std::size_t i = 0; i < RegisterSlots.size(); ++i) {
                    const double amount = values[static_cast<std::size_t>(RegisterSlots[i])];
                    std::int64_t cents = 0;
                    std::int64_t millionths = 0;
                    ASSERT_TRUE(PrintedCents(amount, cents) && LfMillionths(amount, millionths));
                    EXPECT_EQ(amounts.Cents[i], cents) << amount << " in slot " << tried;
                    EXPECT_EQ(amounts.Millionths[i], millionths) << amount << " in slot " << tried;
                    EXPECT_GE(amounts.Reach, std::max(std::abs(cents), std::abs(millionths)));
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Amounts, RowAmountsTest,
    ::testing::Values(AmountCase{"Zero", 0.0}, AmountCase{"WholeCents", 352.01},
                      AmountCase{"BelowACent", 0.004}, AmountCase{"CutNotRounded", 518.775654},
                      AmountCase{"EightDigitsRoundUpToTheCent", 99.9999999},
                      AmountCase{"SixDecimalsRoundUpTheCutDoesNot", 1.2399996},
                      AmountCase{"OnAMillionthsHalf", 67.8843825},
                      AmountCase{"ATaxOfFiveDecimals", 26.88975},
                      AmountCase{"LeftToTheText", 2354.09994},
                      AmountCase{"FromAMillionOn", 1234567.891},
                      AmountCase{"PastTheMillionthsArithmetic", 9000000.1234565},
                      AmountCase{"ManyMillions", 5e12}, AmountCase{"Tiny", 1e-300}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(RowAmounts, NoneForAnAmountNoTotalHolds) {
    for (const Reader read : {ReadRowAmounts, ReadRowAmountsInPairs}) {
        for (const double value : {std::numeric_limits<double>::quiet_NaN(),
                                   std::numeric_limits<double>::infinity(), -1e13, 1e300}) {
            for (const std::size_t tried : {std::size_t{0}, std::size_t{4}, std::size_t{20}}) {
                RowAmounts amounts{};
                EXPECT_FALSE(read(RowWith(tried, value), amounts)) << value << " in slot " << tried;
            }
        }
    }
}
}  // namespace
