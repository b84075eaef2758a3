// One file per employee (batch --pdf-each, --payfile-each): every name is
// made and checked before any file is written, each report is the row's
// page of --pdf, each pay file is what Save writes, and a run that fails
// leaves every old file as it was and no fresh file behind.

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CliFixture.h"
#include "engine/ValueTable.h"
#include "payfile/PayFileReader.h"
#include "tests/fixtures/Files.h"

using ::testing::ContainsRegex;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

namespace {

namespace fs = std::filesystem;

using Names = std::vector<std::string>;

const std::string KRoster =
    "Name,Id,StraightHours,HourlyRate,FilingStatus\n"
    "Ada,7,40,10,1\n"
    "Bob,8,38.5,12.25,2\n"
    "Cy,9,20,15,1\n";

// Runs `command` by sh in the scratch folder, with the tool as $0.
ProcessResult InScratch(const fs::path& scratch, const std::string& command) {
    // The arguments after the command string become $0 and $1, so paths with spaces need no
    // escaping inside the command. The cd happens in the shell itself, so both sides of a pipe in
    // the command run in the scratch folder, and a failed cd keeps the command from running.
    // Working there lets the tests give relative names and expect them unchanged in the messages.
    return RunProcess({"sh", "-c", "cd \"$1\" && " + command, QUORVEL_CLI, scratch.string()},
                      {{"LC_ALL", "C"}});
}

// Options is shell text that sh parses, so its templates stand in single quotes; without them the
// tab in one case would split the argument in two.
struct RefusedRun {
    const char* Name;
    const char* Roster;   // r.csv; the folders stubs/ and weeks/ exist
    const char* Options;  // after "batch r.csv -o out.csv"
    int Status;
    const char* Message;  // after "quorvel-cli: "
};

// CliTest already derives from ::testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class RefusedRuns : public CliTest, public ::testing::WithParamInterface<RefusedRun> {};

// Refused before any file is written: no results, no file in the folders,
// no fresh file anywhere.
TEST_P(RefusedRuns, WriteNothing) {
    WriteFile("r.csv", GetParam().Roster);
    // Both folders exist beforehand, so a refusal under stubs/ or weeks/ cannot come from a
    // missing folder.
    fs::create_directory(scratch_ / "stubs");
    fs::create_directory(scratch_ / "weeks");
    const ProcessResult result =
        InScratch(scratch_, std::string("\"$0\" batch r.csv -o out.csv ") + GetParam().Options);
    EXPECT_EQ(result.ExitStatus, GetParam().Status);
    EXPECT_EQ(result.Err, std::string("quorvel-cli: ") + GetParam().Message + "\n");
    // The whole folder is compared, so a leftover temporary file would fail the test just as
    // out.csv would.
    EXPECT_EQ(Listing(scratch_), (Names{"r.csv", "stubs", "weeks"}));
    EXPECT_EQ(Listing(scratch_ / "stubs"), Names{});
    EXPECT_EQ(Listing(scratch_ / "weeks"), Names{});
}

INSTANTIATE_TEST_SUITE_P(
    Cli, RefusedRuns,
    ::testing::Values(
        RefusedRun{"TwoRowsGiveOneName", "Name,Id,FilingStatus\nAda,7,1\nBob,8,1\nCy,7,1\n",
                   "--payfile-each 'weeks/{Id}.PT7'", 2,
                   "r.csv:4: --payfile-each: the name \"weeks/7.PT7\" is also line 2's"},
        RefusedRun{"NamesFromTheCellsAsRead", "Name,Id,FilingStatus\nAda,7, 1\nBob,7,1\n",
                   "--pdf-each 'stubs/{Id}-{FilingStatus}.pdf'", 2,
                   "r.csv:3: --pdf-each: the name \"stubs/7-1.pdf\" is also line 2's"},
        RefusedRun{"EmptyCell", "Name,Id,FilingStatus\nAda,7,1\nBob,,1\n",
                   "--pdf-each 'stubs/{Id}.pdf'", 2,
                   "r.csv:3: --pdf-each: Id: an empty cell cannot name a file"},
        RefusedRun{"ColumnNamedWithAControlByte", "Name,\"I\td\",FilingStatus\nAda,,1\n",
                   "--pdf-each 'stubs/{I\td}.pdf'", 2,
                   "r.csv:2: --pdf-each: I\\td: an empty cell cannot name a file"},
        RefusedRun{"CellWithASlash", "Name,Id,FilingStatus\nAda,7,1\nBob,../8,1\n",
                   "--payfile-each 'weeks/{Id}.PT7'", 2,
                   "r.csv:3: --payfile-each: Id: \"../8\" holds \"/\", which would name a folder"},
        RefusedRun{"CellWithAControlByte", "Name,Id,FilingStatus\n\"A\tda\",7,1\n",
                   "--payfile-each 'weeks/{Name}.PT7'", 2,
                   "r.csv:2: --payfile-each: Name: \"A\\tda\" holds a control character, which "
                   "no file name may"},
        RefusedRun{"CellMakingAParentFolder", "Name,Id,FilingStatus\nAda,..,1\n",
                   "--payfile-each '{Id}/weeks/{Name}.PT7'", 2,
                   "r.csv:2: --payfile-each: Id: the name \"../weeks/Ada.PT7\" has \"..\" as a "
                   "folder, which no cell may make"},
        RefusedRun{"CellMakingTheFolderItself", "Name,Id,FilingStatus\nAda,.,1\n",
                   "--payfile-each '{Id}'", 2,
                   "r.csv:2: --payfile-each: Id: the name \".\" has \".\" as a folder, which no "
                   "cell may make"},
        RefusedRun{"UnknownColumn", "Name,Id,FilingStatus\nAda,7,1\n",
                   "--pdf-each 'stubs/{ID}.pdf'", 2,
                   "r.csv:1: --pdf-each: the roster has no column \"ID\""},
        RefusedRun{"NoPlaceholder", "Name,Id,FilingStatus\nAda,7,1\n",
                   "--payfile-each weeks/all.PT7", 2,
                   "r.csv:1: --payfile-each: the template has no {Column} placeholder, so every "
                   "row would get the same name"},
        RefusedRun{"MissingFolder", "Name,Id,FilingStatus\nAda,7,1\n",
                   "--payfile-each 'new/{Id}.PT7'", 1,
                   "cannot write \"new/7.PT7\": No such file or directory"},
        RefusedRun{"NameOfTheRoster", "Name,Id,FilingStatus\nr,7,1\n",
                   "--payfile-each '{Name}.csv'", 2,
                   "cannot write the pay file \"r.csv\": it is also the roster \"r.csv\""},
        RefusedRun{"NameOfTheResults", "Name,Id,FilingStatus\nout,7,1\n",
                   "--pdf-each './{Name}.csv'", 2,
                   "cannot write the report \"./out.csv\": it is also the results \"out.csv\""},
        RefusedRun{"NameOfTheOtherTemplates", "Name,Id,FilingStatus\nAda,7,1\nBob,8,1\n",
                   "--pdf-each 'stubs/{Id}' --payfile-each 'stubs/{Id}'", 2,
                   "cannot write the pay file \"stubs/7\": it is also the report \"stubs/7\""}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(CliTest, CheckWritesNoFilePerEmployee) {
    const std::string roster = WriteFile("r.csv", KRoster);
    const ProcessResult result = Cli({"batch", "--check", roster, "--pdf-each", "{Id}.pdf"});
    // The combination is refused outright instead of the per-employee option being ignored during
    // a check.
    EXPECT_EQ(result.ExitStatus, 2);
    EXPECT_THAT(result.Err, HasSubstr("--check writes nothing"));
}

// Each report is its row's page of --pdf, with the row's comment; each pay
// file holds the bytes calc -o saves for the row's inputs and reads back;
// an old file of a name is replaced, and no fresh file is left.
TEST_F(CliTest, EveryRowGetsItsReportAndItsPayFile) {
    const std::string roster = WriteFile("r.csv", KRoster);
    fs::create_directory(scratch_ / "stubs");
    fs::create_directory(scratch_ / "weeks");
    // Bob's pay file exists before the run. The listing below would look the same if it were kept,
    // so the replacement is proved by the byte comparison with calc's file.
    WriteFile("weeks/Bob.PT7", "an old week");
    const ProcessResult result =
        Cli({"batch", roster, "-o", Path("out.csv"), "--pdf", Path("all.pdf"), "--pdf-each",
             Path("stubs") + "/{Id}.pdf", "--payfile-each", Path("weeks") + "/{Name}.PT7",
             "--comment", "{Name}, employee {Id}", "--date", "2026-12-18"});
    // ASSERT, because everything after this reads files that a failed run would not have made.
    ASSERT_EQ(result.ExitStatus, 0) << result.Err;
    EXPECT_EQ(result.Err, "");
    EXPECT_EQ(Listing(scratch_ / "stubs"), (Names{"7.pdf", "8.pdf", "9.pdf"}));
    EXPECT_EQ(Listing(scratch_ / "weeks"), (Names{"Ada.PT7", "Bob.PT7", "Cy.PT7"}));

    // Repeats KRoster as name, Id and calc assignments. The order must stay that of the roster, as
    // the index picks the page to compare.
    const std::vector<std::vector<std::string>> rows = {
        {"Ada", "7", "StraightHours=40", "HourlyRate=10", "FilingStatus=1"},
        {"Bob", "8", "StraightHours=38.5", "HourlyRate=12.25", "FilingStatus=2"},
        {"Cy", "9", "StraightHours=20", "HourlyRate=15", "FilingStatus=1"}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string& name = rows[i][0];
        const std::string report = Path("stubs/" + rows[i][1] + ".pdf");
        // Row i is page i + 1 of all.pdf: Bob, at index 1, is compared with page 2. In his own
        // report he is on page 1.
        EXPECT_EQ(PdfPageText(report, 1), PdfPageText(Path("all.pdf"), static_cast<int>(i) + 1))
            << name;
        // Two pages that both lacked the comment would still be equal, so the filled-in template,
        // such as "Bob, employee 8", is looked for separately.
        EXPECT_THAT(PdfPageText(report, 1), HasSubstr(name + ", employee " + rows[i][1])) << name;
        // The line end in the pattern keeps a count such as 10 or 12 from matching.
        EXPECT_THAT(RunProcess({"pdfinfo", report}).Out, ContainsRegex("Pages: +1\n")) << name;

        // Saved in the scratch folder itself, apart from weeks/, whose files are the ones under
        // test.
        const std::string saved = Path(name + "-calc.PT7");
        // ReadFile gives an empty string for a file it cannot open, so calc must have succeeded
        // before the two contents are compared.
        ASSERT_EQ(Cli({"calc", rows[i][2], rows[i][3], rows[i][4], "-o", saved}).ExitStatus, 0);
        const std::string payFile = Path("weeks/" + name + ".PT7");
        EXPECT_EQ(ReadFile(payFile), ReadFile(saved)) << name;
        // The table starts zeroed, so a positive NetPay below has to come from the pay file.
        TValueTable values{};
        EXPECT_EQ(ReadPayFile(payFile.c_str(), values).Outcome, PayFileRead::Loaded) << name;
        EXPECT_GT(values[NetPay], 0) << name;
    }
}

// A roster read once, from a pipe, still names every file before any is
// written.
TEST_F(CliTest, RosterOnStandardInputGetsItsFiles) {
    WriteFile("r.csv", KRoster + "Dee,7,10,10,1\n");
    fs::create_directory(scratch_ / "weeks");
    const ProcessResult refused =
        InScratch(scratch_, "cat r.csv | \"$0\" batch - -o out.csv --payfile-each 'weeks/{Id}'");
    EXPECT_EQ(refused.Err,
              "quorvel-cli: (standard input):5: --payfile-each: the name \"weeks/7\" is also "
              "line 2's\n");
    // An empty folder shows that the three good rows were not written before the fourth was read.
    EXPECT_EQ(Listing(scratch_ / "weeks"), Names{});

    // The first four lines are the header and three rows, which drops Dee and leaves the Ids 7, 8
    // and 9 distinct. A pipeline's exit status is that of its last command, so the status checked
    // next is the tool's and not head's.
    const ProcessResult paid = InScratch(
        scratch_, "head -n 4 r.csv | \"$0\" batch - -o out.csv --payfile-each 'weeks/{Id}'");
    EXPECT_EQ(paid.ExitStatus, 0) << paid.Err;
    EXPECT_EQ(Listing(scratch_ / "weeks"), (Names{"7", "8", "9"}));
}

// Unlike a RefusedRun, the names here pass the checks, and the failure comes from what the file
// system holds at the last row's path.
struct HalfWayFailure {
    const char* Name;
    const char* Template;  // Cy's file meets what is at "blocked"
    const char* Message;   // after "quorvel-cli: "
};

class FilesFailingHalfWay : public CliTest, public ::testing::WithParamInterface<HalfWayFailure> {};

// The first rows' files were ready when the last failed: none is
// committed, the old ones stay whole, the results too.
TEST_P(FilesFailingHalfWay, CommitNoFileOfTheRun) {
    // Ada and Bob get stubs/7.pdf and stubs/8.pdf from either template. Cy's cells make
    // stubs/blocked.pdf from one and gone/blocked.pdf from the other, so one roster serves both
    // failures.
    WriteFile("r.csv",
              "Name,Id,Folder,StraightHours,HourlyRate\n"
              "Ada,7,stubs,40,10\nBob,8,stubs,38,10\nCy,blocked,gone,30,10\n");
    fs::create_directory(scratch_ / "stubs");
    // A folder under the name of Cy's report, which no file can replace. The folder gone is
    // deliberately not created.
    fs::create_directory(scratch_ / "stubs" / "blocked.pdf");
    WriteFile("stubs/7.pdf", "an old report");
    WriteFile("out.csv", "old results");
    // Taken after the setup and before the run, so it holds 7.pdf and blocked.pdf. An 8.pdf, a
    // .PT7 file or a temporary file added by the run would make the later listing differ.
    const std::vector<std::string> before = Listing(scratch_ / "stubs");

    const ProcessResult result =
        InScratch(scratch_, std::string("\"$0\" batch r.csv -o out.csv --pdf-each '") +
                                GetParam().Template + "' --payfile-each 'stubs/{Id}.PT7'");
    EXPECT_EQ(result.ExitStatus, 1);
    EXPECT_EQ(result.Err, std::string("quorvel-cli: ") + GetParam().Message + "\n");
    EXPECT_THAT(Listing(scratch_ / "stubs"), ElementsAreArray(before));
    // The listing compares names alone, so the old report and the old results are also read back
    // to show that neither was overwritten.
    EXPECT_EQ(ReadFile(Path("stubs/7.pdf")), "an old report");
    EXPECT_EQ(ReadFile(Path("out.csv")), "old results");
    // Also shows that the run did not create the missing folder and left nothing beside out.csv.
    EXPECT_EQ(Listing(scratch_), (Names{"out.csv", "r.csv", "stubs"}));
}

// Both cases expect the system's own reason after the path, one for a target of the wrong kind and
// one for a parent folder that does not exist.
INSTANTIATE_TEST_SUITE_P(
    Cli, FilesFailingHalfWay,
    ::testing::Values(HalfWayFailure{"TargetIsAFolder", "stubs/{Id}.pdf",
                                     "cannot write \"stubs/blocked.pdf\": Is a directory"},
                      HalfWayFailure{
                          "FolderOfOneRowIsMissing", "{Folder}/{Id}.pdf",
                          "cannot write \"gone/blocked.pdf\": No such file or directory"}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
