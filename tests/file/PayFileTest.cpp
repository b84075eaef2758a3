// File, the pay file for the window: which questions it asks, what a retry
// tries again, and when it asks nothing.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/ValueTable.h"
#include "file/PayFile.h"
#include "tests/file/ScriptedAnswers.h"
#include "tests/fixtures/Files.h"
#include "tests/fixtures/FullDevice.h"
#include "tests/fixtures/PayFileExample.h"
#include "tests/fixtures/ScratchDirectory.h"

namespace {

namespace fs = std::filesystem;

// A value no file in these tests holds, to show which slots a read left alone.
constexpr double Untouched = -987.25;

// The tests share this fixture's rules: week_ starts with the same odd value in every slot, so a
// slot that File wrote stands out, and the window handle is set so that the scripted answerer can
// check who owns a message box.
class PayFileTest : public testing::Test {
  protected:
    void SetUp() override {
        // Not a real window, only a non-null value. ScriptedAnswers compares a box's owner with
        // HMainWindow, so a box shown with a null owner fails the test.
        HMainWindow = reinterpret_cast<HWND>(0x95);
        week_.fill(Untouched);
    }
    void TearDown() override { HMainWindow = nullptr; }

    // Calls File on a copy of `path` and checks that File left the name alone.
    void CallFile(int option, const std::string& path) {
        // File takes a writable char pointer, so it gets a copy, and the comparison afterwards
        // catches a change to the characters. The return value expected is 0 even where the user
        // cancels or the option is unknown.
        std::string name = path;
        EXPECT_EQ(File(option, name.data(), week_), 0);
        EXPECT_EQ(name, path);
    }

    // Checks from `slot` to the end of the table, so 0 means that nothing was loaded at all. Exact
    // comparison of doubles is right here because the value is only stored, not computed.
    void ExpectUntouchedFrom(int slot) const {
        for (int i = slot; i < ValueCount; ++i) EXPECT_EQ(week_[i], Untouched) << "slot " << i;
    }

