// A roster loaded into the store: the rows and values the batch run writes,
// the findings batch --check lists with the cells they mark, the messages of
// a file that is no roster, progress and cancel, loads side by side.

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "fileio/FileDescriptor.h"
#include "fileio/OutputBuffer.h"
#include "payrun/CsvReader.h"
#include "payrun/MessageText.h"
#include "payrun/RosterCheck.h"
#include "payrun/RosterRun.h"
#include "payrun/ValueViews.h"
#include "rosterstore/RosterLoad.h"
#include "tests/fixtures/Files.h"
#include "tests/fixtures/MemoryFile.h"
#include "tests/fixtures/ScratchDirectory.h"
#include "tests/rosterstore/LoadedRoster.h"

namespace {
// The results rows batch writes for `roster`, after its header.
std::string BatchResults(const std::string& roster) {
    const FileDescriptor in = MemoryFile(roster);
    const FileDescriptor out = MemoryFile("", "results");
    const RunSettings settings;
    CsvReader records(in.Get(), {}, settings.Delimiter);
    RosterRun run(records, settings, false);
    EXPECT_EQ(run.ReadHeader().Kind, RosterOutcome::Paid);
    OutputBuffer buffer(out.Get());
    EXPECT_EQ(run.PayRows(buffer, nullptr, {}, nullptr, {}, {}).Kind, RosterOutcome::Paid);
    EXPECT_FALSE(buffer.Flush());
    std::string text(static_cast<std::size_t>(::lseek(out.Get(), 0, SEEK_CUR)), '\0');
    EXPECT_EQ(::pread(out.Get(), text.data(), text.size(), 0), static_cast<ssize_t>(text.size()));
    return text;
}

// The store's rows written as batch writes its results rows.
std::string StoredResults(const PaidRoster& roster) {
    std::string text;
    for (RowIndex row = 0; row < roster.Rows(); ++row) {
        for (std::size_t i = 0; i < roster.CarriedColumns().size(); ++i) {
            AppendCsvCell(text, roster.CarriedCell(row, i));
            text += ',';
        }
        std::string values(CsvValuesMaxLength, '\0');
        values.resize(static_cast<std::size_t>(WriteCsvValues(values.data(), roster.Values(row)) -
                                               values.data()));
        text += values + '\n';
    }
    return text;
}

struct ListedFinding {
    long Line;
    bool Warning;
    std::string What;
    bool operator==(const ListedFinding& other) const {
        return Line == other.Line && Warning == other.Warning && What == other.What;
    }
};

std::vector<ListedFinding> CheckListing(const std::string& roster,
                                        std::optional<std::string> key = std::nullopt) {
    const FileDescriptor in = MemoryFile(roster);
    const RunSettings settings;
    RosterCheck check(in.Get(), settings, std::move(key));
    std::vector<ListedFinding> listed;
    std::vector<Finding> findings;
    while (check.Next(findings) == RosterCheck::More)
        for (const Finding& finding : findings)
            listed.push_back({finding.Line, finding.Warning, finding.What});
    return listed;
}

TEST(RosterLoad, HoldsTheRowsAndValuesBatchWrites) {
    const std::string roster =
        "Id,Name,StraightHours,OvertimeHours,HourlyRate,FilingStatus,Allowances,Dept,"
        "DoubleTimeHours,OtherPay\n"
        "1,\"Smith, J.\",40,2,18.50,1,1,Shop,0,\n"
        "\n"
        "2,\"Lee\nAnn\",38.5,0,22,2,3,,1,12.5\n"
        " , , , , , , , , , \n"
        "3,Ng,45,5,31.25,1,0,\"Office \"\"B\"\"\",2,0\n";
    const RosterLoad load = LoadedRoster(roster);
    ASSERT_EQ(load.Kind, RosterLoad::Loaded) << load.Message;
    const PaidRoster& store = *load.Roster;
    EXPECT_EQ(StoredResults(store), BatchResults(roster));
    std::vector<long> lines;
    for (RowIndex row = 0; row < store.Rows(); ++row) lines.push_back(store.Line(row));
    EXPECT_EQ(lines, (std::vector<long>{2, 4, 7}));
    EXPECT_TRUE(store.Findings().empty());
}

TEST(RosterLoad, KeepsEachPaidRowsCommentAsTheReportHasIt) {
    const std::string roster =
        "Id,Name,StraightHours,HourlyRate,Comment\n"
        "1,Ng,40,18,Own words\n"
        "2,Lee,40,18,\n"
        "3,Kim,forty,18,Never paid\n";
    const RosterLoad load = LoadedRoster(roster, {"Week of {Name}, {StraightHours} h", {}, {}});
    ASSERT_EQ(load.Kind, RosterLoad::Loaded) << load.Message;
    const PaidRoster& store = *load.Roster;
    ASSERT_EQ(store.Rows(), 3U);
    EXPECT_EQ(store.Comment(0), "Own words");
    EXPECT_EQ(store.Comment(1), "Week of Lee, 40 h");
    EXPECT_EQ(store.Comment(2), "");
    EXPECT_EQ(store.CarriedCell(1, 1), "Lee");
}

// The window shows every carried cell, so one that is not UTF-8 text is a
// problem of its row, marking the cell, where the check only warns of it.
TEST(RosterLoad, MakesACellThatIsNotUtf8AProblemOfItsColumn) {
    const std::string roster =
        "Id,Name,Dept,StraightHours,HourlyRate\n"
        "1,Lee,Shop,40,18\n"
        "2,M\xFCller,Sh\xF6p,40,18\n";
    const std::string tail =
        " is not UTF-8 text; save the roster as CSV UTF-8, or give --encoding windows-1252";
    const RosterLoad load = LoadedRoster(roster);
    ASSERT_EQ(load.Kind, RosterLoad::Loaded) << load.Message;
    const PaidRoster& store = *load.Roster;
    ASSERT_EQ(store.Findings().size(), 2U);
    const std::vector<std::string> words{"Name: \"M\\xfcller\"" + tail,
                                         "Dept: \"Sh\\xf6p\"" + tail};
    for (std::size_t i = 0; i < words.size(); ++i) {
        const RosterFinding& finding = store.Findings()[i];
        EXPECT_EQ(finding.What, words[i]);
        EXPECT_FALSE(finding.Warning);
        EXPECT_EQ(finding.Kind, FindingKind::NotUtf8);
        EXPECT_EQ(finding.Row, 1U);
        EXPECT_EQ(finding.Column, static_cast<int>(i) + 1);
    }
    EXPECT_EQ(store.ProblemCount(), 2U);
    EXPECT_TRUE(store.Paid(0));
    EXPECT_FALSE(store.Paid(1));
    EXPECT_EQ(CheckListing(roster),
              (std::vector<ListedFinding>{{3, true, words[0]}, {3, true, words[1]}}));

    RunSettings windows1252;
    windows1252.Text = RosterText::Windows1252;
    const RosterLoad decoded = LoadedRoster(roster, windows1252);
    ASSERT_EQ(decoded.Kind, RosterLoad::Loaded) << decoded.Message;
    EXPECT_TRUE(decoded.Roster->Findings().empty());
    EXPECT_EQ(decoded.Roster->CarriedCell(1, 1), "M\xC3\xBCller");
    EXPECT_EQ(decoded.Roster->CarriedCell(1, 2), "Sh\xC3\xB6p");
}

TEST(RosterLoad, FindsWhatTheCheckListsAndMarksTheCells) {
    const std::string roster =
        "Id,StraightHours,HourlyRate,Comment\n"
        "1,4O,ten,\n"
        "2,40\n"
        "3,200,20,\n"
        "4,40,20,\n"
        "5,40,20,\"unclosed\n";
    const RosterLoad load = LoadedRoster(roster);
    ASSERT_EQ(load.Kind, RosterLoad::Loaded) << load.Message;
    const PaidRoster& store = *load.Roster;

    std::vector<ListedFinding> listed;
    for (const RosterFinding& finding : store.Findings())
        listed.push_back({finding.Line, finding.Warning, finding.What});
    EXPECT_EQ(listed, CheckListing(roster));

    struct Mark {
        RowIndex Row;
        int Column;
        bool operator==(const Mark& other) const {
            return Row == other.Row && Column == other.Column;
        }
    };
    std::vector<Mark> marks;
    for (const RosterFinding& finding : store.Findings())
        marks.push_back({finding.Row, finding.Column});
    EXPECT_EQ(marks,
              (std::vector<Mark>{{0, 1}, {0, 2}, {1, -1}, {2, -1}, {RosterFinding::NoRow, -1}}));
    EXPECT_EQ(store.ProblemCount(), 4U);

    ASSERT_EQ(store.Rows(), 4U);
    EXPECT_EQ((std::vector<bool>{store.Paid(0), store.Paid(1), store.Paid(2), store.Paid(3)}),
              (std::vector<bool>{false, false, true, true}));
    EXPECT_EQ(store.UnpaidCell(0, 1), "4O");
    EXPECT_EQ(store.UnpaidCell(1, 1), "40");
    EXPECT_EQ(store.UnpaidCell(1, 2), "");
    EXPECT_EQ(store.CarriedCell(1, 0), "2");
    EXPECT_EQ(store.Values(0), TValueTable{});
    EXPECT_GT(store.Values(3)[NetPay], 0);
}

// The pay run's settings reach its load: with spreadsheet numbers a roster
// as a spreadsheet shows it is held as batch pays it written plainly;
// without them each such cell is a problem that names the option and marks
// the cell.
TEST(RosterLoad, ReadsSpreadsheetNumbersAsTheSettingsSay) {
    const std::string shown =
        "Id,StraightHours,HourlyRate,StateTaxPercent\n"
        "1,40,\"$1,024.03\",3.07%\n"
        "2,38.5,($2.50),1%\n";
    const std::string plain =
        "Id,StraightHours,HourlyRate,StateTaxPercent\n"
        "1,40,1024.03,3.07\n"
        "2,38.5,-2.50,1\n";
    RunSettings settings;
    settings.Numbers = NumberCells::Spreadsheet;
    const RosterLoad read = LoadedRoster(shown, settings);
    ASSERT_EQ(read.Kind, RosterLoad::Loaded) << read.Message;
    EXPECT_EQ(StoredResults(*read.Roster), BatchResults(plain));
    EXPECT_EQ(read.Roster->ProblemCount(), 0U);

    const RosterLoad refused = LoadedRoster(shown);
    ASSERT_EQ(refused.Kind, RosterLoad::Loaded) << refused.Message;
    const std::string hint =
        " is not a number; give --spreadsheet-numbers to read numbers as a "
        "spreadsheet shows them";
    std::vector<std::string> problems;
    for (const RosterFinding& finding : refused.Roster->Findings())
        if (!finding.Warning)
            problems.push_back(std::to_string(finding.Row) + "," + std::to_string(finding.Column) +
                               ": " + finding.What);
    EXPECT_EQ(problems,
              (std::vector<std::string>{
                  "0,2: HourlyRate: \"$1,024.03\"" + hint, "0,3: StateTaxPercent: \"3.07%\"" + hint,
                  "1,2: HourlyRate: \"($2.50)\"" + hint, "1,3: StateTaxPercent: \"1%\"" + hint}));
}

// The check tells them after the last row; the store keeps them with the
// rows they name, so that each row shows and selects all of its own.
TEST(RosterLoad, PutsTheWarningsOfTheWholeRosterWithTheirRows) {
    const RosterLoad load = LoadedRoster(
        "Id,StraightHours,HourlyRate,StateTaxPercent\n1,40,20,.05\n2,40,20,0\n3,170,20,.04\n");
    ASSERT_EQ(load.Kind, RosterLoad::Loaded) << load.Message;
    const PaidRoster& store = *load.Roster;
    std::vector<std::pair<RowIndex, long>> placed;
    for (const RosterFinding& finding : store.Findings())
        placed.emplace_back(finding.Row, finding.Line);
    EXPECT_EQ(placed, (std::vector<std::pair<RowIndex, long>>{{0, 2}, {2, 4}, {2, 4}}));
    EXPECT_EQ(store.RowFindings(0), (std::pair<std::size_t, std::size_t>{0, 1}));
    EXPECT_EQ(store.RowFindings(1), (std::pair<std::size_t, std::size_t>{0, 0}));
    EXPECT_EQ(store.RowFindings(2), (std::pair<std::size_t, std::size_t>{1, 3}));
}

// The window's load checks as batch --check does, so that a spreadsheet's
// totals row is a problem there too, marked at the cell that says so.
TEST(RosterLoad, ShowsATotalsRowAsAProblemOfItsCell) {
    const std::string roster =
        "Id,Name,StraightHours,HourlyRate\n"
        "1,Ada,40,20\n"
        ",,,\n"
        ",TOTAL,40,20\n";
    const RosterLoad load = LoadedRoster(roster);
    ASSERT_EQ(load.Kind, RosterLoad::Loaded) << load.Message;
    const PaidRoster& store = *load.Roster;
    ASSERT_EQ(store.Findings().size(), 1U);
    const RosterFinding& finding = store.Findings().front();
    EXPECT_EQ((ListedFinding{finding.Line, finding.Warning, finding.What}),
              CheckListing(roster).front());
    EXPECT_EQ(finding.Line, 4);
    EXPECT_EQ(finding.Row, 1U);
    EXPECT_EQ(finding.Column, 1);
    EXPECT_EQ(store.ProblemCount(), 1U);
    ASSERT_EQ(store.Rows(), 2U);
    EXPECT_TRUE(store.Paid(0));
    EXPECT_FALSE(store.Paid(1));
}

// With a key, the load holds batch --check --key's rule: a repeated key is
// a problem of the later row, and a header without the key's column fails.
TEST(RosterLoad, ARepeatedKeyIsAProblemOfTheLaterRow) {
    const std::string roster =
        "Employee ID,Name,StraightHours,HourlyRate\n"
        "7,Ada,40,20\n"
        "8,Bram,40,20\n"
        " 7 ,Carmen,40,20\n";
    const FileDescriptor file = MemoryFile(roster);
    const std::atomic<bool> cancel(false);
    const RosterLoad load =
        LoadRosterFrom(file.Get(), "roster.csv", {}, {}, cancel, std::string("Employee ID"));
    ASSERT_EQ(load.Kind, RosterLoad::Loaded) << load.Message;
    ASSERT_EQ(load.Roster->Findings().size(), 1U);
    EXPECT_EQ(load.Roster->Findings().front().Line, 4);
    EXPECT_EQ((ListedFinding{4, false, load.Roster->Findings().front().What}),
              CheckListing(roster, "Employee ID").front());
    EXPECT_FALSE(load.Roster->Paid(2));

    const FileDescriptor again = MemoryFile(roster);
    const RosterLoad keyless =
        LoadRosterFrom(again.Get(), "roster.csv", {}, {}, cancel, std::string("Badge"));
    ASSERT_EQ(keyless.Kind, RosterLoad::Failed);
    EXPECT_EQ(keyless.Message,
              "roster.csv: the roster has no column \"Badge\" to tell its employees apart by");
}

struct FailureCase {
    const char* Name;
    const char* Roster;  // nullptr: no file; "/": a directory
    std::string Comment;
};

class RosterLoadFailures : public ::testing::TestWithParam<FailureCase> {};

// The message batch gives for the same file, without the program's name.
std::string BatchMessage(const std::string& path, const FailureCase& failure) {
    if (!failure.Roster)
        return CannotRead(path, std::make_error_code(std::errc::no_such_file_or_directory));
    if (std::string(failure.Roster) == "/")
        return CannotRead(path, std::make_error_code(std::errc::is_a_directory));
    const FileDescriptor in = MemoryFile(failure.Roster);
    const RunSettings settings{failure.Comment, {}, {}};
    CsvReader records(in.Get(), {}, settings.Delimiter);
    RosterRun run(records, settings, true);
    const RosterOutcome header = run.ReadHeader();
    if (header.Kind == RosterOutcome::Empty)
        return Escaped(path) + ": the roster is empty; its first line must name the columns";
    return Escaped(path) + ":" + std::to_string(header.Line) + ": " + header.What;
}

TEST_P(RosterLoadFailures, SayWhatBatchSays) {
    const ScratchDirectory directory;
    const std::string path = directory / "week \"12\".csv";
    if (GetParam().Roster && std::string(GetParam().Roster) == "/")
        std::filesystem::create_directory(path);
    else if (GetParam().Roster)
        WriteBytes(path, GetParam().Roster);
    const std::atomic<bool> cancel(false);
    const RosterLoad load = LoadRoster(path, {GetParam().Comment, {}, {}}, {}, cancel);
    EXPECT_EQ(load.Kind, RosterLoad::Failed);
    EXPECT_EQ(load.Roster, nullptr);
    EXPECT_EQ(load.Message, BatchMessage(path, GetParam()));
}

INSTANTIATE_TEST_SUITE_P(
    NoRoster, RosterLoadFailures,
    ::testing::Values(FailureCase{"Missing", nullptr, ""}, FailureCase{"Directory", "/", ""},
                      FailureCase{"Empty", "\n\n", ""},
                      FailureCase{"Semicolons", "Id;StraightHours;HourlyRate\n1;40;20\n", ""},
                      FailureCase{"ResultsFile", "Id,StraightHours,HourlyRate,NetPay\n", ""},
                      FailureCase{"BrokenQuoteInHeader", "Id,\"StraightHours\n", ""},
                      FailureCase{"CommentNamesNoColumn", "Id,StraightHours,HourlyRate\n",
                                  "{Name}"}),
    [](const auto& info) { return std::string(info.param.Name); });

// Opened at once, with no writer to wait for and no endless read: the pay
// run reads its roster again, which neither could be.
TEST(RosterLoad, RefusesAPipeOrADevice) {
    const ScratchDirectory directory;
    const std::string pipe = directory / "roster pipe";
    const std::string device = directory / "roster device";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", device);
    for (const std::string& path : {pipe, device}) {
        SCOPED_TRACE(path);
        const std::atomic<bool> cancel(false);
        const RosterLoad load = LoadRoster(path, {}, {}, cancel);
        EXPECT_EQ(load.Kind, RosterLoad::Failed);
        EXPECT_THAT(load.Message,
                    ::testing::StartsWith("cannot read " + Quoted(path) + ": not a regular file;"));
    }
}

std::string LongRoster(int rows) {
    std::string text = "Id,StraightHours,HourlyRate\n";
    for (int row = 0; row < rows; ++row) text += std::to_string(row) + ",40,20\n";
    return text;
}

TEST(RosterLoad, TellsProgressToTheEnd) {
    const std::string roster = LongRoster(20000);
    std::vector<LoadProgress> told;
    const RosterLoad load =
        LoadedRoster(roster, {}, [&](const LoadProgress& progress) { told.push_back(progress); });
    ASSERT_EQ(load.Kind, RosterLoad::Loaded);
    ASSERT_GE(told.size(), 2U);
    EXPECT_LT(told.front().Rows, 20000);
    EXPECT_EQ(told.back().Rows, 20000);
    EXPECT_EQ(told.back().BytesRead, static_cast<long long>(roster.size()));
    EXPECT_EQ(told.back().Bytes, static_cast<long long>(roster.size()));
}

TEST(RosterLoad, StopsSoonOnceCancelled) {
    std::atomic<bool> cancel(false);
    long rowsWhenCancelled = 0;
    int calls = 0;
    const RosterLoad load = LoadedRoster(
        LongRoster(50000), {},
        [&](const LoadProgress& progress) {
            ++calls;
            rowsWhenCancelled = progress.Rows;
            cancel = true;
        },
        cancel);
    EXPECT_EQ(load.Kind, RosterLoad::Cancelled);
    EXPECT_EQ(load.Roster, nullptr);
    EXPECT_EQ(calls, 1);
    EXPECT_LT(rowsWhenCancelled, 50000);
}

TEST(RosterLoad, RunsOnSeveralThreadsAtOnce) {
    const std::string roster = LongRoster(3000) + "x,4O,20\n";
    std::vector<RosterLoad> loads(4);
    std::vector<std::thread> threads;
    threads.reserve(loads.size());
    for (RosterLoad& load : loads) threads.emplace_back([&] { load = LoadedRoster(roster); });
    for (std::thread& thread : threads) thread.join();
    for (const RosterLoad& load : loads) {
        ASSERT_EQ(load.Kind, RosterLoad::Loaded);
        EXPECT_EQ(load.Roster->Rows(), 3001U);
        EXPECT_EQ(load.Roster->ProblemCount(), 1U);
    }
}
}  // namespace
