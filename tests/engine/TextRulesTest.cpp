/*
 * Checks the texts in which values are shown: in result and input fields, in the report and in the
 * dialogs. Fields and report first round to eight significant digits, dialogs to five; the text is
 * then cut, not rounded again, to at most two decimals and to the width of its place. Numbers too
 * wide for that change to an exponent form. Each table row gives a value and its exact text, and
 * the last test repeats a few under a German locale.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <limits>
#include <string>

#include "engine/ParseValue.h"
#include "engine/TextRules.h"
#include "engine/ValueTable.h"

namespace {

struct TextCase {
    const char* Name;
    double Value;
    const char* Text;
};

constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double Nan = std::numeric_limits<double>::quiet_NaN();

// A result field's text, and an input field's where it differs: an input
// field is read back by its first 7 characters, so its text fits them.
struct FieldCase {
    const char* Name;
    double Value;
    const char* Result;
    const char* Input;  // nullptr: as Result
};

TEST(FieldTextTest, MoneyAndHours) {
    // The rounding comes before the cut: 9.999999999 becomes 10.000000 and shows "10.00", while
    // 12.345 keeps its digits and shows "12.34". A result field has nine characters plus one for a
    // minus sign, but in an input field the sign counts among the seven, so -123456789 shows
    // "-1.23456e8" in one and "-1.23e8" in the other. Cutting also keeps the largest double
    // readable: "1.7e308" is finite, whereas 1.8e308 would overflow. The sign is dropped when only
    // zeros are shown, as for -0.004.
    const FieldCase cases[] = {
        {"Zero", 0, "00.00", nullptr},
        {"OneDigitIsPadded", 5, "05.00", nullptr},
        {"TwoDecimals", 7.25, "07.25", nullptr},
        {"OneDecimal", 12.5, "12.50", nullptr},
        {"CutNotCarried", 12.345, "12.34", nullptr},
        {"BelowOne", 0.5, ".50", nullptr},
        {"EightDigitCarryFirst", 9.999999999, "10.00", nullptr},
        {"Hundreds", 616, "616.00", nullptr},
        {"Thousands", 1234.567, "1234.56", nullptr},
        {"NetPayOfWorkedExample", 399.5886, "399.58", nullptr},
        {"FicaOfWorkedExample", 43.2378, "43.23", nullptr},
        {"IncomeTaxOfWorkedExample", 75.4136, "75.41", nullptr},
        {"FiveWholeDigits", 12345.67, "12345.67", "12345.6"},
        {"SixWholeDigits", 123456.789, "123456.79", "123456."},
        {"SevenWholeDigitsOneDecimal", 1234567.89, "1234567.9", "1234567"},
        {"EightWholeDigitsNoDecimal", 12345678.9, "12345679.", "1.234e7"},
        // Magnitudes below 0.1.
        {"FewCents", 0.05, ".05", nullptr},
        {"BelowOneCent", 0.009, ".00", nullptr},
        {"RoundsUpToATenth", 0.0999999999, ".10", nullptr},
        {"Tiny", 1e-300, ".00", nullptr},
        // Negative values.
        {"Negative", -12.5, "-12.50", nullptr},
        {"NegativePadded", -5, "-05.00", nullptr},
        {"NegativeBelowOne", -0.5, "-.50", nullptr},
        {"NegativeFewCents", -0.05, "-.05", nullptr},
        {"NegativeZero", -0.0, "00.00", nullptr},
        {"NegativeShowingZero", -0.004, ".00", nullptr},
        {"NegativeThousands", -1234.56, "-1234.56", "-1234.5"},
        {"NegativeSixWholeDigits", -123456.7, "-123456.70", "-123456"},
        {"NegativeSevenWholeDigits", -1234567.8, "-1234567.8", "-1.23e6"},
        // Too large for the digit string.
        {"NineWholeDigits", 123456789, "1.23456e8", "1.234e8"},
        {"HundredMillion", 1e8, "1.00000e8", "1.000e8"},
        {"TwoDigitExponent", 1e20, "1.0000e20", "1.00e20"},
        {"ThreeDigitExponent", 1.5e100, "1.500e100", "1.5e100"},
        {"NegativeLarge", -123456789, "-1.23456e8", "-1.23e8"},
        {"NegativeThreeDigitExponent", -1.5e100, "-1.500e100", "-1e100"},
        {"Largest", std::numeric_limits<double>::max(), "1.797e308", "1.7e308"},
        // Non-finite.
        {"NaN", Nan, "nan", nullptr},
        {"Infinity", Inf, "inf", nullptr},
        {"NegativeInfinity", -Inf, "-inf", nullptr},
    };
    for (const FieldCase& c : cases) {
        // NetPay stands for the result fields, StraightHours on the next line for the input
        // fields.
        EXPECT_EQ(FieldText(NetPay, c.Value), c.Result) << c.Name;
        EXPECT_EQ(FieldText(StraightHours, c.Value), c.Input ? c.Input : c.Result) << c.Name;
    }
}

// The report shows these slots as the result fields would.
TEST(FieldTextTest, FilingStatusAndAllowancesShowWholeDigits) {
    // These slots show no point and no decimals, and a value below one shows "0" instead of an
    // empty text. The input width still applies: -1234567 needs eight characters, so the field
    // turns it into "-1.23e6" while the report prints it in full.
    const FieldCase cases[] = {
        {"Zero", 0, "0", nullptr},
        {"Single", 1, "1", nullptr},
        {"Married", 2, "2", nullptr},
        {"Nine", 9, "9", nullptr},
        {"Ten", 10, "10", nullptr},
        {"FractionCut", 12.7, "12", nullptr},
        {"BelowOneShowsZero", 0.5, "0", nullptr},
        {"BelowTenthShowsZero", 0.05, "0", nullptr},
        {"CarryFirst", 9.999999999, "10", nullptr},
        {"Negative", -3, "-3", nullptr},
        {"NegativeShowingZero", -0.5, "0", nullptr},
        {"SevenDigits", 1234567.8, "1234567", nullptr},
        {"EightDigits", 12345678.9, "12345679", "1.234e7"},
        {"NineDigits", 123456789, "1.23456e8", "1.234e8"},
        {"NegativeSevenDigits", -1234567, "-1234567", "-1.23e6"},
        {"NaN", Nan, "nan", nullptr},
        {"NegativeInfinity", -Inf, "-inf", nullptr},
    };
    for (const FieldCase& c : cases) {
        for (int slot : {FilingStatus, Allowances}) {
            // Both slots are input fields, so the field text follows the narrower column and the
            // report text the wider one.
            EXPECT_EQ(FieldText(slot, c.Value), c.Input ? c.Input : c.Result) << c.Name;
            EXPECT_EQ(ReportValueText(slot, c.Value), c.Result) << c.Name;
        }
    }
}

TEST(ReportValueTextTest, LikeTheFieldWithoutLeadingZero) {
    // A single whole digit gets no padding, so 5 is "5.00" where the field has "05.00"; a value
    // between zero and one still starts with the point.
    const TextCase cases[] = {
        {"Forty", 40, "40.00"},
        {"OneDigitNotPadded", 7.5, "7.50"},
        {"Five", 5, "5.00"},
        {"CutNotRounded", 123.456, "123.45"},
        {"BelowOne", 0.5, ".50"},
        {"Zero", 0, "0.00"},
        {"CutAtTwoDecimals", 39.999, "39.99"},
        {"EightDigitCarryFirst", 99.999999999, "100.00"},
        {"FewCents", 0.05, ".05"},
        {"Negative", -12.5, "-12.50"},
        {"NegativeOneDigit", -5, "-5.00"},
        {"NegativeZero", -0.0, "0.00"},
        {"NineWholeDigits", 123456789, "1.23456e8"},
        {"Infinity", Inf, "inf"},
    };
    for (const TextCase& c : cases) EXPECT_EQ(ReportValueText(NetPay, c.Value), c.Text) << c.Name;
}

TEST(DialogTextTest, FiveDigitsWithinSixCharacters) {
    // The sign takes one of the six characters, so a negative number loses decimals first: -100
    // shows "-100.0" and -1234.5 shows "-1234.". With five whole digits even "-12345." is too
    // long, and the exponent form "-1.2e4" takes over. Rounding to five digits can also carry:
    // 99999.5 becomes 100000 and shows "1.00e5".
    const TextCase cases[] = {
        {"Zero", 0, "0.00"},
        {"Five", 5, "5.00"},
        {"TwoDecimals", 7.25, "7.25"},
        {"OneDecimal", 12.5, "12.50"},
        {"BelowOne", 0.5, ".50"},
        {"Hundred", 100, "100.00"},
        {"RoundedAtFiveDigits", 399.5886, "399.59"},
        {"FourWholeDigits", 1234.567, "1234.6"},
        {"FiveWholeDigits", 12345.6, "12346."},
        {"FewCents", 0.05, ".05"},
        {"BelowOneCent", 0.009, ".00"},
        {"NegativeZero", -0.0, "0.00"},
        {"Negative", -12.5, "-12.50"},
        {"NegativeDropsADecimal", -100, "-100.0"},
        {"NegativeDropsBothDecimals", -1234.5, "-1234."},
        {"NegativeFewCents", -0.05, "-.05"},
        {"CarryPastFiveDigits", 99999.5, "1.00e5"},
        {"NegativeFiveWholeDigits", -12345, "-1.2e4"},
        {"Million", 1234567, "1.23e6"},
        {"TwoDigitExponent", 1e20, "1.0e20"},
        {"ThreeDigitExponent", 1e100, "1e100"},
        {"NegativeThreeDigitExponent", -1e300, "-1e300"},
        {"NaN", Nan, "nan"},
        {"Infinity", Inf, "inf"},
        {"NegativeInfinity", -Inf, "-inf"},
    };
    for (const TextCase& c : cases) EXPECT_EQ(DialogText(c.Value), c.Text) << c.Name;
}

// Qt sets the C library's locale from the environment; a German one must
// change neither the point that is printed nor the one that is read.
TEST(TextRulesLocaleTest, GermanLocaleKeepsThePoint) {
    // The null argument only asks for the current locale. The name is copied because a later
    // setlocale call may overwrite the returned text.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    // The locale must be installed on the machine, or the test fails here with the old locale
    // still in force.
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr);
    const double parsed = ParseValue("12.50");
    const std::string field = FieldText(NetPay, 12.5);
    const std::string dialog = DialogText(1234.567);
    const std::string report = ReportValueText(NetPay, 7.5);
    // The locale belongs to the whole process, so it is put back before the checks and later tests
    // run under the one they expect.
    std::setlocale(LC_ALL, saved.c_str());
    EXPECT_EQ(parsed, 12.5);
    EXPECT_EQ(field, "12.50");
    EXPECT_EQ(dialog, "1234.6");
    EXPECT_EQ(report, "7.50");
}

}  // namespace
