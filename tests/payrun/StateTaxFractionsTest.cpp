// The state tax rates that look like percents written as fractions, found
// once the whole column is known: its edges, the median of an even count,
// and the rates the rule leaves alone.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ValueTable.h"
#include "payrun/StateTaxFractions.h"

namespace {
struct FractionCase {
    const char* Name;
    std::vector<double> Rates;          // StateTaxPercent of rows at lines 1, 2, ...
    std::vector<std::string> Warnings;  // "LINE: WHAT"
    double LocalTaxPercent = 0;         // of every row
};

class StateTaxFractionRule : public ::testing::TestWithParam<FractionCase> {};

TEST_P(StateTaxFractionRule, WarnsOfTheRowsThatLookLikeFractions) {
    StateTaxFractions rule;
    long line = 0;
    for (const double rate : GetParam().Rates) {
        TValueTable values{};
        values[StateTaxPercent] = rate;
        values[LocalTaxPercent] = GetParam().LocalTaxPercent;
        rule.Add(++line, values);
    }
    std::vector<std::string> shown;
    for (const Finding& warning : rule.Warnings()) {
        EXPECT_TRUE(warning.Warning);
        shown.push_back(std::to_string(warning.Line) + ": " + warning.What);
    }
    EXPECT_EQ(shown, GetParam().Warnings);
}

INSTANTIATE_TEST_SUITE_P(
    Rosters, StateTaxFractionRule,
    ::testing::Values(
        FractionCase{"PercentsAsPercents", {3.07, 5, 0}, {}},
        FractionCase{"EveryRateBelowOneZerosAside",
                     {0.0307, 0, 0.05},
                     {"1: the StateTaxPercent is .03, below 1 as every one of the roster is: "
                      "3.07 % written as a fraction?",
                      "3: the StateTaxPercent is .05, below 1 as every one of the roster is: "
                      "5.00 % written as a fraction?"}},
        // The median of four is halfway between the middle two, 2.65.
        FractionCase{"BelowATenthOfAnEvenMedian",
                     {5, 0.3, 5, 0.2},
                     {"4: the StateTaxPercent is .20, below a tenth of the roster's median of "
                      "2.65: 20.00 % written as a fraction?"}},
        FractionCase{"ATenthOfTheMedianIsNotBelowIt", {5, 5, 0.5}, {}},
        FractionCase{"ARateOfOneIsNoFraction", {1, 1, 0}, {}},
        FractionCase{"NegativeRatesAreNoFractions",
                     {-0.5, 0.04},
                     {"2: the StateTaxPercent is .04, below 1 as every one of the roster is: "
                      "4.00 % written as a fraction?"}},
        FractionCase{"LocalTaxPercentIsLeftAlone", {0, 0}, {}, 0.5},
        FractionCase{"NoRows", {}, {}}),
    [](const auto& info) { return std::string(info.param.Name); });
}  // namespace
