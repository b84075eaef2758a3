#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ParseValue.h"
#include "engine/TextRules.h"
#include "engine/ValueTable.h"

namespace {

// Powers of ten, the edges where the texts change shape, and random
// magnitudes from 1e-5 to 1e12, each with both signs.
std::vector<double> SampleValues() {
    std::vector<double> values = {0.0,         0.005,      0.0999999999, 0.1,    0.995,
                                  0.999999995, 9.995,      9.999999999,  99.995, 99999.4,
                                  99999.5,     99999999.4, 99999999.5,   1e8,    123456789,
                                  1e15,        1e100,      1.7e308};
    for (int e = -6; e <= 20; ++e) values.push_back(std::pow(10.0, e));
    std::mt19937_64 random(95);
    std::uniform_real_distribution<double> exponent(-5.0, 12.0);
    for (int i = 0; i < 5000; ++i) values.push_back(std::pow(10.0, exponent(random)));
    const size_t positives = values.size();
    for (size_t i = 0; i < positives; ++i) values.push_back(-values[i]);
    return values;
}

// The unit of the last digit a text shows ("12.34" -> 0.01, "1.23e8" -> 1e6,
// "12" -> 1).
double LastDigitUnit(const std::string& text) {
    const size_t e = text.find('e');
    const std::string mantissa = text.substr(0, e);
    const size_t point = mantissa.find('.');
    const int decimals = point == std::string::npos ? 0 : int(mantissa.size() - point - 1);
    const int exponent = e == std::string::npos ? 0 : std::stoi(text.substr(e + 1));
    return std::pow(10.0, exponent - decimals);
}

// The text shows the value cut at its last digit after rounding to
// `digits` significant digits.
void ExpectReadsBack(const std::string& text, double value, int digits, size_t budget,
                     const char* rule) {
    SCOPED_TRACE(std::string(rule) + " of " + std::to_string(value) + " is \"" + text + "\"");
    const double rounding = std::fabs(value) * std::pow(10.0, 1 - digits);
    EXPECT_LE(std::fabs(ParseValue(text) - value), LastDigitUnit(text) + rounding);
    EXPECT_LE(text.size(), budget);
}

TEST(RoundTripTest, EveryTextReadsBackToTheValueItShows) {
    for (double value : SampleValues()) {
        const size_t sign = value < 0 ? 1 : 0;
        for (int slot : {FilingStatus, Allowances, NetPay}) {
            ExpectReadsBack(ReportValueText(slot, value), value, 8, 9 + sign, "report");
        }
        ExpectReadsBack(FieldText(NetPay, value), value, 8, 9 + sign, "result field");
        ExpectReadsBack(DialogText(value), value, 5, 6, "dialog");
    }
}

// Open shows a value in an input field, Save reads the field's first 7
// characters back: the text fits them and reads back as the value it shows,
// and the value saved comes back unchanged from any further Open and Save.
TEST(RoundTripTest, InputFieldTextSurvivesOpenAndSave) {
    for (double value : SampleValues()) {
        for (int slot : {StraightHours, HourlyRate, FilingStatus, Allowances, TaxableDeductions}) {
            const std::string text = FieldText(slot, value);
            ExpectReadsBack(text, value, 8, 7, "input field");
            const double saved = ParseValue(std::string_view(text).substr(0, 7));
            const std::string shown = FieldText(slot, saved);
            EXPECT_EQ(ParseValue(std::string_view(shown).substr(0, 7)), saved)
                << value << " in slot " << slot << " shows \"" << shown << '"';
        }
    }
}
}  // namespace