    TValueTable week_{};
    ScratchDirectory scratch_;
    // Initialised from scratch_, so it must stay declared after it.
    const std::string path_ = scratch_ / "week.PT7";
};

TEST_F(PayFileTest, OpenLoadsThePayFileWithoutAWord) {
    // An empty script still records each box and answers it with Cancel, so the empty list at the
    // end proves that no box was shown.
    ScriptedAnswers answers;
    WriteBytes(path_, PayFileExampleText);
    TValueTable expected{};
    EnterPayFileExample(expected);

    CallFile(0, path_);

    // week_ began at -987.25 throughout, so a slot that the load skipped would differ from the
    // expected table.
    for (int slot = 0; slot < ValueCount; ++slot) EXPECT_EQ(week_[slot], expected[slot]) << slot;
    EXPECT_TRUE(answers.AskedSoFar().empty());
}

TEST_F(PayFileTest, OpenOfAnotherFileSaysSoOnceAndKeepsTheTable) {
    // One answer more than is needed. If File asked again, the second box would be recorded too
    // and the comparison with a single entry would fail.
    ScriptedAnswers answers{{IDOK}, {IDOK}};
    // The capital letter is enough for a refusal, since "quorvel 7.25" loads in another test. Were
    // the word accepted, 1.5 and 2.5 would show up in the table.
    WriteBytes(path_, "Quorvel 1.5 2.5");
    CallFile(0, path_);
    EXPECT_EQ(answers.AskedSoFar(), std::vector<Asked>{NotPayFile});
    ExpectUntouchedFrom(0);
}

// Used by both the open and the save failures. Name becomes part of the test's name, where
// GoogleTest wants letters, digits and underscores only, and it must be unique within its suite.
struct NameCase {
    const char* Name;
    std::string Path;  // under the scratch directory; "" stays empty
};

std::string NameCaseName(const testing::TestParamInfo<NameCase>& info) { return info.param.Name; }

class PayFileOpenFailureTest : public PayFileTest, public testing::WithParamInterface<NameCase> {};

TEST_P(PayFileOpenFailureTest, AsksUntilCancelAndKeepsTheTable) {
    // An empty path is passed on as it is, because joined to the scratch directory it would no
    // longer be empty.
    const std::string name = GetParam().Path.empty() ? "" : scratch_ / GetParam().Path;
    // Each OK brings one more attempt: fail, OK, fail, OK, fail, Cancel makes three boxes. A box
    // after Cancel would be recorded as a fourth.
    ScriptedAnswers answers{{IDOK}, {IDOK}, {IDCANCEL}};
    CallFile(0, name);
    EXPECT_EQ(answers.AskedSoFar(), (std::vector<Asked>{OpenError, OpenError, OpenError}));
    ExpectUntouchedFrom(0);
}

INSTANTIATE_TEST_SUITE_P(Names, PayFileOpenFailureTest,
                         testing::Values(NameCase{"MissingFile", "week.PT7"},
                                         NameCase{"Directory", "."}, NameCase{"EmptyName", ""}),
                         NameCaseName);

TEST_F(PayFileTest, RetryAfterAFailedOpenReadsTheFileThatAppeared) {
    // The action runs before the button is returned, so the file exists by the time File tries
    // again. That second attempt succeeds, which leaves one question in the record.
    ScriptedAnswers answers{{IDOK, [this] { WriteBytes(path_, "quorvel 7.25"); }}};
    CallFile(0, path_);
    EXPECT_EQ(answers.AskedSoFar(), std::vector<Asked>{OpenError});
    EXPECT_EQ(week_[0], 7.25);
    // A file with a single value fills slot 0 only; the later slots keep what they held and are
    // not set to zero.
    ExpectUntouchedFrom(1);
}

// Option 1 saves under the current name and replaces an old file without a question; option 2 is
// Save As, which is quiet only while the name is free. OldFile says whether the name is taken
// beforehand.
struct QuietSaveCase {
    const char* Name;
    int Option;
    bool OldFile;
};

class PayFileQuietSaveTest : public PayFileTest,
                             public testing::WithParamInterface<QuietSaveCase> {};

TEST_P(PayFileQuietSaveTest, WritesWithoutAsking) {
    ScriptedAnswers answers;
    if (GetParam().OldFile) {
        WriteBytes(path_, "an older, longer file that must not leave a tail behind");
    }
    EnterPayFileExample(week_);
    CallFile(GetParam().Option, path_);
    EXPECT_EQ(ReadBytes(path_), PayFileExampleText);
    EXPECT_TRUE(answers.AskedSoFar().empty());
}

INSTANTIATE_TEST_SUITE_P(Saves, PayFileQuietSaveTest,
                         testing::Values(QuietSaveCase{"SaveReplacesAnExistingFile", 1, true},
                                         QuietSaveCase{"SaveAsWritesANewName", 2, false}),
                         [](const testing::TestParamInfo<QuietSaveCase>& info) {
                             return info.param.Name;
                         });

TEST_F(PayFileTest, SaveAsAsksBeforeReplacingAndCancelKeepsTheOldFile) {
    WriteBytes(path_, "old");
    EnterPayFileExample(week_);
    {
        // The block ends this script before the next one is installed, so each call has its own
        // answers and its own record.
        ScriptedAnswers answers{{IDCANCEL}};
        CallFile(2, path_);
        EXPECT_EQ(answers.AskedSoFar(), std::vector<Asked>{OverwriteQuestion});
        EXPECT_EQ(ReadBytes(path_), "old");
    }
    ScriptedAnswers answers{{IDOK}};
    CallFile(2, path_);
    EXPECT_EQ(answers.AskedSoFar(), std::vector<Asked>{OverwriteQuestion});
    EXPECT_EQ(ReadBytes(path_), PayFileExampleText);
}

// The question is about the file a link points to, which the save replaces.
TEST_F(PayFileTest, SaveAsThroughLinksAsksAboutTheFileTheyPointTo) {
    fs::create_directory(scratch_ / "real");
    WriteBytes(scratch_ / "real/week.PT7", "old");
    fs::create_symlink("real/week.PT7", scratch_ / "link.PT7");
    // Relative targets are resolved from the folder holding the link, so the chain runs from
    // link-to-link.PT7 to link.PT7 to real/week.PT7.
    fs::create_symlink("link.PT7", scratch_ / "link-to-link.PT7");
    EnterPayFileExample(week_);
    ScriptedAnswers answers{{IDOK}};

    CallFile(2, scratch_ / "link-to-link.PT7");

    EXPECT_EQ(answers.AskedSoFar(), std::vector<Asked>{OverwriteQuestion});
    // A save that renamed a new file over the name it was given would turn the link into a plain
    // file and leave "old" in the real one.
    EXPECT_TRUE(fs::is_symlink(scratch_ / "link-to-link.PT7"));
    EXPECT_EQ(ReadBytes(scratch_ / "real/week.PT7"), PayFileExampleText);
}

TEST_F(PayFileTest, SaveRetryAfterOverwriteDoesNotAskAgain) {
    WriteBytes(path_, "old");
    EnterPayFileExample(week_);
    // Between the question and the write the name turns into a directory, so
    // the first attempt fails; the retry finds it gone again.
    ScriptedAnswers answers{{IDOK,
                             [this] {
                                 fs::remove(path_);
                                 fs::create_directory(path_);
                             }},
                            {IDOK, [this] { fs::remove(path_); }}};
    // Expected course: the overwrite question, whose answer puts a directory in the way; a failed
    // write and the save question, whose answer removes the directory; then a write that succeeds.
    // That makes two boxes, with the overwrite question first and only once.
    CallFile(2, path_);
    EXPECT_EQ(answers.AskedSoFar(), (std::vector<Asked>{OverwriteQuestion, SaveError}));
    EXPECT_EQ(ReadBytes(path_), PayFileExampleText);
}

class PayFileSaveFailureTest : public PayFileTest, public testing::WithParamInterface<NameCase> {};

TEST_P(PayFileSaveFailureTest, AsksUntilCancel) {
    const std::string name = GetParam().Path.empty() ? "" : scratch_ / GetParam().Path;
    // The same three boxes are expected for Save and Save As, so none of these names may lead to
    // the overwrite question, not even "." which exists. The answerer is built anew for each
    // option, since the script is used up by the first.
    for (int option : {1, 2}) {
        ScriptedAnswers answers{{IDOK}, {IDOK}, {IDCANCEL}};
        CallFile(option, name);
        EXPECT_EQ(answers.AskedSoFar(), (std::vector<Asked>{SaveError, SaveError, SaveError}))
            << "option " << option;
    }
    // After three failed attempts with each option the scratch directory must still be there and
    // empty: no leftover working file, no folder made for the missing one, and no "week.PT7"
    // written by dropping the trailing slash.
    EXPECT_TRUE(fs::is_directory(scratch_.Path()));
    EXPECT_TRUE(Listing(scratch_.Path()).empty());
}

INSTANTIATE_TEST_SUITE_P(Names, PayFileSaveFailureTest,
                         testing::Values(NameCase{"EmptyName", ""}, NameCase{"Directory", "."},
                                         NameCase{"MissingFolder", "missing/week.PT7"},
                                         NameCase{"TrailingSlash", "week.PT7/"}),
                         NameCaseName);

// A device has no content to lose, so Save As asks no overwrite question,
// and it is written in place, so its write failure is a save error.
TEST_F(PayFileTest, WriteFailureOnADeviceIsASaveError) {
    const FullDevice device(scratch_.Path());
    if (!device.Available()) GTEST_SKIP() << "no full device here";
    for (int option : {1, 2}) {
        // One OK and then Cancel means two attempts for each option, so the device must fail the
        // retry as well.
        ScriptedAnswers answers{{IDOK}, {IDCANCEL}};
        CallFile(option, device.Path());
        EXPECT_EQ(answers.AskedSoFar(), (std::vector<Asked>{SaveError, SaveError}))
            << "option " << option;
    }
}

TEST_F(PayFileTest, UnknownOptionDoesNothing) {
    ScriptedAnswers answers;
    // Valid content makes a wrong action visible: an open would put 1, 2 and 3 into the table, and
    // a save would change the bytes.
    WriteBytes(path_, "quorvel 1 2 3");
    // -1 and 3 lie just outside the options 0, 1 and 2.
    CallFile(-1, path_);
    CallFile(3, path_);
    EXPECT_EQ(ReadBytes(path_), "quorvel 1 2 3");
    ExpectUntouchedFrom(0);
    EXPECT_TRUE(answers.AskedSoFar().empty());
}

}  // namespace
