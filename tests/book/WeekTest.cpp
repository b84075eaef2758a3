#include <gtest/gtest.h>

#include <cmath>

#include "BookFixture.h"
#include "book/BookVerify.h"
#include "book/EmployeeImport.h"
#include "book/WeekClose.h"
#include "book/WeekContent.h"
#include "book/WeekMaking.h"
#include "book/WeekVariance.h"
#include "engine/ValueTable.h"
#include "tests/fixtures/Files.h"

namespace {
TEST_F(BookFixture, ImportAgainTellsAddedChangedAndUnchangedByKey) {
    WriteBytes(scratch_ / "next.csv",
               "Id,Name,Dept,StraightHours,HourlyRate,FilingStatus,Allowances,StateTaxPercent\n"
               "1001,\"Quill, Ada\",Shop,,25.00,1,4,3.07\n"
               "1002,\"Marsh, Bram\",Shop,,23.53,2,3,3.07\n"
               "1004,\"Varga, Dilip\",Warehouse,,27.68,2,1,3.07\n");
    ImportChoices choices;
    choices.KeyColumn = "Id";
    choices.DeactivateMissing = true;
    const EmployeeImport imported = ImportEmployees(*book_, scratch_ / "next.csv", choices);
    ASSERT_FALSE(imported.Error) << imported.Error.What;
    EXPECT_EQ(imported.Added, std::vector<std::string>{"1004"});
    EXPECT_EQ(imported.Changed, std::vector<std::string>{"1001"});
    EXPECT_EQ(imported.Unchanged, std::vector<std::string>{"1002"});
    EXPECT_EQ(imported.Deactivated, std::vector<std::string>{"1003"});
}

TEST_F(BookFixture, ImportWithABadRowChangesNobody) {
    WriteBytes(scratch_ / "bad.csv",
               "Id,Name,HourlyRate,StraightHours\n1001,Ada,99,40\n1001,Ada again,1,1\n"
               "1005,Eve,ten,40\n");
    ImportChoices choices;
    choices.KeyColumn = "Id";
    const EmployeeImport imported = ImportEmployees(*book_, scratch_ / "bad.csv", choices);
    EXPECT_EQ(imported.Error.Kind, BookError::Problems);
    ASSERT_EQ(imported.Findings.size(), 2u);
    EXPECT_EQ(imported.Findings[0].Line, 3);
    EXPECT_EQ(imported.Findings[1].Line, 4);
    EXPECT_EQ(RawValue(BookPath(), "SELECT in_HourlyRate FROM employees WHERE key = '1001'"),
              "24.03");
}

TEST_F(BookFixture, CloseIsRefusedWhileAProblemOrAnUnagreedWarningRemains) {
    const std::int64_t week = WeekWithHours("2026-12-18", 40);
    ASSERT_FALSE(EditWeekInput(*book_, week, "1002", StraightHours, 200));
    WeekClosing closing = CloseWeek(*book_, week, false, "1.1");
    EXPECT_EQ(closing.Error.Kind, BookError::Problems);
    ASSERT_EQ(closing.Findings.size(), 1u);
    EXPECT_TRUE(closing.Findings[0].Warning);
    EXPECT_EQ(closing.Findings[0].Line, 3);
    closing = CloseWeek(*book_, week, true, "1.1");
    EXPECT_FALSE(closing.Error) << closing.Error.What;
    EXPECT_EQ(closing.Seal.size(), 64u);
}

TEST_F(BookFixture, ClosedWeekNeverChangesThroughTheLibraryNorBehindIt) {
    const std::int64_t week = WeekWithHours("2026-12-18", 40);
    ASSERT_FALSE(CloseWeek(*book_, week, false, "1.1").Error);
    EXPECT_EQ(EditWeekInput(*book_, week, "1001", StraightHours, 41).Kind, BookError::WeekClosed);
    const std::string id = std::to_string(week);
    for (const std::string& sql : std::vector<std::string>{
             "UPDATE week_rows SET in_StraightHours = 41 WHERE week = " + id,
             "UPDATE week_rows SET paid_NetPay = 1 WHERE week = " + id,
             "DELETE FROM week_rows WHERE week = " + id, "UPDATE weeks SET closed = 0",
             "DELETE FROM weeks", "DELETE FROM changes"})
        EXPECT_NE(RawChange(BookPath(), sql), "") << sql;
    EXPECT_EQ(RawValue(BookPath(), "SELECT count(*) FROM week_rows WHERE in_StraightHours = 40"),
              "3");
}

TEST_F(BookFixture, VerifyNamesTheWeekAndEmployeeChangedBehindTheLibrary) {
    const std::int64_t first = WeekWithHours("2026-12-18", 40);
    ASSERT_FALSE(CloseWeek(*book_, first, false, "1.0").Error);
    const std::int64_t second = WeekWithHours("2026-12-25", 38);
    ASSERT_FALSE(CloseWeek(*book_, second, false, "1.1").Error);
    BookVerified verified = VerifyBook(*book_);
    EXPECT_TRUE(verified.Agree);
    ASSERT_EQ(verified.Weeks.size(), 2u);
    EXPECT_EQ(verified.Weeks[0].ClosedBy, "1.0");

    const std::string drop = "DROP TRIGGER closed_rows_not_updated; ";
    ASSERT_EQ(RawChange(BookPath(), drop + "UPDATE week_rows SET paid_NetPay = paid_NetPay + 0.01"
                                           " WHERE week = 2 AND employee = 2"),
              "");
    verified = VerifyBook(*book_);
    EXPECT_FALSE(verified.Agree);
    EXPECT_EQ(verified.Week, second);
    EXPECT_EQ(verified.Key, "1002");
    EXPECT_EQ(verified.Value, "NetPay");
}

TEST_F(BookFixture, VerifyFindsAChangedCommentByTheSealAlone) {
    const std::int64_t week = WeekWithHours("2026-12-18", 40);
    ASSERT_FALSE(CloseWeek(*book_, week, false, "1.1").Error);
    ASSERT_EQ(RawChange(BookPath(),
                        "DROP TRIGGER closed_rows_not_updated;"
                        " UPDATE week_rows SET comment = 'x' WHERE employee = 3"),
              "");
    const BookVerified verified = VerifyBook(*book_);
    EXPECT_FALSE(verified.Agree);
    EXPECT_EQ(verified.Week, week);
}

TEST_F(BookFixture, TimeSheetFillsHoursByKeyAndListsWhoItLacks) {
    WriteBytes(scratch_ / "hours.csv", "Id,StraightHours,OvertimeHours\n1001,38,2\n1003,40,\n");
    NewWeek week;
    week.PayDate = "2026-12-18";
    week.TimeSheet = scratch_ / "hours.csv";
    const WeekMade made = MakeWeek(*book_, week);
    ASSERT_FALSE(made.Error) << made.Error.What;
    EXPECT_EQ(made.WithoutHours, std::vector<std::string>{"1002"});
    WeekContent content;
    ASSERT_FALSE(ReadWeek(*book_, made.Id, content));
    EXPECT_EQ(content.Rows[0].Inputs[0], 38);
    EXPECT_EQ(content.Rows[0].Inputs[1], 2);
    EXPECT_FALSE(content.Rows[1].Inputs[0]);
    EXPECT_EQ(content.Rows[0].Inputs[4], 24.03);

    WriteBytes(scratch_ / "stray.csv", "Id,StraightHours\n1001,38\n9999,40\n");
    week.TimeSheet = scratch_ / "stray.csv";
    const WeekMade refused = MakeWeek(*book_, week);
    EXPECT_EQ(refused.Error.Kind, BookError::Problems);
    ASSERT_EQ(refused.Findings.size(), 1u);
    EXPECT_EQ(refused.Findings[0].What, "Id: \"9999\" is no active employee of the book");
    EXPECT_EQ(RawValue(BookPath(), "SELECT count(*) FROM weeks"), "1");
}

TEST_F(BookFixture, VarianceListsNewMissingAndLargestChangesFirst) {
    ASSERT_FALSE(CloseWeek(*book_, WeekWithHours("2026-12-18", 40), false, "1.1").Error);
    const std::int64_t next = WeekWithHours("2026-12-25", 40);
    ASSERT_FALSE(EditWeekInput(*book_, next, "1002", StraightHours, 20));
    ASSERT_FALSE(EditWeekInput(*book_, next, "1001", StraightHours, 41));
    const WeekVariance variance = VarianceOf(*book_, next, 10);
    ASSERT_FALSE(variance.Error);
    // 1001's 2.5 % stays under the threshold; 1002's gross, hours and net follow by size.
    ASSERT_EQ(variance.Lines.size(), 3u);
    const char* const values[] = {"GrossPay", "Hours", "NetPay"};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(variance.Lines[i].Key, "1002");
        EXPECT_EQ(variance.Lines[i].Value, values[i]);
    }
    EXPECT_EQ(variance.Lines[1].Percent, -50);
    EXPECT_GT(variance.Lines[2].Percent, -50);
    EXPECT_EQ(VarianceCsv(variance.Lines).substr(0, 80),
              "Key,Name,Status,Value,Old,New,Delta,Percent\n"
              "1002,\"Marsh, Bram\",changed,GrossPay,");
}

