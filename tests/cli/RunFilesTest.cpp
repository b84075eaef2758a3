// The files of a roster run: no output may be the roster or the other
// output, and the outputs are committed all together or not at all.

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CliFixture.h"
#include "tests/fixtures/Files.h"
#include "tests/fixtures/FullDevice.h"
#include "tests/fixtures/SmallDisk.h"

using ::testing::ElementsAreArray;

namespace {

namespace fs = std::filesystem;

// Runs the command-line tool on files in a scratch folder, then checks its exit status, its
// messages, the files' content and the folder listing. Two kinds of failure are told apart: a
// command whose files clash is refused with status 2, while a write that fails on the way ends
// with status 1. Each parameterized body takes its cases from the table that follows it. Old
// outputs are planted before the failing runs, so a lost, half-written or leftover file shows up
// afterwards.
const std::string KRoster = "Name,StraightHours,HourlyRate\nAda,40,10\nBob,38.5,12.25\n";

struct SameFileCase {
    // Becomes the last part of the test's name, so googletest needs it to be unique and made of
    // letters and digits.
    const char* Name;
    // Run by sh in the scratch folder, with the tool as $0; s.csv holds the
    // roster, old.csv and old.pdf old outputs, and link.csv links to s.csv.
    const char* Command;
    // Together with the prefix and a newline this must be the whole of standard error, so an extra
    // warning fails the test too.
    const char* Message;  // after "quorvel-cli: "
};

class SameFiles : public CliTest, public ::testing::WithParamInterface<SameFileCase> {};

// Refused before anything is written: every file keeps its content, and no
// fresh file is left.
TEST_P(SameFiles, AreRefusedBeforeAnyOutput) {
    WriteFile("s.csv", KRoster);
    WriteFile("old.csv", "old results");
    WriteFile("old.pdf", "old reports");
    fs::create_symlink("s.csv", scratch_ / "link.csv");
    // A hard link is the same inode under a second name. Unlike link.csv there is no link to
    // resolve, so comparing resolved paths would not show that hard.csv is s.csv.
    ASSERT_EQ(::link(Path("s.csv").c_str(), Path("hard.csv").c_str()), 0);
    // Taken after the links are made and before the tool runs, so any name added or removed by the
    // run makes the last check fail.
    const std::vector<std::string> before = Listing(scratch_);

    // After the script, sh takes the next argument as $0 and the one after it as $1: the tool and
    // the scratch folder. The cd comes first, so relative names and redirections in Command are
    // resolved in the scratch folder.
    const ProcessResult result =
        RunProcess({"sh", "-c", std::string("cd \"$1\" && ") + GetParam().Command, QUORVEL_CLI,
                    scratch_.string()},
                   {{"LC_ALL", "C"}});
    EXPECT_EQ(result.ExitStatus, 2);
    EXPECT_EQ(result.Err, std::string("quorvel-cli: ") + GetParam().Message + "\n");
    // ReportsOverTheRoster names no results file, so its results would go to standard output.
    // Nothing there shows that the refusal came before the first row.
    EXPECT_EQ(result.Out, "");
    EXPECT_EQ(ReadFile(Path("s.csv")), KRoster);
    EXPECT_EQ(ReadFile(Path("old.csv")), "old results");
    EXPECT_EQ(ReadFile(Path("old.pdf")), "old reports");
    EXPECT_THAT(Listing(scratch_), ElementsAreArray(before));
}

// Redirections use >> because a plain > would make the shell empty the roster before the tool
// starts, and the content checks would fail. OneNewFileByTwoNames and NewFileThroughADanglingLink
// name outputs that do not exist yet, so there is no inode to compare. The dangling case keeps the
// tool's status in s, since rm would replace it, and removes its link so that the listing matches
// the one taken before.
INSTANTIATE_TEST_SUITE_P(
    Cli, SameFiles,
    ::testing::Values(
        SameFileCase{"ResultsOverTheRoster", "\"$0\" batch s.csv -o s.csv",
                     "cannot write the results \"s.csv\": it is also the roster \"s.csv\""},
        SameFileCase{"ReportsOverTheRoster", "\"$0\" batch s.csv --pdf s.csv",
                     "cannot write the reports \"s.csv\": it is also the roster \"s.csv\""},
        SameFileCase{"ResultsAndReportsInOneFile", "\"$0\" batch s.csv -o old.csv --pdf old.csv",
                     "cannot write the reports \"old.csv\": it is also the results \"old.csv\""},
        SameFileCase{"OneNewFileByTwoNames", "\"$0\" batch s.csv -o new.csv --pdf ./new.csv",
                     "cannot write the reports \"./new.csv\": it is also the results "
                     "\"new.csv\""},
        SameFileCase{"NewFileThroughADanglingLink",
                     "ln -s made.csv dangling.csv && \"$0\" batch s.csv -o made.csv --pdf "
                     "dangling.csv; s=$?; rm dangling.csv; exit $s",
                     "cannot write the reports \"dangling.csv\": it is also the results "
                     "\"made.csv\""},
        SameFileCase{"RosterThroughALink", "\"$0\" batch link.csv -o s.csv",
                     "cannot write the results \"s.csv\": it is also the roster \"link.csv\""},
        SameFileCase{"ResultsThroughALink", "\"$0\" batch s.csv -o link.csv",
                     "cannot write the results \"link.csv\": it is also the roster \"s.csv\""},
        SameFileCase{"RosterByAHardLink", "\"$0\" batch hard.csv -o s.csv",
                     "cannot write the results \"s.csv\": it is also the roster \"hard.csv\""},
        SameFileCase{"RosterOnStandardInput", "\"$0\" batch - -o s.csv < s.csv",
                     "cannot write the results \"s.csv\": it is also the roster (standard "
                     "input)"},
        SameFileCase{"StandardOutputAppendingToTheRoster", "\"$0\" batch s.csv >> s.csv",
                     "cannot write the results (standard output): it is also the roster "
                     "\"s.csv\""},
        SameFileCase{"DashAppendingToTheRoster", "\"$0\" batch s.csv -o - >> s.csv",
                     "cannot write the results (standard output): it is also the roster "
                     "\"s.csv\""},
        SameFileCase{"StandardOutputThroughItsName", "\"$0\" batch s.csv -o /dev/stdout >> s.csv",
                     "cannot write the results \"/dev/stdout\": it is also the roster \"s.csv\""},
        SameFileCase{"BothOutputsOnStandardOutput",
                     "\"$0\" batch s.csv -o - --pdf /dev/stdout >> old.csv",
                     "cannot write the reports \"/dev/stdout\": it is also the results "
                     "(standard output)"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(CliTest, SeparateOutputsAndSharedDevicesAreAllowed) {
    const std::string roster = WriteFile("s.csv", KRoster);
    // Both outputs go to one device here, which would be refused for a regular file such as
    // old.csv. Writing to /dev/null overwrites nothing, so the clash does no harm.
    const ProcessResult toNull = Cli({"batch", roster, "-o", "/dev/null", "--pdf", "/dev/null"});
    EXPECT_EQ(toNull.ExitStatus, 0) << toNull.Err;
    const ProcessResult apart = Cli({"batch", roster, "-o", Path("r.csv"), "--pdf", Path("r.pdf")});
    EXPECT_EQ(apart.ExitStatus, 0) << apart.Err;
    EXPECT_EQ(ReadFile(roster), KRoster);
}

// Saving a pay file over the one it was read from is a save.
TEST_F(CliTest, CalcMaySaveOverItsOwnFile) {
    const std::string week = WriteFile("week.pt7", KWorkedExampleFile);
    const ProcessResult result = Cli({"calc", week, "HourlyRate=20", "-o", week});
    EXPECT_EQ(result.ExitStatus, 0) << result.Err;
    // A second process reads the file back, so the new rate must have reached the disk and the
    // saved file must still be readable as a pay file.
    const ProcessResult show = Cli({"show", week});
    EXPECT_THAT(Lines(show.Out), ::testing::Contains("HourlyRate\t20.00"));
}

struct HalfWayCase {
    const char* Name;
    // Picks which output goes to the full device; the other one gets an ordinary file that could
    // be written.
    bool ResultsFail;  // else the reports
    bool ResultsOnStandardOutput;
};

class FailedHalfWay : public CliTest, public ::testing::WithParamInterface<HalfWayCase> {};

// When one output cannot be written, the other is not committed either:
// both old files stay whole, and the message names the one that failed.
TEST_P(FailedHalfWay, LeavesEveryOldOutputWhole) {
    const HalfWayCase& c = GetParam();
    const FullDevice full(scratch_);
    if (!full.Available()) GTEST_SKIP() << "no full device here";
    std::string rows;
    // The rows come to 42,890 bytes, from 19 for "Employee 0,40,12.5" with its newline up to 22
    // for "Employee 1999,40,12.5", so the outputs are far longer than those of the two-row roster.
    for (int i = 0; i < 2000; ++i) rows += "Employee " + std::to_string(i) + ",40,12.5\n";
    const std::string roster = WriteFile("s.csv", "Name,StraightHours,HourlyRate\n" + rows);
    const std::string results = WriteFile("old.csv", "old results");
    const std::string reports = WriteFile("old.pdf", "old reports");

    // When the results fail, old.csv is not a target at all, and the reports aimed at old.pdf must
    // be held back. When the reports fail, the roles are swapped.
    const std::string resultsTarget = c.ResultsFail ? full.Path() : results;
    const std::string reportsTarget = c.ResultsFail ? reports : full.Path();
    ProcessResult result;
    if (c.ResultsOnStandardOutput) {
        // The shell opens $3 with > before the tool starts, so a regular file there is already
        // empty by then, whatever the tool does later.
        result = RunProcess({"sh", "-c", "exec \"$0\" batch \"$1\" --pdf \"$2\" > \"$3\"",
                             QUORVEL_CLI, roster, reportsTarget, resultsTarget},
                            {{"LC_ALL", "C"}});
    } else {
        result = Cli({"batch", roster, "-o", resultsTarget, "--pdf", reportsTarget});
    }
    // Standard output has no path to quote. With both flags set the message says: cannot write
    // standard output. In the other three cases it quotes the full device's path, even where the
    // results go to standard output but the reports fail.
    const std::string failed =
        c.ResultsOnStandardOutput && c.ResultsFail ? "standard output" : "\"" + full.Path() + "\"";
    EXPECT_EQ(result.ExitStatus, 1);
    EXPECT_EQ(result.Err, "quorvel-cli: cannot write " + failed + ": No space left on device\n");
    // With the results on standard output and the reports failing, the shell has already emptied
    // old.csv, so no old text can be expected and the file is compared with itself. The other
    // three cases must still find the old results.
    EXPECT_EQ(ReadFile(results),
              c.ResultsOnStandardOutput && !c.ResultsFail ? ReadFile(results) : "old results");
    EXPECT_EQ(ReadFile(reports), "old reports");
    // Names are compared in order. The entry "full" belongs to the full device, and a fresh file
    // left behind by either output would appear as an extra name.
    EXPECT_THAT(Listing(scratch_), ElementsAreArray({"full", "old.csv", "old.pdf", "s.csv"}));
}

// The four cases are all the combinations of the two flags.
INSTANTIATE_TEST_SUITE_P(Cli, FailedHalfWay,
                         ::testing::Values(HalfWayCase{"ResultsFile", true, false},
                                           HalfWayCase{"ResultsOnStandardOutput", true, true},
                                           HalfWayCase{"Reports", false, false},
                                           HalfWayCase{"ReportsWithResultsOnStandardOutput", false,
                                                       true}),
                         [](const auto& info) { return std::string(info.param.Name); });

// A results file that outgrows its disk half-way through the roster: the
// reports, written elsewhere, keep their old content.
TEST_F(CliTest, ResultsOutgrowingTheDiskKeepTheOldReports) {
    // The results and the reports lie on different file systems, so only the results run out of
    // room. The reports could be written in full and must still not replace old.pdf.
    SmallDisk disk(scratch_ / "disk");
    if (!disk.Mounted()) GTEST_SKIP() << "cannot mount a small file system here (needs root)";
    std::string rows;
    for (int i = 0; i < 2000; ++i) rows += "Employee " + std::to_string(i) + ",40,12.5\n";
    const std::string roster = WriteFile("s.csv", "Name,StraightHours,HourlyRate\n" + rows);
    const std::string results = WriteFile("disk/old.csv", "old results");
    const std::string reports = WriteFile("old.pdf", "old reports");
    const ProcessResult result = Cli({"batch", roster, "-o", results, "--pdf", reports});
    EXPECT_EQ(result.ExitStatus, 1);
    EXPECT_EQ(result.Err,
              "quorvel-cli: cannot write \"" + results + "\": No space left on device\n");
    // The old text can survive only if the new rows were not written straight into old.csv.
    EXPECT_EQ(ReadFile(results), "old results");
    EXPECT_EQ(ReadFile(reports), "old reports");
    EXPECT_THAT(Listing(scratch_), ElementsAreArray({"disk", "old.pdf", "s.csv"}));
    // A partly written file left on the small disk would show up here, and would go on taking up
    // its space.
    EXPECT_THAT(Listing(scratch_ / "disk"), ElementsAreArray({"old.csv"}));
}

}  // namespace
