// A saved pay file read back: the exact bytes, what survives the six
// decimals, and names of any length and alphabet.

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <filesystem>
#include <iterator>
#include <limits>
#include <string>
#include <system_error>

#include "engine/ValueTable.h"
#include "payfile/PayFileReader.h"
#include "payfile/PayFileWriter.h"
#include "tests/fixtures/Files.h"
#include "tests/fixtures/PayFileExample.h"
#include "tests/fixtures/ScratchDirectory.h"

namespace {

namespace fs = std::filesystem;

// SaveAndRead fills the read table with this first, so a slot the reader passed over fails its
// comparison instead of passing on a leftover value.
constexpr double Untouched = -987.25;

class PayFileRoundTripTest : public testing::Test {
  protected:
    // Saves `saved`, then reads the file into a table of Untouched values.
    void SaveAndRead(const std::string& path, const TValueTable& saved) {
        // Both checks are non-fatal: after a failed save the read still runs, and the caller's
        // comparisons then report Untouched wherever nothing was read.
        EXPECT_EQ(WritePayFile(path.c_str(), saved), std::error_code());
        // read_ has no initial value, so this fill is also what makes it fit to compare after a
        // read that stored nothing.
        std::fill(std::begin(read_), std::end(read_), Untouched);
        EXPECT_EQ(ReadPayFile(path.c_str(), read_).Outcome, PayFileRead::Loaded);
    }

    // Must stay above path_: members are initialised in declaration order, and path_ is built from
    // scratch_.
    ScratchDirectory scratch_;
    const std::string path_ = scratch_ / "week.PT7";
    TValueTable read_;
};

// Switches the locale of the whole process for one block. The destructor puts the old one back
// even when a failed ASSERT leaves the test early, so later tests do not inherit the comma.
class LocaleScope {
  public:
    // A null name only asks for the current locale. The answer is copied because the next
    // setlocale call may overwrite the string it points to.
    explicit LocaleScope(const char* name) : previous_(std::setlocale(LC_ALL, nullptr)) {
        // setlocale returns null for a locale that is not installed and then changes nothing, so
        // Active() tells the test whether the switch took place.
        active_ = std::setlocale(LC_ALL, name) != nullptr;
    }
    ~LocaleScope() { std::setlocale(LC_ALL, previous_.c_str()); }
    bool Active() const { return active_; }