// Hours of 26.6 against 40 differ by 13.4 exactly, as the stubs print them,
// though the doubles' difference is not; so does the money.
TEST_F(BookFixture, VarianceDeltaIsNewLessOldAsTheStubsPrintThem) {
    ASSERT_FALSE(CloseWeek(*book_, WeekWithHours("2026-12-18", 40), false, "1.1").Error);
    const std::int64_t next = WeekWithHours("2026-12-25", 40);
    ASSERT_FALSE(EditWeekInput(*book_, next, "1002", StraightHours, 26.6));
    const WeekVariance variance = VarianceOf(*book_, next, 10);
    ASSERT_FALSE(variance.Error);
    ASSERT_EQ(variance.Lines.size(), 3u);
    for (const VarianceLine& line : variance.Lines) {
        const std::vector<std::string> cells = VarianceCells(line);
        if (line.Value == "Hours") {
            EXPECT_EQ(std::vector<std::string>(cells.begin() + 4, cells.end()),
                      (std::vector<std::string>{"40.00", "26.60", "-13.40", "-33.5"}));
        }
        EXPECT_EQ(*line.New - *line.Old, std::llround(std::stod(cells[6]) * 100)) << line.Value;
    }
}
}  // namespace

TEST_F(BookFixture, OffCycleWeekHasRowsForTheChosenEmployeesAlone) {
    const std::int64_t closed = WeekWithHours("2026-12-18", 40);
    ASSERT_FALSE(CloseWeek(*book_, closed, false, "1.1").Error);
    NewWeek week;
    week.PayDate = "2026-12-21";
    week.Corrects = closed;
    week.Employees = {"1003"};
    const WeekMade made = MakeWeek(*book_, week);
    ASSERT_FALSE(made.Error) << made.Error.What;
    WeekContent content;
    ASSERT_FALSE(ReadWeek(*book_, made.Id, content));
    ASSERT_EQ(content.Rows.size(), 1u);
    EXPECT_EQ(content.Rows[0].Key, "1003");
    EXPECT_FALSE(content.Rows[0].Inputs[0]);
    EXPECT_EQ(content.Info.Corrects, closed);

    week.Employees = {"1003", "9999"};
    const WeekMade refused = MakeWeek(*book_, week);
    EXPECT_EQ(refused.Error.Kind, BookError::Problems);
    ASSERT_EQ(refused.Findings.size(), 1u);
    EXPECT_EQ(refused.Findings[0].What, "Id: \"9999\" is no active employee of the book");
}
