// Reading a pay file: which slots a file fills, which first words make a pay
// file, and why a file cannot be opened.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <iterator>
#include <limits>
#include <ostream>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/ValueTable.h"
#include "fileio/FileDescriptor.h"
#include "fileio/SystemError.h"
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
    if (read.Error) *out << " (" << read.Error.message() << ')';
}

namespace {

namespace fs = std::filesystem;

const PayFileRead Loaded{PayFileRead::Loaded, {}};
const PayFileRead NotPayFile{PayFileRead::NotPayFile, {}};

constexpr double Inf = std::numeric_limits<double>::infinity();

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
    TValueTable values_;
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

struct StopCase {
    const char* Name;
    std::string Text;
    std::vector<double> Loaded;  // the values of the first slots; the rest keep theirs
};

class PayFileStopTest : public PayFileReaderTest, public testing::WithParamInterface<StopCase> {};

// The numbers are read as the C scanner reads them one after another: a
// doubled sign is no number, and the bytes the scanner took are gone for the
// next number.
TEST_P(PayFileStopTest, LoadsWhatTheScannerReads) {
    EXPECT_EQ(ReadText(GetParam().Text), Loaded);
    const std::vector<double>& loaded = GetParam().Loaded;
    for (size_t slot = 0; slot < loaded.size(); ++slot) EXPECT_EQ(values_[slot], loaded[slot]);
    EXPECT_TRUE(UntouchedFrom(static_cast<int>(loaded.size())));
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, PayFileStopTest,
    testing::Values(StopCase{"DoubledMinus", "quorvel 0.5 --5 2.5", {0.5}},
                    StopCase{"PlusThenMinus", "quorvel 0.5 +-5 2.5", {0.5}},
                    StopCase{"HexPrefixAlone", "quorvel 0.5 0x 2.5", {0.5}},
                    StopCase{"ExponentMarkWithoutDigits", "quorvel 0.5 1e+ 2.5", {0.5, 1, 2.5}},
                    StopCase{"WordBeforeAParenthesis", "quorvel 0.5 inf(1) 2.5", {0.5, Inf}}),
    [](const testing::TestParamInfo<StopCase>& info) { return info.param.Name; });

// Reading ends after the first MiB as if the file ended there: the number
// that crosses the limit is cut, later slots keep their values.
TEST_F(PayFileReaderTest, EverythingAfterTheFirstMiBIsAbsent) {
    constexpr size_t Limit = size_t{1} << 20;
    std::string text = "quorvel 0.5";
    text.resize(Limit - 1, ' ');
    text += "25 3.5";
    EXPECT_EQ(ReadText(text), Loaded);
    EXPECT_EQ(values_[0], 0.5);
    EXPECT_EQ(values_[1], 2);
    EXPECT_TRUE(UntouchedFrom(2));
}

// A pipe that sends one endless number: the reader stops after the first
// MiB, so what it takes from the pipe stays near that, however much is sent.
TEST_F(PayFileReaderTest, EndlessNumberFromAPipeIsReadOnlyUpToTheLimit) {
    constexpr size_t Limit = size_t{1} << 20;
    constexpr size_t Sent = 16 * Limit;
    constexpr size_t Chunk = 4096;
    const std::string pipe = scratch_ / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // Keeps the pipe open for reading, so the writer can open it before the
    // reader does and its writes wait instead of failing once the reader is gone.
    FileDescriptor holder(::open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    FileDescriptor writer(::open(pipe.c_str(), O_WRONLY | O_CLOEXEC));
    ASSERT_TRUE(holder.IsOpen() && writer.IsOpen());
    std::signal(SIGPIPE, SIG_IGN);
    size_t written = 0;
    const size_t capacity = static_cast<size_t>(::fcntl(writer.Get(), F_GETPIPE_SZ));
    std::thread sender([&writer, &written] {
        const std::string chunk(Chunk, '7');
        if (::write(writer.Get(), "quorvel ", 8) != 8) return;
        while (written < Sent) {
            const ssize_t count = ::write(writer.Get(), chunk.data(), chunk.size());
            if (count <= 0) break;
            written += static_cast<size_t>(count);
        }
        writer.Close();
    });

    const PayFileRead read = Read(pipe);
    holder.Close();
    sender.join();
    EXPECT_EQ(read, Loaded);
    EXPECT_EQ(values_[0], Inf);
    EXPECT_TRUE(UntouchedFrom(1));
    // What the pipe still held when its readers went is at most its capacity.
    EXPECT_LE(written, Limit + capacity + Chunk);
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
    EXPECT_EQ(Read(path), (PayFileRead{PayFileRead::CannotOpen, SystemError(GetParam().Error)}));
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
    const int verdict = RunUnprivileged({path_}, [this] {
        const bool refused =
            Read(path_) == PayFileRead{PayFileRead::CannotOpen, SystemError(EACCES)};
        return refused && UntouchedFrom(0) ? 0 : 1;
    });
    if (verdict == CannotDropRights) GTEST_SKIP() << "cannot become nobody";
    if (verdict == CannotReach) GTEST_SKIP() << "nobody cannot reach " << path_;
    EXPECT_EQ(verdict, 0);
}

}  // namespace
