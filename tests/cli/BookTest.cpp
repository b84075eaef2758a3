// quorvel-cli book: a clerk's four weeks from the example roster, a closed
// week paid to batch's bytes, its journal's too, and the book's errors, a
// second writer's and a book changed behind the tool among them.

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CliFixture.h"
#include "book/BookLock.h"
#include "tests/fixtures/Files.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsSupersetOf;
using ::testing::Not;
using ::testing::StartsWith;

namespace {
const std::string KExample = QUORVEL_EXAMPLES "/week51.csv";

class BookCliTest : public CliTest {
  protected:
    std::string Book() const { return Path("book.qbook"); }

    // The book made from the example roster, its first week paid on
    // 2026-12-18 from the roster's own hours and closed.
    void MakeFirstWeek() {
        const ProcessResult made = Cli({"book", "new", Book(), "--company", "Example Works",
                                        "--import", KExample, "--key", "Id"});
        ASSERT_EQ(made.ExitStatus, 0) << made.Err;
        ASSERT_EQ(Lines(made.Out).size(), 20u);
        ASSERT_EQ(Lines(made.Out).front(), "added 1001");
        const ProcessResult week =
            Cli({"book", "week", "new", Book(), "--date", "2026-12-18", "--hours", KExample});
        ASSERT_EQ(week.ExitStatus, 0) << week.Err;
        ASSERT_EQ(week.Out, "1\n");
        const ProcessResult closed = Cli({"book", "week", "close", Book(), "--week", "1"});
        ASSERT_EQ(closed.ExitStatus, 0) << closed.Err;
        ASSERT_EQ(closed.Out.size(), 65u);
    }

    // The example roster with 1001's rate raised, 1021 hired and, unless
    // `withLeaver`, 1020 gone.
    static std::string NextRoster(bool withLeaver) {
        std::string roster = ReadFile(KExample);
        const std::string oldRate = ",24.03,";
        roster.replace(roster.find(oldRate), oldRate.size(), ",26.00,");
        if (!withLeaver) roster.erase(roster.find("1020,"));
        return roster + "1021,\"Ueda, Yuki\",Shop,40,0,0,0,21.50,0,1,1,0,3.07,1.5,0\n";
    }

    // Runs `sql` on the book through a connection of the test's own.
    void ChangeBehindTheTool(const std::string& sql) const {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(Book().c_str(), &db), SQLITE_OK);
        char* message = nullptr;
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK)
            << (message ? message : "");
        sqlite3_free(message);
        sqlite3_close(db);
    }
};

