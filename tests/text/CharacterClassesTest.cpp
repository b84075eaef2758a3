#include <gtest/gtest.h>

#include <cctype>
#include <clocale>
#include <string>

#include "text/CharacterClasses.h"

namespace {

// Every byte is classed as <cctype> classes it in the C locale.
TEST(CharacterClassesTest, EveryByteAsTheCLocaleClassesIt) {
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "C");
    for (int c = 0; c < 256; ++c) {
        EXPECT_EQ(IsDigit(c), std::isdigit(c) != 0) << c;
        EXPECT_EQ(IsLetter(c), std::isalpha(c) != 0) << c;
        EXPECT_EQ(IsHexDigit(c), std::isxdigit(c) != 0) << c;
        EXPECT_EQ(IsWhite(c), std::isspace(c) != 0) << c;
        EXPECT_EQ(IsBlank(c), std::isblank(c) != 0) << c;
        EXPECT_EQ(AsciiLower(c), std::tolower(c)) << c;
    }
    std::setlocale(LC_ALL, previous.c_str());
}

// A byte above 0x7F in a signed char, and the readers' end-of-input mark.
TEST(CharacterClassesTest, NegativeValuesAreInNoClass) {
    for (const int c : {-1, static_cast<int>(static_cast<char>('\xE4'))}) {
        EXPECT_FALSE(IsDigit(c) || IsLetter(c) || IsHexDigit(c) || IsWhite(c) || IsBlank(c)) << c;
        EXPECT_EQ(AsciiLower(c), c);
    }
}

}  // namespace
