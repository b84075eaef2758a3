// Reading a pay file: which slots a file fills, which first words make a pay
// file, and why a file cannot be opened.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <ostream>
#include <string>

#include "engine/ValueTable.h"
#include "payfile/PayFileReader.h"
#include "tests/fixtures/Files.h"
#include "tests/fixtures/ScratchDirectory.h"
#include "tests/fixtures/Unprivileged.h"

bool operator==(const PayFileRead& a, const PayFileRead& b) {
    return a.Outcome == b.Outcome && a.Error == b.Error;
}

void PrintTo(const PayFileRead& read, std::ostream* out) {
    static const char* const Outcomes[] = {"Loaded", "NotPayFile", "CannotOpen"};
    *out << Outcomes[read.Outcome];
    if (read.Error != 0) *out << " (" << std::strerror(read.Error) << ')';
}

namespace {

namespace fs = std::filesystem;

const PayFileRead Loaded{PayFileRead::Loaded, 0};
const PayFileRead NotPayFile{PayFileRead::NotPayFile, 0};

// A value no file in these tests holds, to show which slots a read left alone.
constexpr double Untouched = -987.25;

class PayFileReaderTest : public testing::Test {
  protected:
    PayFileReaderTest() { std::fill(std::begin(values_), std::end(values_), Untouched); }

    PayFileRead Read(const std::string& path) { return ReadPayFile(path.c_str(), values_); }
    PayFileRead ReadText(const std::string& text) {
        WriteBytes(path_, text);
        return Read(path_);
    }

    bool UntouchedFrom(int slot) const {
        return std::all_of(std::begin(values_) + slot, std::end(values_),
                           [](double value) { return value == Untouched; });
    }