TEST_F(BookCliTest, FourWeeksOfAClerkAgreeWhenVerified) {
    MakeFirstWeek();
    const ProcessResult raised =
        Cli({"book", "import", Book(), WriteFile("raise.csv", NextRoster(true)), "--key", "Id"});
    ASSERT_EQ(raised.ExitStatus, 0) << raised.Err;
    EXPECT_THAT(Lines(raised.Out), IsSupersetOf({"added 1021", "changed 1001", "unchanged 1002"}));
    ASSERT_EQ(Cli({"book", "week", "new", Book(), "--date", "2026-12-25", "--copy-hours"}).Out,
              "2\n");
    ASSERT_EQ(Cli({"book", "week", "close", Book(), "--date", "2026-12-25"}).ExitStatus, 0);

    const ProcessResult variance =
        Cli({"book", "week", "variance", Book(), "--week", "2", "--threshold", "1"});
    ASSERT_EQ(variance.ExitStatus, 0) << variance.Err;
    EXPECT_THAT(variance.Out, StartsWith("Key,Name,Status,Value,Old,New,Delta,Percent\n"));
    EXPECT_THAT(variance.Out, HasSubstr("1021,\"Ueda, Yuki\","));
    EXPECT_THAT(variance.Out, HasSubstr("1001,\"Quill, Ada\","));

    const ProcessResult left =
        Cli({"book", "import", Book(), WriteFile("left.csv", NextRoster(false)), "--key", "Id",
             "--deactivate-missing"});
    ASSERT_EQ(left.ExitStatus, 0) << left.Err;
    EXPECT_THAT(Lines(left.Out), IsSupersetOf({"left 1020"}));
    ASSERT_EQ(Cli({"book", "week", "new", Book(), "--date", "2027-01-01", "--copy-hours"}).Out,
              "3\n");
    EXPECT_THAT(Cli({"book", "week", "roster", Book(), "--week", "3"}).Out,
                Not(HasSubstr("\n1020,")));
    ASSERT_EQ(Cli({"book", "week", "close", Book(), "--week", "3"}).ExitStatus, 0);

    const std::string fix = WriteFile("fix.csv", "Id,OvertimeHours\n1001,2\n");
    ASSERT_EQ(Cli({"book", "week", "new", Book(), "--date", "2027-01-01", "--corrects", "3",
                   "--hours", fix})
                  .Out,
              "4\n");
    const ProcessResult both = Cli({"book", "week", "close", Book(), "--date", "2027-01-01"});
    EXPECT_EQ(both.ExitStatus, 2);
    EXPECT_THAT(both.Err, HasSubstr("give --week ID"));
    ASSERT_EQ(Cli({"book", "week", "close", Book(), "--week", "4"}).ExitStatus, 0);

    const ProcessResult weeks = Cli({"book", "weeks", Book()});
    EXPECT_THAT(Lines(weeks.Out)[4], StartsWith("4,2027-01-01,closed,3,"));
    const ProcessResult verified = Cli({"book", "verify", Book()});
    EXPECT_EQ(verified.ExitStatus, 0) << verified.Err;
    EXPECT_EQ(verified.Out, "");
}

TEST_F(BookCliTest, ClosedWeekPaysAsBatchPaysItsRoster) {
    MakeFirstWeek();
    ASSERT_EQ(
        Cli({"book", "week", "roster", Book(), "--week", "1", "-o", Path("week.csv")}).ExitStatus,
        0);
    const std::string accounts = WriteFile(
        "accounts.csv",
        "Line,Account\nWages,5100\nFicaTax,2310\nIncomeTax,2320\nStateTax,2330\nLocalTax,2340\n"
        "NonTaxableDeductions,2350\nTaxableDeductions,2360\nNetPay,2100\nRounding,5190\n");
    // Every output of a run, into the folder named by `side`.
    const auto outputs = [this, &accounts](const std::string& side) {
        return std::vector<std::string>{"-o",
                                        Path(side + "/res.csv"),
                                        "--register",
                                        Path(side + "/reg.csv"),
                                        "--group-by",
                                        "Dept",
                                        "--pdf",
                                        Path(side + "/stubs.pdf"),
                                        "--pdf-each",
                                        Path(side + "/each/{Id}.pdf"),
                                        "--payfile-each",
                                        Path(side + "/each/{Id}.PT7"),
                                        "--journal",
                                        Path(side + "/journal.csv"),
                                        "--accounts",
                                        accounts,
                                        "--journal-format",
                                        "gnucash"};
    };
    std::vector<std::string> book{"book", "week", "pay", Book(), "--date", "2026-12-18"};
    std::vector<std::string> batch{"batch", Path("week.csv"), "--key",
                                   "Id",    "--date",         "2026-12-18"};
    for (const char* side : {"book", "batch"})
        std::filesystem::create_directories(Path(std::string(side) + "/each"));
    const std::vector<std::string> bookOutputs = outputs("book");
    const std::vector<std::string> batchOutputs = outputs("batch");
    book.insert(book.end(), bookOutputs.begin(), bookOutputs.end());
    batch.insert(batch.end(), batchOutputs.begin(), batchOutputs.end());
    const ProcessResult paid = Cli(book);
    ASSERT_EQ(paid.ExitStatus, 0) << paid.Err;
    const ProcessResult batched = Cli(batch);
    ASSERT_EQ(batched.ExitStatus, 0) << batched.Err;

    for (const char* file : {"res.csv", "reg.csv", "journal.csv", "each/1001.PT7", "each/1020.PT7"})
        EXPECT_EQ(ReadFile(Path(std::string("book/") + file)),
                  ReadFile(Path(std::string("batch/") + file)))
            << file;
    EXPECT_EQ(Lines(ReadFile(Path("book/res.csv"))).size(), 21u);
    EXPECT_THAT(ReadFile(Path("book/journal.csv")), HasSubstr("\n2026-12-18,payroll-2026-12-18,"));
    EXPECT_EQ(Listing(Path("book/each")), Listing(Path("batch/each")));
    EXPECT_EQ(Listing(Path("book/each")).size(), 40u);
    // A PDF holds the time it was made; its pages' text must agree.
    EXPECT_THAT(PdfPageText(Path("book/stubs.pdf"), 1), HasSubstr("5. Hourly Rate - 24.03"));
    for (int page : {1, 20})
        EXPECT_EQ(PdfPageText(Path("book/stubs.pdf"), page),
                  PdfPageText(Path("batch/stubs.pdf"), page))
            << "page " << page;
    EXPECT_EQ(PdfPageText(Path("book/each/1007.pdf"), 1), PdfPageText(Path("batch/stubs.pdf"), 7));
}

