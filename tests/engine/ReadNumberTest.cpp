#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/ParseValue.h"
#include "engine/ReadNumber.h"

namespace {

std::uint64_t Bits(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Read, and bit for bit the value the parse rule gives, signed zeros and
// all: a roster row must pay exactly as calc pays the same text.
void ExpectReadAsParsed(const std::string& text) {
    double value = 99;
    ASSERT_TRUE(ReadNumber(text, value)) << '"' << text << '"';
    EXPECT_EQ(Bits(value), Bits(ParseValue(text))) << '"' << text << '"';
}

TEST(ReadNumberTest, EveryNumberFormReadsAsTheParseRuleReadsIt) {
    const char* const texts[] = {"0",
                                 "40",
                                 "+40",
                                 "-0",
                                 "-0.0",
                                 "5.",
                                 ".5",
                                 "-.5",
                                 "12.50",
                                 "18.50",
                                 "0.1",
                                 "1.75",
                                 "99.99",
                                 "12.345678901234",
                                 "999999999999999",
                                 "0.000000000000001",
                                 "1e1",
                                 "2.5E1",
                                 "1e+2",
                                 "1e-2",
                                 "-3e0",
                                 "123456789012345678e-16",
                                 "1234567890123456",
                                 "0.1234567890123456",
                                 "1e-400",
                                 "-1e-400",
                                 "1.7976931348623157e308",
                                 "-1.7976931348623157e308",
                                 "00000000000000000012.5"};
    for (const char* text : texts) ExpectReadAsParsed(text);
}

// Up to 15 digits the value comes from one division by a power of ten; every
// place of the point, for the longest digit strings, must still agree.
TEST(ReadNumberTest, FifteenDigitsAgreeWithTheParseRuleWhereverThePointIs) {
    for (const std::string digits : {"987654321098765", "999999999999999", "100000000000001"}) {
        for (std::size_t length = 1; length <= digits.size(); ++length) {
            const std::string whole = digits.substr(0, length);
            for (std::size_t point = 0; point <= length; ++point)
                ExpectReadAsParsed(whole.substr(0, point) + "." + whole.substr(point));
        }
    }
}

TEST(ReadNumberTest, EveryCentUpToAThousandAgreesWithTheParseRule) {
    for (int cents = 0; cents <= 100000; ++cents) {
        const std::string text = std::to_string(cents / 100) + "." +
                                 std::to_string(cents % 100 / 10) + std::to_string(cents % 10);
        double value = 0;
        ASSERT_TRUE(ReadNumber(text, value)) << text;
        ASSERT_EQ(value, ParseValue(text)) << text;
    }
}

// A roster cell that is not wholly a number stops the run; the value is
// left as it was.
TEST(ReadNumberTest, AnyOtherTextIsNoNumber) {
    const std::string texts[] = {"",     "+",
                                 "-",    ".",
                                 "-.",   "12,50",
                                 "$12",  "7h",
                                 "ten",  "1.2.3",
                                 "1e",   "1e+",
                                 "1e5x", "--1",
                                 "+-1",  "0x10",
                                 "inf",  "nan",
                                 "1 2",  " 1",
                                 "1 ",   "\t1",
                                 "e5",   ".e5",
                                 "1e.5", std::string("1\0", 2)};
    for (const std::string& text : texts) {
        double value = 7;
        EXPECT_FALSE(ReadNumber(text, value)) << '"' << text << '"';
        EXPECT_EQ(value, 7) << '"' << text << '"';
    }
}

// A number beyond a double's range would be infinity, which is refused
// as the word "inf" is; the value is left as it was.
TEST(ReadNumberTest, AnOverflowIsNoNumber) {
    const std::string texts[] = {"1e309",
                                 "-1e309",
                                 "1e400",
                                 "+1E+400",
                                 "1.7976931348623159e308",
                                 std::string(400, '9'),
                                 "-" + std::string(400, '9'),
                                 std::string(309, '9') + ".5",
                                 "0." + std::string(400, '0') + "1e800"};
    for (const std::string& text : texts) {
        double value = 7;
        EXPECT_FALSE(ReadNumber(text, value)) << '"' << text << '"';
        EXPECT_EQ(value, 7) << '"' << text << '"';
    }
}

}  // namespace