  private:
    std::string previous_;
    bool active_ = false;
};

TEST_F(PayFileRoundTripTest, WritesAndReadsTheExampleByteForByteUnderACommaLocale) {
    LocaleScope german("de_DE.UTF-8");
    ASSERT_TRUE(german.Active()) << "the de_DE.UTF-8 locale is not installed";
    // Without a comma as the decimal point the test would pass and prove nothing about the locale.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    TValueTable values;
    EnterPayFileExample(values);

    SaveAndRead(path_, values);
    const std::string written = ReadBytes(path_);
    EXPECT_EQ(written.size(), 265u);
    EXPECT_EQ(written, PayFileExampleText);
    // 12.5 and 5.75 are exact in binary, so exact comparison is right. A reader that followed the
    // locale would stop at the point and make 12 of "12.500000".
    EXPECT_EQ(read_[HourlyRate], 12.5);
    EXPECT_EQ(read_[StateTaxPercent], 5.75);
    // Zero and not Untouched, so an empty amount is stored by the reader too.
    EXPECT_EQ(read_[WithholdingWages], 0.0);
}

TEST_F(PayFileRoundTripTest, RoundTripsEverySlotToSixDecimals) {
    TValueTable values;
    // Each slot gets its own value, so swapped slots show: slot 0 holds -519.75, slot 14 holds
    // 0.014 and slot 15 holds 37.14. None needs more than three decimals, so six lose nothing.
    for (int slot = 0; slot < ValueCount; ++slot)
        values[slot] = (slot - 14) * 37.125 + slot / 1000.0;
    // The thirds do not fit six decimals. They come back as the nearest such number, so -2/3
    // becomes -0.666667, rounded and not cut off to -0.666666.
    values[GrossPay] = 1.0 / 3;
    values[NetPay] = -2.0 / 3;
    values[IncomeTax] = 52.125;
    TValueTable expected = values;
    expected[GrossPay] = 0.333333;
    expected[NetPay] = -0.666667;

    SaveAndRead(path_, values);

    for (int slot = 0; slot < ValueCount; ++slot) EXPECT_EQ(read_[slot], expected[slot]) << slot;
    // The blanks on both sides pin the whole field: the trailing zeros are written, although
    // 52.125 would read back the same without them.
    EXPECT_NE(ReadBytes(path_).find(" 52.125000 "), std::string::npos);
}

TEST_F(PayFileRoundTripTest, RoundTripsNonFiniteAndHugeValues) {
    // The braces set every slot not named below to zero, which the last check relies on.
    TValueTable values = {};
    values[0] = std::numeric_limits<double>::infinity();
    values[1] = -std::numeric_limits<double>::infinity();
    values[2] = std::nan("");
    values[3] = -std::nan("");
    // In fixed notation this takes 309 digits before the point, far longer than an ordinary
    // amount.
    values[4] = std::numeric_limits<double>::max();
    values[5] = -1e300;

    SaveAndRead(path_, values);

    EXPECT_EQ(ReadBytes(path_).substr(0, 25), "quorvel inf -inf nan -nan");
    EXPECT_EQ(read_[0], std::numeric_limits<double>::infinity());
    EXPECT_EQ(read_[1], -std::numeric_limits<double>::infinity());
    // A NaN equals nothing, itself included, so the test asks for its kind and its sign bit
    // separately.
    EXPECT_TRUE(std::isnan(read_[2]) && !std::signbit(read_[2]));
    EXPECT_TRUE(std::isnan(read_[3]) && std::signbit(read_[3]));
    EXPECT_EQ(read_[4], std::numeric_limits<double>::max());
    EXPECT_EQ(read_[5], -1e300);
    // A slot well behind the long numbers still reads as zero, so their length has not shifted the
    // fields after them.
    EXPECT_EQ(read_[27], 0.0);
}

struct NameCase {
    const char* Name;
    fs::path Folder;  // made under the scratch directory
    std::string File;
    // Zero asks only for a path that is not empty.
    size_t LongerThan;  // the whole path's length, in bytes
};

class PayFileNameTest : public PayFileRoundTripTest,
                        public testing::WithParamInterface<NameCase> {};

TEST_P(PayFileNameTest, SavesAndOpensUnderTheName) {
    const fs::path folder = scratch_.Path() / GetParam().Folder;
    // Makes all missing levels at once and throws if it cannot, which fails the test before the
    // save.
    fs::create_directories(folder);
    const std::string path = (folder / GetParam().File).string();
    ASSERT_GT(path.size(), GetParam().LongerThan);
    TValueTable values;
    std::fill(std::begin(values), std::end(values), 1.5);
    // The expected file is built by hand: the leading word, a blank and a number for each slot,
    // and one closing blank.
    std::string saved = "quorvel";
    for (int i = 0; i < ValueCount; ++i) saved += " 1.500000";
    saved += ' ';

    SaveAndRead(path, values);

    EXPECT_EQ(ReadBytes(path), saved);
    EXPECT_EQ(read_[0], 1.5);
}

fs::path LongNestedFolder() {
    fs::path folder;
    // Twelve folders of 30 letters, "aaa..." to "lll...", joined with the file name make 380
    // bytes, so the path passes 300 wherever the scratch directory lies. Each single name stays
    // well below the usual limit of 255 bytes.
    for (int level = 0; level < 12; ++level)
        folder /= std::string(30, static_cast<char>('a' + level));
    return folder;
}

// The cases hold relative folders because they are built before any fixture, and so before any
// scratch directory, exists.
INSTANTIATE_TEST_SUITE_P(
    Names, PayFileNameTest,
    testing::Values(NameCase{"LongNestedPath", LongNestedFolder(), "week.PT7", 300},
                    NameCase{"NonAsciiName", "Löhne", "Woche 7 €.PT7", 0}),
    [](const testing::TestParamInfo<NameCase>& info) { return info.param.Name; });

}  // namespace