struct BookErrorCase {
    const char* Name;
    std::vector<std::string> Arguments;  // after "book"; BOOK stands for the book's path
    int ExitStatus;
    const char* Said;
};

class BookErrors : public BookCliTest, public ::testing::WithParamInterface<BookErrorCase> {};

TEST_P(BookErrors, AreOneLineWithTheirStatus) {
    MakeFirstWeek();
    const std::string before = ReadFile(Book());
    std::vector<std::string> arguments{"book"};
    for (const std::string& argument : GetParam().Arguments)
        arguments.push_back(argument == "BOOK" ? Book() : argument);
    const ProcessResult result = Cli(arguments);
    EXPECT_EQ(result.ExitStatus, GetParam().ExitStatus) << result.Err;
    EXPECT_THAT(result.Err, HasSubstr(GetParam().Said));
    EXPECT_EQ(ReadFile(Book()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cli, BookErrors,
    ::testing::Values(
        BookErrorCase{"NewOverAnExistingFile",
                      {"new", "BOOK", "--company", "Other"},
                      1,
                      "a file of that name is there already"},
        BookErrorCase{"UnknownWeek", {"week", "pay", "BOOK", "--week", "7"}, 2, "no week \"7\""},
        BookErrorCase{"UnknownDate",
                      {"week", "roster", "BOOK", "--date", "2030-01-04"},
                      2,
                      "no week \"2030-01-04\""},
        BookErrorCase{"ClosedWeekClosedAgain",
                      {"week", "close", "BOOK", "--week", "1"},
                      2,
                      "the week is closed and never changes"},
        BookErrorCase{"WeekNamedTwice",
                      {"week", "pay", "BOOK", "--week", "1", "--date", "2026-12-18"},
                      2,
                      "--week and --date cannot go together"},
        BookErrorCase{"RosterOverTheBook",
                      {"week", "roster", "BOOK", "--week", "1", "-o", "BOOK"},
                      2,
                      "which it would overwrite"},
        BookErrorCase{
            "ResultsOverTheBook", {"week", "pay", "BOOK", "--week", "1", "-o", "BOOK"}, 2, ""},
        BookErrorCase{"ImportWithoutKey", {"import", "BOOK", "x.csv"}, 2, "needs --key COLUMN"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(BookCliTest, CloseStopsAtAWarningUnlessAccepted) {
    MakeFirstWeek();
    const std::string sheet = WriteFile("long.csv", "Id,StraightHours\n1002,200\n");
    ASSERT_EQ(Cli({"book", "week", "new", Book(), "--date", "2026-12-25", "--hours", sheet}).Out,
              "2\n");
    const ProcessResult refused = Cli({"book", "week", "close", Book(), "--week", "2"});
    EXPECT_EQ(refused.ExitStatus, 2);
    const std::vector<std::string> said = Lines(refused.Err);
    ASSERT_FALSE(said.empty());
    EXPECT_THAT(refused.Err, HasSubstr("\nquorvel-cli: " + Book() + "(week 2):3: warning: "));
    EXPECT_EQ(said.back(),
              "quorvel-cli: cannot close week 2: its warnings stand; --accept-warnings closes it "
              "all the same");
    const ProcessResult accepted =
        Cli({"book", "week", "close", Book(), "--week", "2", "--accept-warnings"});
    EXPECT_EQ(accepted.ExitStatus, 0) << accepted.Err;
}

TEST_F(BookCliTest, VerifyNamesTheWeekAndEmployeeChangedBehindTheTool) {
    MakeFirstWeek();
    ChangeBehindTheTool(
        "DROP TRIGGER closed_rows_not_updated;"
        "UPDATE week_rows SET paid_NetPay = paid_NetPay + 0.01"
        " WHERE employee = (SELECT id FROM employees WHERE key = '1002')");
    const ProcessResult verified = Cli({"book", "verify", Book()});
    EXPECT_EQ(verified.ExitStatus, 1) << verified.Err;
    EXPECT_EQ(verified.Out, "week 1 differs: employee \"1002\", NetPay\n");
    EXPECT_EQ(Cli({"book", "verify", Path("missing.qbook")}).ExitStatus, 2);
}

TEST_F(BookCliTest, SecondWriterIsToldWhoWrites) {
    MakeFirstWeek();
    const BookLock held = BookLock::Take(Book());
    ASSERT_TRUE(held.Held());
    char host[256] = {};
    gethostname(host, sizeof host - 1);
    const ProcessResult result =
        Cli({"book", "week", "new", Book(), "--date", "2026-12-25", "--copy-hours"});
    EXPECT_EQ(result.ExitStatus, 1);
    EXPECT_EQ(result.Err, "quorvel-cli: cannot change the book \"" + Book() +
                              "\": it is open for writing on \"" + host + "\" by process " +
                              std::to_string(getpid()) + "\n");
    EXPECT_EQ(Cli({"book", "weeks", Book()}).ExitStatus, 0);
}

TEST_F(BookCliTest, EmployeesListTheirStandingDataAndWhoLeft) {
    MakeFirstWeek();
    ASSERT_EQ(Cli({"book", "import", Book(), WriteFile("left.csv", NextRoster(false)), "--key",
                   "Id", "--deactivate-missing"})
                  .ExitStatus,
              0);
    const std::vector<std::string> csv = Lines(Cli({"book", "employees", Book()}).Out);
    ASSERT_EQ(csv.size(), 22u);
    EXPECT_EQ(csv[0],
              "Id,Name,Dept,HourlyRate,ShiftDifferential,FilingStatus,Allowances,"
              "NonTaxableDollars,NonTaxablePercent,StateTaxPercent,LocalTaxPercent,"
              "TaxableDeductions,Active");
    EXPECT_EQ(csv[1], "1001,\"Quill, Ada\",Shop,26,0,1,4,25,0,3.07,1.5,15.75,1");
    EXPECT_THAT(csv[20], StartsWith("1020,\"Park, Tove\","));
    EXPECT_THAT(csv[20], ::testing::EndsWith(",0"));
    const std::string json = Cli({"book", "employees", Book(), "--format", "json"}).Out;
    EXPECT_THAT(json, StartsWith("[\n{\"Id\":\"1001\",\"Name\":\"Quill, Ada\",\"Dept\":\"Shop\","
                                 "\"HourlyRate\":26,"));
    EXPECT_THAT(json, ::testing::EndsWith("\"Active\":1}\n]\n"));
}
}  // namespace
