#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/TextRules.h"
#include "engine/ValueTable.h"
#include "payrun/JsonText.h"
#include "payrun/PrintedText.h"

namespace {

// What `write` writes for the value, which must stay within its room.
template <typename Writer>
std::string Written(Writer write, int slot, double value) {
    std::array<char, PrintedTextMaxLength + 8> room;
    room.fill('#');
    const char* const begin = room.data();
    const char* const end = write(room.data(), slot, value);
    EXPECT_LE(end - begin, static_cast<std::ptrdiff_t>(PrintedTextMaxLength));
    EXPECT_EQ(std::string(room.begin() + PrintedTextMaxLength, room.end()), "########")
        << "beyond the room of " << value;
    return std::string(begin, end);
}

std::string Printed(int slot, double value) { return Written(WritePrintedText, slot, value); }
std::string PrintedJson(int slot, double value) { return Written(WritePrintedJson, slot, value); }

std::string JsonOfReportText(int slot, double value) {
    std::string json;
    AppendJsonPrinted(json, ReportValueText(slot, value));
    return json;
}

struct PrintedCase {
    const char* Name;
    int Slot;
    double Value;
    const char* Text;
    const char* Json;
};

class PrintedTexts : public testing::TestWithParam<PrintedCase> {};

TEST_P(PrintedTexts, AreTheReportsTexts) {
    const PrintedCase& c = GetParam();
    EXPECT_EQ(ReportValueText(c.Slot, c.Value), c.Text);
    EXPECT_EQ(Printed(c.Slot, c.Value), c.Text);
    EXPECT_EQ(PrintedJson(c.Slot, c.Value), c.Json);
}

constexpr double Infinity = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    PrintedText, PrintedTexts,
    testing::Values(
        PrintedCase{"Zero", NetPay, 0.0, "0.00", "0.00"},
        PrintedCase{"NegativeZero", NetPay, -0.0, "0.00", "0.00"},
        PrintedCase{"TinyShowsNoZero", NetPay, 1e-300, ".00", "0.00"},
        PrintedCase{"NegativeBelowACentHasNoSign", NetPay, -0.004, ".00", "0.00"},
        PrintedCase{"BelowOne", GrossPay, 0.5, ".50", "0.50"},
        PrintedCase{"NegativeBelowOne", NetPay, -0.05, "-.05", "-0.05"},
        PrintedCase{"RoundsUpToOne", NetPay, 0.999999999, "1.00", "1.00"},
        PrintedCase{"RoundsUpToATenth", NetPay, 0.0999999999, ".10", "0.10"},
        PrintedCase{"CutNotRounded", NetPay, 518.775654, "518.77", "518.77"},
        PrintedCase{"WholeCentsBelowTheirDouble", FicaTax, 748.68, "748.68", "748.68"},
        PrintedCase{"EighthDigitCarriesIntoTheCents", NetPay, 1.2399999951, "1.24", "1.24"},
        PrintedCase{"EighthDigitKept", NetPay, 1.23999994, "1.23", "1.23"},
        PrintedCase{"SixWholeDigits", NetPay, 999998.99, "999998.99", "999998.99"},
        PrintedCase{"RoundsUpToAMillion", NetPay, 999999.999, "1000000.0", "1000000.0"},
        PrintedCase{"SevenWholeDigits", NetPay, -1234567.891, "-1234567.9", "-1234567.9"},
        PrintedCase{"EightWholeDigits", NetPay, 12345678.4, "12345678.", "12345678"},
        PrintedCase{"Exponent", NetPay, 123456789, "1.23456e8", "1.23456e8"},
        PrintedCase{"NotANumber", NetPay, std::nan(""), "nan", "null"},
        PrintedCase{"NegativeInfinity", NetPay, -Infinity, "-inf", "null"},
        PrintedCase{"FilingStatus", FilingStatus, 2, "2", "2"},
        PrintedCase{"WholeNumberRoundsUp", Allowances, 2.9999999999, "3", "3"},
        PrintedCase{"WholeNumberCut", Allowances, 2.75, "2", "2"},
        PrintedCase{"WholeNumberZeroHasNoSign", Allowances, -0.5, "0", "0"},
        PrintedCase{"NegativeWholeNumber", Allowances, -3, "-3", "-3"},
        PrintedCase{"LargeWholeNumber", FilingStatus, 765432.1, "765432", "765432"}),
    [](const testing::TestParamInfo<PrintedCase>& info) { return info.param.Name; });

double FromBits(std::uint64_t bits) {
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Values where the arithmetic and the text part most easily: a cent's
// edge, and half a unit of the eighth significant digit on either side of
// it (the rounding's reach), each a step either way; amounts as a week has
// them; and doubles of any magnitude and of any bits.
std::vector<double> ManyValues() {
    std::vector<double> values;
    std::mt19937_64 random(95);
    for (int i = 0; i < 100000; ++i) {
        const double cents = static_cast<double>(random() % 100000000);
        const double edge = cents / 100;
        const int digits = static_cast<int>(std::floor(std::log10(std::max(edge, 1.0))));
        const double reach = 0.5 * std::pow(10.0, digits - 7);
        for (const double near : {edge, edge - reach, edge + reach})
            for (const double value : {near, std::nextafter(near, 0.0), std::nextafter(near, 1e9)})
                values.insert(values.end(), {value, -value});
        values.push_back(static_cast<double>(random() % 1000000000000) / 1e6 - 500000);
        values.push_back(std::ldexp(static_cast<double>(random() >> 11), i % 100 - 80));
        values.push_back(FromBits(random()));
    }
    return values;
}

// Every text the fast way writes is the report's, for both of its rules.
TEST(PrintedText, AgreesWithTheReportsTextForManyValues) {
    for (const double value : ManyValues()) {
        for (const int slot : {NetPay, Allowances}) {
            ASSERT_EQ(Printed(slot, value), ReportValueText(slot, value))
                << std::hexfloat << value << " in slot " << slot;
            ASSERT_EQ(PrintedJson(slot, value), JsonOfReportText(slot, value))
                << std::hexfloat << value << " in slot " << slot;
        }
    }
}

}  // namespace
