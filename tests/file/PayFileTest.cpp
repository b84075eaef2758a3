#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <limits>
#include <string>

#include "engine/ValueTable.h"
#include "file/PayFile.h"
#include "tests/file/TestSupport.h"

namespace {

// A value no file in these tests holds, to show which slots a read left alone.
constexpr double Untouched = -987.25;

class PayFileTest : public testing::Test {
  protected:
    void SetUp() override {
        HMainWindow = reinterpret_cast<HWND>(0x95);
        std::fill(std::begin(V), std::end(V), Untouched);
    }
    void TearDown() override { HMainWindow = nullptr; }

    static void ExpectUntouchedFrom(int slot) {
        for (int i = slot; i < ValueCount; ++i) EXPECT_EQ(V[i], Untouched) << "slot " << i;
    }

    ScratchDirectory scratch_;
    const std::string path_ = scratch_ / "week.PT7";
};

// The saved state of a user who typed a week's inputs and saved before any
// calculation: every result slot still holds its start value 0.
void EnterWorkedExampleInputs() {
    std::fill(std::begin(V), std::end(V), 0.0);
    V[StraightHours] = 40;
    V[OvertimeHours] = 4.5;
    V[HourlyRate] = 12.50;
    V[ShiftDifferential] = 10;
    V[FilingStatus] = 2;
    V[Allowances] = 3;
    V[NonTaxableDollars] = 25;
    V[StateTaxPercent] = 5.75;
    V[LocalTaxPercent] = 2.5;
    V[TaxableDeductions] = 10;
}

const std::string WorkedExampleFile =
    "quorvel 40.000000 4.500000 0.000000 0.000000 12.500000 10.000000 2.000000 3.000000 "
    "25.000000 0.000000 5.750000 2.500000 10.000000 0.000000 0.000000 0.000000 0.000000 "
    "0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 "
    "0.000000 0.000000 ";

class LocaleScope {
  public:
    explicit LocaleScope(const char* name) : previous_(std::setlocale(LC_ALL, nullptr)) {
        active_ = std::setlocale(LC_ALL, name) != nullptr;
    }
    ~LocaleScope() { std::setlocale(LC_ALL, previous_.c_str()); }
    bool Active() const { return active_; }

