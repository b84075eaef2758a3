/*
 * Checks the number code in three directions: a double to text with six decimals, a double to
 * whole millionths, and text back to a double. Most checks compare two independent ways to the
 * same result: the formatter against snprintf and the to_chars route, both millionths routes
 * against the digits of the formatted text, and the scanner against sscanf. Fixed lists supply the
 * edges, and generators with fixed seeds add further values that are the same on every run. Tests
 * that use the C library set the "C" locale first, since its decimal point depends on the locale.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "payfile/LfNumber.h"

namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();

// Name becomes part of the test's name, so it must be unique in the list and hold only letters and
// digits.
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
        // Random bits reach every exponent and both signs, where random decimal amounts would stay
        // in a narrow range.
        std::uint64_t bits = random();
        double value;
        std::memcpy(&value, &bits, sizeof value);
        // Infinities and NaNs are dropped here; the table of fixed cases above holds them.
        if (std::isfinite(value)) values.push_back(value);
        // Whole numbers below 10^8 scaled by 2^-30 to 2^9, which puts many values where the six
        // decimals matter.
        values.push_back(std::ldexp(static_cast<double>(random() % 100000000), i % 40 - 30));
    }
    for (double value : values) {
        // The longest text is that of the negative maximum: a sign, 309 digits, the point and six
        // decimals make 317 characters, and the terminator still fits.
        char reference[400];
        std::snprintf(reference, sizeof reference, "%f", value);
        ASSERT_EQ(FormatLf(value), reference) << "bits of " << std::hexfloat << value;
    }
}

// The fast path's own edges: exact ties at the seventh decimal (odd
// multiples of 1/128), a carry into the whole part, the ends of its range
// and of its common way (2^-11 and 10^8), subnormals, every six decimals,
// and amounts as a pay week holds them.
TEST(FormatLf, FastPathAgreesWithToChars) {
    // 1/128 is exactly 0.0078125, halfway between 0.007812 and 0.007813; ties to even give the
    // first. 3/128 is 0.0234375 and goes up to 0.023438 by the same rule. 9007199254740992 is
    // 2^53, from where on doubles are 2 apart, and 4503599627370495.5 is the last double below
    // 2^52, where halves end.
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
                                  -2.2250738585072014e-308,
                                  std::ldexp(1.0, -11),
                                  std::nextafter(std::ldexp(1.0, -11), 0.0),
                                  std::ldexp(1.0, -11) * 3 / 2,
                                  99999999.999999,
                                  99999999.9999997,
                                  100000000.0,
                                  -99999999.9999997};
    // Covers 1234.000000 to 1234.999999 in steps of one millionth, so each group of six decimals
    // occurs once.
    for (int millionths = 0; millionths < 1000000; ++millionths)
        values.push_back(1234 + millionths / 1e6);
    std::mt19937_64 random(1995);
    for (int i = 0; i < 100000; ++i) {
        // Amounts in whole cents from 0.00 to 99999.99.
        values.push_back(static_cast<double>(random() % 10000000) / 100);
        values.push_back(static_cast<double>(random() % 1000000000000) / 1e6 - 500000);
        // The shift leaves 53 bits, as many as a double holds, so the conversion is exact; the
        // exponents run from -127 to 2.
        values.push_back(std::ldexp(static_cast<double>(random() >> 11), i % 130 - 127));
        // An odd number over 128 has exactly seven decimals, the last a 5, so each of these is a
        // true tie.
        values.push_back((2.0 * static_cast<double>(random() % (1 << 30)) + 1) / 128);
    }
    for (double value : values) {
        char reference[LfMaxLength];
        // The call fills the buffer before the string's constructor runs and reads it.
        const std::string expected(reference, FormatLfByToChars(reference, value));
        ASSERT_EQ(FormatLf(value), expected) << "bits of " << std::hexfloat << value;
    }
}

// The millionths a text of FormatLf stands for, its point taken out, read
// with std::from_chars; none when they do not fit in 64 bits.
std::optional<std::int64_t> MillionthsOfText(std::string text) {
    // Turns "-2.500000" into "-2500000". The text must have a point: for "inf" find gives npos and
    // erase throws, so only finite values may be passed.
    text.erase(text.find('.'), 1);
    std::int64_t millionths = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), millionths);
    // Both conditions are needed: the error tells of a number too large for 64 bits, the end of a
    // text not read to its last byte. "-0000000" reads as plain 0.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return millionths;
}

// A total of millionths is only as exact as each value's millionths are the
// digits the results file shows: ties, carries, minus zero, the subnormals
// and the largest values that fit, and those just past them.
TEST(LfMillionths, AreTheDigitsOfTheText) {
    // The double nearest to 9223372036854.775 ends in .775390625 and prints as .775391, giving
    // 9223372036854775391 millionths, still under the 64-bit maximum of 9223372036854775807. The
    // next double prints as .777344 and is past it.
    std::vector<double> values = {0.0,
                                  -0.0,
                                  0.0000005,
                                  -0.0000004,
                                  0.0078125,
                                  -3.0 / 128,
                                  0.9999995,
                                  518.775654,
                                  -12.5,
                                  5e-324,
                                  9223372036854.775,
                                  -9223372036854.775,
                                  9223372036854.777,
                                  std::ldexp(1.0, 63),
                                  1e300};
    std::mt19937_64 random(1700);
    for (int i = 0; i < 20000; ++i) {
        values.push_back(static_cast<double>(random() % 1000000000000) / 1e6 - 500000);
        // Exponents from -95 to 14 give values up to nearly 2^67, so some are too large to hold
        // and the refusal is tested as well.
        values.push_back(std::ldexp(static_cast<double>(random() >> 11), i % 110 - 95));
        values.push_back((2.0 * static_cast<double>(random() % (1 << 30)) + 1) / 128);
        // Half a millionth added to a whole number lands close to a tie, but mostly not on it,
        // because the sum is rounded to the nearest double.
        values.push_back(static_cast<double>(random() % 8000000) + 0.0000005);
    }
    for (double value : values) {
        const std::optional<std::int64_t> expected = MillionthsOfText(FormatLf(value));
        // Both routes must give the same answer, in whether the value fits and in the number
        // itself.
        for (const auto way : {LfMillionths, LfMillionthsByBits}) {
            std::int64_t millionths = 0;
            const bool held = way(value, millionths);
            ASSERT_EQ(held, expected.has_value()) << "bits of " << std::hexfloat << value;
            if (held) {
                ASSERT_EQ(millionths, *expected) << "bits of " << std::hexfloat << value;
            }
        }
    }
}

TEST(LfMillionths, RefuseWhatIsNotFinite) {
    // Any value but 0 would do; it must still be there after every refusal.
    std::int64_t millionths = 7;
    for (double value : {std::numeric_limits<double>::infinity(),
                         -std::numeric_limits<double>::infinity(), std::nan("")}) {
        EXPECT_FALSE(LfMillionths(value, millionths)) << value;
        EXPECT_FALSE(LfMillionthsByBits(value, millionths)) << value;
    }
    EXPECT_EQ(millionths, 7);
}

// The bytes of a text, counting those the scanner took.
class TextInput final : public LfInput {
  public:
    // Keeps only a view, so the text must outlive this object.
    explicit TextInput(std::string_view text) : text_(text) {}
    int Peek() override {
        // The end is tested before the text is indexed. The cast makes bytes from 128 up come out
        // as 128 to 255 where char is signed, instead of as negative numbers.
        return taken_ < text_.size() ? static_cast<unsigned char>(text_[taken_]) : End;
    }
    // Does not stop at the end, so taking too much shows as a count above the length of the text.
    void Take() override { ++taken_; }
    size_t Taken() const { return taken_; }

  private:
    std::string_view text_;
    size_t taken_ = 0;
};

// Comparing bits tells -0.0 from 0.0, which == does not, and lets a NaN equal itself, which ==
// never does.
std::uint64_t Bits(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Stands in Consumed for the full length of the text, for cases whose text is put together from
// long runs of digits.
constexpr size_t WholeText = SIZE_MAX;

// Consumed counts the white space skipped before the number too: six such bytes and a 7 make 7.
struct ScanCase {
    const char* Name;
    std::string Text;
    double Value;
    size_t Consumed;
};

// 1 + 2^-53, exactly halfway between 1 and the next double.
const std::string HalfwayAfterOne = "1.00000000000000011102230246251565404236316680908203125";

class ScanLfTest : public testing::TestWithParam<ScanCase> {};

// The C library's own scanner, in the "C" locale, is the reference for the
// value and for how many bytes it takes.
TEST_P(ScanLfTest, TakesTheNumberTheCScannerTakes) {
    const ScanCase& c = GetParam();
    const size_t consumed = c.Consumed == WholeText ? c.Text.size() : c.Consumed;
    TextInput input(c.Text);
    double value = -77;
    ASSERT_TRUE(ScanLf(input, value));
    EXPECT_EQ(input.Taken(), consumed);
    EXPECT_EQ(Bits(value), Bits(c.Value)) << std::hexfloat << value << " for " << c.Value;

    // The table is checked against the C library as well, so a wrong expectation cannot pass
    // unnoticed.
    ASSERT_NE(std::setlocale(LC_ALL, "C"), nullptr);
    double reference = 0;
    int taken = 0;
    // %n stores the number of bytes read so far but is not counted in the result, so one number
    // found gives 1.
    ASSERT_EQ(std::sscanf(c.Text.c_str(), "%lf%n", &reference, &taken), 1);
    EXPECT_EQ(static_cast<size_t>(taken), consumed);
    EXPECT_EQ(Bits(reference), Bits(c.Value)) << std::hexfloat << reference;
}

// "1e+ 2" gives 1 with three bytes taken: the mark and its sign are gone once read, although no
// digit follows. 9007199254740993 is 2^53 + 1, halfway between two doubles; the digit 1 behind
// 3000 zeros lifts it above the tie, so the result is 9007199254740994 and not the even neighbour
// below. In the last case 0.25 times 10^-3000 times 10^3003 makes 250, so neither the digits nor
// the exponent can be judged alone.
INSTANTIATE_TEST_SUITE_P(
    Numbers, ScanLfTest,
    testing::Values(
        ScanCase{"Fixed", "40.000000", 40, 9}, ScanCase{"Negative", "-2.500000", -2.5, 9},
        ScanCase{"PlusSign", "+3", 3, 2}, ScanCase{"NegativeZero", "-0.0", -0.0, 4},
        ScanCase{"WhiteSpaceFirst", " \t\n\v\f\r7", 7, 7}, ScanCase{"Exponent", "1.5E-2", 0.015, 6},
        ScanCase{"NoIntegerDigits", ".5", 0.5, 2}, ScanCase{"NoDecimals", "5.", 5, 2},
        ScanCase{"Infinity", "inf", Inf, 3}, ScanCase{"InfinitySpelledOut", "-Infinity", -Inf, 9},
        ScanCase{"NaNUpperCase", "NAN", std::nan(""), 3},
        ScanCase{"NaNTakesNoChars", "nan(abc_1)", std::nan(""), 3},
        ScanCase{"MinusNaN", "-nan", -std::nan(""), 4}, ScanCase{"HexFloat", "0x1.8p3", 12, 7},
        ScanCase{"HexUpperCase", "-0X10", -16, 5}, ScanCase{"HexPointFirst", "0x.8", 0.5, 4},
        ScanCase{"HexPrefixAndPointAreZero", "-0x.", -0.0, 4},
        ScanCase{"DanglingExponentIsTaken", "1e", 1, 2},
        ScanCase{"DanglingExponentSignIsTaken", "1e+ 2", 1, 3},
        ScanCase{"DanglingHexExponent", "0x1P", 1, 4},
        ScanCase{"StopsAtSecondSign", "1.5-2", 1.5, 3}, ScanCase{"StopsAtComma", "1,5", 1, 1},
        ScanCase{"StopsAtSecondPoint", "1.5.3", 1.5, 3},
        ScanCase{"StopsAtXAfterTwoZeros", "00x1", 0, 2}, ScanCase{"Overflow", "1e400", Inf, 5},
        ScanCase{"NegativeOverflow", "-1e400", -Inf, 6},
        ScanCase{"OverflowWithoutExponent", "1" + std::string(400, '0'), Inf, WholeText},
        ScanCase{"HugeExponentDigits", "1e99999999999999999999999", Inf, 25},
        ScanCase{"Underflow", "1e-400", 0, 6}, ScanCase{"NegativeUnderflow", "-1e-400", -0.0, 7},
        ScanCase{"UnderflowDespiteBigMantissa", "123456789e-9999", 0, 15},
        ScanCase{"Subnormal", "4e-324", std::numeric_limits<double>::denorm_min(), 6},
        ScanCase{"HexOverflow", "0x1p99999", Inf, 9}, ScanCase{"HexUnderflow", "0x1p-99999", 0, 10},
        ScanCase{"HexOverflowByDigits", "0x" + std::string(324, 'f'), Inf, WholeText},
        // Digits far beyond those a double can hold still decide a tie.
        ScanCase{"ExactTieRoundsToEven", HalfwayAfterOne + std::string(3000, '0'), 1.0, WholeText},
        ScanCase{"DistantDigitBreaksTheTie", HalfwayAfterOne + std::string(3000, '0') + "1",
                 std::nextafter(1.0, 2.0), WholeText},
        ScanCase{"DistantHexDigitBreaksTheTie", "0x1.00000000000008" + std::string(3000, '0') + "1",
                 std::nextafter(1.0, 2.0), WholeText},
        ScanCase{"LongWholePartMovedByTheExponent",
                 "9007199254740993" + std::string(3000, '0') + "1e-3001", 9007199254740994.0,
                 WholeText},
        ScanCase{"LongRunOfZerosAfterThePoint", "0." + std::string(3000, '0') + "25e3003", 250.0,
                 WholeText}),
    [](const testing::TestParamInfo<ScanCase>& info) { return info.param.Name; });

// Where the C scanner finds no number: a doubled sign, a prefix or a word
// that is not completed, a point without digits.
TEST(ScanLf, FindsNoNumberAndLeavesTheValueAlone) {
    ASSERT_NE(std::setlocale(LC_ALL, "C"), nullptr);
    for (const char* text : {"",    "  ",  "-",   "+",   ".",   "-.",    ".e1",     "e5",
                             "x",   "--5", "+-5", "-+1", "in",  "infix", "infinit", "na",
                             "nab", "p3",  "(1)", "0x",  "-0x", "0xg",   "0xinf",   "0xp3"}) {
        TextInput input(text);
        // A value that no text here could produce, so any write to it would show.
        double value = -77;
        EXPECT_FALSE(ScanLf(input, value)) << '"' << text << '"';
        EXPECT_EQ(value, -77) << '"' << text << '"';
        double reference = -77;
        // Compared with 1 and not with 0, because sscanf returns EOF for an empty or blank text
        // and 0 where a character does not match.
        EXPECT_NE(std::sscanf(text, "%lf", &reference), 1) << '"' << text << '"';
    }
}

}  // namespace
