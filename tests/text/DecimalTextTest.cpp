/*
 * Checks that whole numbers become plain decimal digits, whatever the locale.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <limits>

#include "text/DecimalText.h"

namespace {

TEST(DecimalTextTest, WholeNumbersOfEverySizeAndSign) {
    EXPECT_EQ(DecimalText(0), "0");
    EXPECT_EQ(DecimalText(1995), "1995");
    EXPECT_EQ(DecimalText(-12), "-12");
    // The smallest int has no positive counterpart in int, so negating it first would overflow.
    EXPECT_EQ(DecimalText(std::numeric_limits<int>::min()), "-2147483648");
}

TEST(DecimalTextTest, NoGroupingInALocaleThatGroups) {
    // Copied before the next setlocale call can overwrite it.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "no German locale";
    EXPECT_EQ(DecimalText(1234567), "1234567");
    std::setlocale(LC_ALL, previous.c_str());
}

}  // namespace
