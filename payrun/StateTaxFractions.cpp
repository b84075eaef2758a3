#include "payrun/StateTaxFractions.h"

#include <algorithm>
#include <iterator>

#include "engine/TextRules.h"

namespace {
// As the stub prints the rate.
std::string Printed(double rate) { return ReportValueText(StateTaxPercent, rate); }

std::string Warning(double rate, const std::string& why) {
    return "the StateTaxPercent is " + Printed(rate) + ", " + why + ": " + Printed(rate * 100) +
           " % written as a fraction?";
}
}  // namespace

void StateTaxFractions::Add(long line, const TValueTable& values) {
    const double rate = values[StateTaxPercent];
    if (rate == 0) return;
    rates_.push_back(rate);
    if (rate >= 1) allBelowOne_ = false;
    if (rate > 0 && rate < 1) belowOne_.push_back({line, rate});
}

double StateTaxFractions::Median() {
    const auto middle = rates_.begin() + static_cast<std::ptrdiff_t>(rates_.size() / 2);
    std::nth_element(rates_.begin(), middle, rates_.end());
    if (rates_.size() % 2 != 0) return *middle;
    const double below = *std::max_element(rates_.begin(), middle);
    return below / 2 + *middle / 2;
}

std::vector<Finding> StateTaxFractions::Warnings(int column) {
    std::vector<Finding> warnings;
    if (belowOne_.empty()) return warnings;
    const auto warn = [&](const Candidate& row, const std::string& why) {
        warnings.push_back(
            {row.Line, true, Warning(row.Rate, why), false, FindingKind::StateTaxFraction, column});
    };
    if (allBelowOne_) {
        for (const Candidate& row : belowOne_) warn(row, "below 1 as every one of the roster is");
        return warnings;
    }
    const double median = Median();
    const std::string why = "below a tenth of the roster's median of " + Printed(median);
    for (const Candidate& row : belowOne_)
        if (row.Rate < median / 10) warn(row, why);
    return warnings;
}