  private:
    std::string previous_;
    bool active_ = false;
};

TEST_F(PayFileTest, WritesAndReadsTheWorkedExampleByteForByteUnderACommaLocale) {
    LocaleScope german("de_DE.UTF-8");
    ASSERT_TRUE(german.Active()) << "the de_DE.UTF-8 locale is not installed";
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    ScriptedAnswers answers;
    EnterWorkedExampleInputs();

    CallFile(1, path_);
    const std::string written = ReadBytes(path_);
    EXPECT_EQ(written.size(), 265u);
    EXPECT_EQ(written, WorkedExampleFile);

    std::fill(std::begin(V), std::end(V), Untouched);
    CallFile(0, path_);
    EXPECT_EQ(V[HourlyRate], 12.5);
    EXPECT_EQ(V[StateTaxPercent], 5.75);
    EXPECT_EQ(V[WithholdingWages], 0.0);
    EXPECT_TRUE(answers.AskedSoFar().empty());
}

TEST_F(PayFileTest, RoundTripsEverySlotToSixDecimals) {
    ScriptedAnswers answers;
    for (int slot = 0; slot < ValueCount; ++slot) V[slot] = (slot - 14) * 37.125 + slot / 1000.0;
    V[GrossPay] = 1.0 / 3;
    V[NetPay] = -2.0 / 3;
    V[IncomeTax] = 52.125;
    double expected[ValueCount];
    std::copy(std::begin(V), std::end(V), expected);
    expected[GrossPay] = 0.333333;
    expected[NetPay] = -0.666667;

    CallFile(1, path_);
    std::fill(std::begin(V), std::end(V), Untouched);
    CallFile(0, path_);

    for (int slot = 0; slot < ValueCount; ++slot) EXPECT_EQ(V[slot], expected[slot]) << slot;
    EXPECT_NE(ReadBytes(path_).find(" 52.125000 "), std::string::npos);
    EXPECT_TRUE(answers.AskedSoFar().empty());
}

TEST_F(PayFileTest, RoundTripsNonFiniteAndHugeValues) {
    ScriptedAnswers answers;
    std::fill(std::begin(V), std::end(V), 0.0);
    V[0] = std::numeric_limits<double>::infinity();
    V[1] = -std::numeric_limits<double>::infinity();
    V[2] = std::nan("");
    V[3] = -std::nan("");
    V[4] = std::numeric_limits<double>::max();
    V[5] = -1e300;

    CallFile(1, path_);
    EXPECT_EQ(ReadBytes(path_).substr(0, 25), "quorvel inf -inf nan -nan");
    std::fill(std::begin(V), std::end(V), Untouched);
    CallFile(0, path_);

    EXPECT_EQ(V[0], std::numeric_limits<double>::infinity());
    EXPECT_EQ(V[1], -std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(V[2]) && !std::signbit(V[2]));
    EXPECT_TRUE(std::isnan(V[3]) && std::signbit(V[3]));
    EXPECT_EQ(V[4], std::numeric_limits<double>::max());
    EXPECT_EQ(V[5], -1e300);
    EXPECT_EQ(V[27], 0.0);
}

struct LayoutCase {
    const char* name;
    std::string text;
};

std::string Numbers(int count, const std::string& separator) {
    std::string text;
    for (int i = 0; i < count; ++i) text += std::to_string(i) + ".5" + separator;
    return text;
}

class PayFileLayoutTest : public PayFileTest, public testing::WithParamInterface<LayoutCase> {};

TEST_P(PayFileLayoutTest, LoadsAllSlotsFromAnyWhiteSpace) {
    ScriptedAnswers answers;
    WriteBytes(path_, GetParam().text);
    CallFile(0, path_);
    for (int slot = 0; slot < ValueCount; ++slot) EXPECT_EQ(V[slot], slot + 0.5) << slot;
    EXPECT_TRUE(answers.AskedSoFar().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, PayFileLayoutTest,
    testing::Values(
        LayoutCase{"SingleLine", "quorvel " + Numbers(28, " ")},
        LayoutCase{"SeparateLines", "quorvel\n" + Numbers(28, "\n")},
        LayoutCase{"WindowsLineEnds", "quorvel\r\n" + Numbers(28, "\r\n")},
        LayoutCase{"Tabs", "quorvel\t" + Numbers(28, "\t")},
        LayoutCase{"SeveralSpaces", "quorvel    " + Numbers(28, "   ")},
        LayoutCase{"WhiteBeforeSignature", " \n\t\v\fquorvel " + Numbers(28, " ")},
        LayoutCase{"NoSpaceAtTheEnd", "quorvel " + Numbers(27, " ") + "27.5"},
        LayoutCase{"TextAfterTheLastSlot", "quorvel " + Numbers(28, " ") + "99 junk\n\x01\xff"},
        LayoutCase{"OtherNumberForms",
                   "quorvel 0.5 +1.5 2.5e0 0.35E1 4.5 0x1.6p2 6.5 " + Numbers(28, " ").substr(28)}),
    [](const testing::TestParamInfo<LayoutCase>& info) { return info.param.name; });

TEST_F(PayFileTest, ShortFileLoadsTheSlotsItHoldsAndKeepsTheRest) {
    ScriptedAnswers answers;
    WriteBytes(path_, "quorvel " + Numbers(10, " "));
    CallFile(0, path_);
    for (int slot = 0; slot < 10; ++slot) EXPECT_EQ(V[slot], slot + 0.5) << slot;
    ExpectUntouchedFrom(10);
    EXPECT_TRUE(answers.AskedSoFar().empty());
}

TEST_F(PayFileTest, ReadingStopsAtTheFirstPlaceWithoutANumber) {
    ScriptedAnswers answers;
    WriteBytes(path_, "quorvel 0.5 1.5 2.5x 3.5 4.5");
    CallFile(0, path_);
    EXPECT_EQ(V[0], 0.5);
    EXPECT_EQ(V[1], 1.5);
    EXPECT_EQ(V[2], 2.5);
    ExpectUntouchedFrom(3);
    EXPECT_TRUE(answers.AskedSoFar().empty());
}

TEST_F(PayFileTest, SignatureAloneLoadsNothingAndSaysNothing) {
    ScriptedAnswers answers;
    WriteBytes(path_, "quorvel");
    CallFile(0, path_);
    ExpectUntouchedFrom(0);
    EXPECT_TRUE(answers.AskedSoFar().empty());
}

class PayFileSignatureTest : public PayFileTest, public testing::WithParamInterface<LayoutCase> {};

TEST_P(PayFileSignatureTest, RejectsAnythingButTheExactFirstWord) {
    ScriptedAnswers answers;
    WriteBytes(path_, GetParam().text);
    CallFile(0, path_);
    EXPECT_EQ(answers.AskedSoFar(), std::vector<Asked>{NotPayFile});
    ExpectUntouchedFrom(0);
}

INSTANTIATE_TEST_SUITE_P(
    Words, PayFileSignatureTest,
    testing::Values(LayoutCase{"Capitalised", "Quorvel " + Numbers(28, " ")},
                    LayoutCase{"UpperCase", "QUORVEL " + Numbers(28, " ")},
                    LayoutCase{"LongerWord", "quorvels " + Numbers(28, " ")},
                    LayoutCase{"NumberJoinedOn", "quorvel" + Numbers(28, " ")},
                    LayoutCase{"ShorterWord", "quorve " + Numbers(28, " ")},
                    LayoutCase{"NulInsideWord", std::string("quorvel\0 1.5", 12)},
                    LayoutCase{"NumbersOnly", Numbers(28, " ")}, LayoutCase{"Empty", ""},
                    LayoutCase{"OnlyWhiteSpace", " \t\r\n  \n"}),
    [](const testing::TestParamInfo<LayoutCase>& info) { return info.param.name; });

TEST_F(PayFileTest, OpenFailureAsksUntilCancelAndKeepsTheTable) {
    for (const std::string& name : {path_, scratch_.Path().string(), std::string()}) {
        ScriptedAnswers answers{{IDOK}, {IDOK}, {IDCANCEL}};
        CallFile(0, name);
        EXPECT_EQ(answers.AskedSoFar(), (std::vector<Asked>{OpenError, OpenError, OpenError}))
            << '"' << name << '"';
        ExpectUntouchedFrom(0);
    }
}

TEST_F(PayFileTest, RetryAfterAFailedOpenReadsTheFileThatAppeared) {
    ScriptedAnswers answers{{IDOK, [this] { WriteBytes(path_, "quorvel 7.25"); }}};
    CallFile(0, path_);
    EXPECT_EQ(answers.AskedSoFar(), std::vector<Asked>{OpenError});
    EXPECT_EQ(V[0], 7.25);
    ExpectUntouchedFrom(1);
}

TEST_F(PayFileTest, SaveReplacesAnExistingFileWithoutAsking) {
    ScriptedAnswers answers;
    WriteBytes(path_, "an older, longer file that must not leave a tail behind");
    EnterWorkedExampleInputs();
    CallFile(1, path_);
    EXPECT_EQ(ReadBytes(path_), WorkedExampleFile);
    EXPECT_TRUE(answers.AskedSoFar().empty());
}

TEST_F(PayFileTest, SaveAsWritesANewNameWithoutAsking) {
    ScriptedAnswers answers;
    EnterWorkedExampleInputs();
    CallFile(2, path_);
    EXPECT_EQ(ReadBytes(path_), WorkedExampleFile);
    EXPECT_TRUE(answers.AskedSoFar().empty());
}

TEST_F(PayFileTest, SaveAsAsksBeforeReplacingAndCancelKeepsTheOldFile) {
    WriteBytes(path_, "old");
    EnterWorkedExampleInputs();
    {
        ScriptedAnswers answers{{IDCANCEL}};
        CallFile(2, path_);
        EXPECT_EQ(answers.AskedSoFar(), std::vector<Asked>{OverwriteQuestion});
        EXPECT_EQ(ReadBytes(path_), "old");
    }
    ScriptedAnswers answers{{IDOK}};
    CallFile(2, path_);
    EXPECT_EQ(answers.AskedSoFar(), std::vector<Asked>{OverwriteQuestion});
    EXPECT_EQ(ReadBytes(path_), WorkedExampleFile);
}

TEST_F(PayFileTest, SaveRetryAfterOverwriteDoesNotAskAgain) {
    WriteBytes(path_, "old");
    EnterWorkedExampleInputs();
    // Between the question and the write the name turns into a directory, so
    // the first attempt fails; the retry finds it gone again.
    ScriptedAnswers answers{{IDOK,
                             [this] {
                                 fs::remove(path_);
                                 fs::create_directory(path_);
                             }},
                            {IDOK, [this] { fs::remove(path_); }}};
    CallFile(2, path_);
    EXPECT_EQ(answers.AskedSoFar(), (std::vector<Asked>{OverwriteQuestion, SaveError}));
    EXPECT_EQ(ReadBytes(path_), WorkedExampleFile);
}

TEST_F(PayFileTest, SaveFailureAsksUntilCancel) {
    const std::string missingDirectory = scratch_ / "missing/week.PT7";
    for (const std::string& name :
         {std::string(), scratch_.Path().string(), missingDirectory, path_ + "/"}) {
        for (int option : {1, 2}) {
            ScriptedAnswers answers{{IDOK}, {IDOK}, {IDCANCEL}};
            CallFile(option, name);
            EXPECT_EQ(answers.AskedSoFar(), (std::vector<Asked>{SaveError, SaveError, SaveError}))
                << "option " << option << " \"" << name << '"';
        }
    }
    EXPECT_TRUE(fs::is_directory(scratch_.Path()));
    EXPECT_TRUE(Listing(scratch_.Path()).empty());
}

TEST_F(PayFileTest, UnknownOptionDoesNothing) {
    ScriptedAnswers answers;
    WriteBytes(path_, "quorvel 1 2 3");
    CallFile(-1, path_);
    CallFile(3, path_);
    EXPECT_EQ(ReadBytes(path_), "quorvel 1 2 3");
    ExpectUntouchedFrom(0);
    EXPECT_TRUE(answers.AskedSoFar().empty());
}

}  // namespace