    ScratchDirectory scratch_;
    const std::string path_ = scratch_ / "week.PT7";
    double values_[ValueCount];
};

struct TextCase {
    const char* Name;
    std::string Text;
};

std::string TextCaseName(const testing::TestParamInfo<TextCase>& info) { return info.param.Name; }

std::string Numbers(int count, const std::string& separator) {
    std::string text;
    for (int i = 0; i < count; ++i) text += std::to_string(i) + ".5" + separator;
    return text;
}

class PayFileLayoutTest : public PayFileReaderTest, public testing::WithParamInterface<TextCase> {};

TEST_P(PayFileLayoutTest, LoadsAllSlotsFromAnyWhiteSpace) {
    EXPECT_EQ(ReadText(GetParam().Text), Loaded);
    for (int slot = 0; slot < ValueCount; ++slot) EXPECT_EQ(values_[slot], slot + 0.5) << slot;
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, PayFileLayoutTest,
    testing::Values(TextCase{"SingleLine", "quorvel " + Numbers(28, " ")},
                    TextCase{"SeparateLines", "quorvel\n" + Numbers(28, "\n")},
                    TextCase{"WindowsLineEnds", "quorvel\r\n" + Numbers(28, "\r\n")},
                    TextCase{"Tabs", "quorvel\t" + Numbers(28, "\t")},
                    TextCase{"SeveralSpaces", "quorvel    " + Numbers(28, "   ")},
                    TextCase{"WhiteBeforeSignature", " \n\t\v\fquorvel " + Numbers(28, " ")},
                    TextCase{"NoSpaceAtTheEnd", "quorvel " + Numbers(27, " ") + "27.5"},
                    TextCase{"TextAfterTheLastSlot",
                             "quorvel " + Numbers(28, " ") + "99 junk\n\x01\xff"},
                    TextCase{"OtherNumberForms", "quorvel 0.5 +1.5 2.5e0 0.35E1 4.5 0x1.6p2 6.5 " +
                                                     Numbers(28, " ").substr(28)}),
    TextCaseName);

TEST_F(PayFileReaderTest, ShortFileLoadsTheSlotsItHoldsAndKeepsTheRest) {
    EXPECT_EQ(ReadText("quorvel " + Numbers(10, " ")), Loaded);
    for (int slot = 0; slot < 10; ++slot) EXPECT_EQ(values_[slot], slot + 0.5) << slot;
    EXPECT_TRUE(UntouchedFrom(10));
}

TEST_F(PayFileReaderTest, ReadingStopsAtTheFirstPlaceWithoutANumber) {
    EXPECT_EQ(ReadText("quorvel 0.5 1.5 2.5x 3.5 4.5"), Loaded);
    EXPECT_EQ(values_[0], 0.5);
    EXPECT_EQ(values_[1], 1.5);
    EXPECT_EQ(values_[2], 2.5);
    EXPECT_TRUE(UntouchedFrom(3));
}

TEST_F(PayFileReaderTest, SignatureAloneLoadsNothing) {
    EXPECT_EQ(ReadText("quorvel"), Loaded);
    EXPECT_TRUE(UntouchedFrom(0));
}

class PayFileSignatureTest : public PayFileReaderTest,
                             public testing::WithParamInterface<TextCase> {};

TEST_P(PayFileSignatureTest, RejectsAnythingButTheExactFirstWord) {
    EXPECT_EQ(ReadText(GetParam().Text), NotPayFile);
    EXPECT_TRUE(UntouchedFrom(0));
}

INSTANTIATE_TEST_SUITE_P(
    Words, PayFileSignatureTest,
    testing::Values(TextCase{"Capitalised", "Quorvel " + Numbers(28, " ")},
                    TextCase{"UpperCase", "QUORVEL " + Numbers(28, " ")},
                    TextCase{"LongerWord", "quorvels " + Numbers(28, " ")},
                    TextCase{"NumberJoinedOn", "quorvel" + Numbers(28, " ")},
                    TextCase{"ShorterWord", "quorve " + Numbers(28, " ")},
                    TextCase{"NulInsideWord", std::string("quorvel\0 1.5", 12)},
                    TextCase{"NumbersOnly", Numbers(28, " ")}, TextCase{"Empty", ""},
                    TextCase{"OnlyWhiteSpace", " \t\r\n  \n"}),
    TextCaseName);

// A device and a pipe with no writer read as empty files, at once.
TEST_F(PayFileReaderTest, DeviceAndPipeWithoutWriterAreNoPayFiles) {
    EXPECT_EQ(Read("/dev/null"), NotPayFile);
    const std::string pipe = scratch_ / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(Read(pipe), NotPayFile);
    EXPECT_TRUE(UntouchedFrom(0));
}

struct OpenFailureCase {
    const char* Name;
    std::string Path;  // under the scratch directory, which holds a file "file"
    int Error;
};

class ReaderOpenFailureTest : public PayFileReaderTest,
                              public testing::WithParamInterface<OpenFailureCase> {};

TEST_P(ReaderOpenFailureTest, SaysWhyAndKeepsTheTable) {
    WriteBytes(scratch_ / "file", "quorvel 1.5");
    const std::string path = GetParam().Path.empty() ? "" : scratch_ / GetParam().Path;
    EXPECT_EQ(Read(path), (PayFileRead{PayFileRead::CannotOpen, GetParam().Error}));
    EXPECT_TRUE(UntouchedFrom(0));
}

INSTANTIATE_TEST_SUITE_P(Paths, ReaderOpenFailureTest,
                         testing::Values(OpenFailureCase{"MissingFile", "week.PT7", ENOENT},
                                         OpenFailureCase{"Directory", ".", EISDIR},
                                         OpenFailureCase{"EmptyName", "", ENOENT},
                                         OpenFailureCase{"FileAsFolder", "file/week.PT7", ENOTDIR}),
                         [](const testing::TestParamInfo<OpenFailureCase>& info) {
                             return info.param.Name;
                         });

TEST_F(PayFileReaderTest, UnreadableFileSaysPermissionDenied) {
    fs::permissions(scratch_.Path(), fs::perms::all);
    WriteBytes(path_, "quorvel 1.5");
    fs::permissions(path_, static_cast<fs::perms>(0200));
    const int verdict = RunUnprivileged([this] {
        const bool refused = Read(path_) == PayFileRead{PayFileRead::CannotOpen, EACCES};
        return refused && UntouchedFrom(0) ? 0 : 1;
    });
    if (verdict == CannotDropRights) GTEST_SKIP() << "cannot become nobody";
    EXPECT_EQ(verdict, 0);
}

}  // namespace
