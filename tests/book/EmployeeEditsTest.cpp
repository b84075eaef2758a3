#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "BookFixture.h"
#include "book/BookVerify.h"
#include "book/EmployeeEdits.h"
#include "book/EmployeeList.h"
#include "book/WeekClose.h"
#include "book/WeekMaking.h"
#include "engine/ValueTable.h"
#include "tests/fixtures/Files.h"

namespace {
// A closed week, an open one and an off-cycle week correcting the closed
// one for 1001 alone.
class EmployeeEditsTest : public BookFixture {
  protected:
    void SetUp() override {
        BookFixture::SetUp();
        closed_ = WeekWithHours("2026-12-18", 40);
        ASSERT_FALSE(CloseWeek(*book_, closed_, false, "1.1").Error);
        open_ = WeekWithHours("2026-12-25", 40);
        WriteBytes(scratch_ / "sheet.csv", "Id,StraightHours\n1001,2\n");
        NewWeek correction;
        correction.PayDate = "2026-12-22";
        correction.TimeSheet = scratch_ / "sheet.csv";
        correction.Corrects = closed_;
        const WeekMade made = MakeWeek(*book_, correction);
        ASSERT_FALSE(made.Error) << made.Error.What;
        offCycle_ = made.Id;
    }

    std::string Value(const std::string& sql) const { return RawValue(BookPath(), sql); }
    std::string RowValue(std::int64_t week, const std::string& key, const std::string& column) {
        return Value("SELECT r." + column +
                     " FROM week_rows r JOIN employees e ON e.id = r.employee"
                     " WHERE r.week = " +
                     std::to_string(week) + " AND e.key = '" + key + "'");
    }
    std::string RowCount(std::int64_t week) {
        return Value("SELECT count(*) FROM week_rows WHERE week = " + std::to_string(week));
    }
    std::string LastLog() const {
        return Value(
            "SELECT what || '|' || old || '|' || new FROM changes ORDER BY id DESC LIMIT 1");
    }

    std::int64_t closed_ = 0, open_ = 0, offCycle_ = 0;
};

StandingEmployee Varga() {
    StandingEmployee employee;
    employee.Key = "1004";
    employee.Cells = {"Varga, Dilip", "Warehouse"};
    employee.Inputs[0] = 27.68;  // HourlyRate
    employee.Inputs[2] = 2;      // FilingStatus
    return employee;
}

TEST_F(EmployeeEditsTest, AddedEmployeeStandsAndJoinsOnlyTheOpenWeekAsked) {
    ASSERT_FALSE(AddEmployee(*book_, Varga(), true));
    std::vector<StandingEmployee> employees;
    ASSERT_FALSE(ReadEmployees(*book_, employees));
    ASSERT_EQ(employees.size(), 4u);
    EXPECT_EQ(employees[3].Cells, Varga().Cells);
    EXPECT_EQ(employees[3].Inputs[0], 27.68);
    EXPECT_EQ(Value("SELECT name || '/' || dept FROM employees WHERE key = '1004'"),
              "Varga, Dilip/Warehouse");
    EXPECT_EQ(RowValue(open_, "1004", "in_HourlyRate"), "27.68");
    EXPECT_EQ(RowValue(open_, "1004", "in_StraightHours"), "");
    EXPECT_EQ(RowCount(closed_), "3");
    EXPECT_EQ(RowCount(offCycle_), "1");
    EXPECT_EQ(Value("SELECT count(*) FROM changes WHERE what = 'employee 1004 added'"), "1");
    EXPECT_EQ(LastLog(), "week " + std::to_string(open_) + " 1004 added||1004");

    StandingEmployee later = Varga();
    later.Key = "1005";
    ASSERT_FALSE(AddEmployee(*book_, later, false));
    EXPECT_EQ(RowCount(open_), "4");
}

TEST_F(EmployeeEditsTest, AddRefusesAndChangesNothing) {
    struct Case {
        const char* Name;
        std::function<void(StandingEmployee&)> Spoil;
    };
    const Case cases[] = {
        {"empty key", [](StandingEmployee& e) { e.Key.clear(); }},
        {"key taken", [](StandingEmployee& e) { e.Key = "1001"; }},
        {"a cell short", [](StandingEmployee& e) { e.Cells.pop_back(); }},
        {"input not a number", [](StandingEmployee& e) { e.Inputs[1] = NAN; }},
    };
    for (const Case& each : cases) {
        StandingEmployee employee = Varga();
        each.Spoil(employee);
        EXPECT_EQ(AddEmployee(*book_, employee, true).Kind, BookError::Refused) << each.Name;
    }
    EXPECT_EQ(Value("SELECT count(*) FROM employees"), "3");
    EXPECT_EQ(RowCount(open_), "3");
}

TEST_F(EmployeeEditsTest, StandingInputChangesTheOpenWeeksOnlyWhenAsked) {
    ASSERT_FALSE(ChangeStandingInput(*book_, "1001", HourlyRate, 25.5, false));
    EXPECT_EQ(Value("SELECT in_HourlyRate FROM employees WHERE key = '1001'"), "25.5");
    EXPECT_EQ(LastLog(), "employee 1001 HourlyRate|24.03|25.5");
    EXPECT_EQ(RowValue(open_, "1001", "in_HourlyRate"), "24.03");

    // The same value again changes only the weeks it had not reached.
    ASSERT_FALSE(ChangeStandingInput(*book_, "1001", HourlyRate, 25.5, true));
    EXPECT_EQ(RowValue(open_, "1001", "in_HourlyRate"), "25.5");
    EXPECT_EQ(RowValue(offCycle_, "1001", "in_HourlyRate"), "25.5");
    EXPECT_EQ(RowValue(closed_, "1001", "in_HourlyRate"), "24.03");
    EXPECT_EQ(Value("SELECT count(*) FROM changes WHERE what = 'employee 1001 HourlyRate'"), "1");
    EXPECT_EQ(Value("SELECT count(*) FROM changes WHERE what = 'week " + std::to_string(open_) +
                    " 1001 HourlyRate' AND old = '24.03' AND new = '25.5'"),
              "1");
    EXPECT_TRUE(VerifyBook(*book_).Agree);

    NewWeek next;
    next.PayDate = "2027-01-01";
    const WeekMade made = MakeWeek(*book_, next);
    ASSERT_FALSE(made.Error);
    EXPECT_EQ(RowValue(made.Id, "1001", "in_HourlyRate"), "25.5");
}

TEST_F(EmployeeEditsTest, EditsAskedWronglyAreRefused) {
    const std::string logged = Value("SELECT count(*) FROM changes");
    EXPECT_EQ(ChangeStandingInput(*book_, "1001", StraightHours, 1, true).Kind, BookError::Refused);
    EXPECT_EQ(ChangeStandingInput(*book_, "1001", HourlyRate, INFINITY, true).Kind,
              BookError::Refused);
    EXPECT_EQ(ChangeStandingInput(*book_, "9999", HourlyRate, 1, true).Kind,
              BookError::UnknownEmployee);
    EXPECT_EQ(ChangeCarriedCell(*book_, "1001", "Id", "2001", true).Kind, BookError::Refused);
    EXPECT_EQ(ChangeCarriedCell(*book_, "1001", "Phone", "555", true).Kind, BookError::Refused);
    EXPECT_EQ(ChangeCarriedCell(*book_, "9999", "Name", "Nobody", true).Kind,
              BookError::UnknownEmployee);
    EXPECT_EQ(SetEmployeeActive(*book_, "9999", false, true).Kind, BookError::UnknownEmployee);
    EXPECT_EQ(Value("SELECT count(*) FROM changes"), logged);
}

TEST_F(EmployeeEditsTest, CarriedCellChangesTheStandingDataAndTheOpenWeeksRows) {
    ASSERT_FALSE(ChangeCarriedCell(*book_, "1002", "Dept", "Office", true));
    std::vector<StandingEmployee> employees;
    ASSERT_FALSE(ReadEmployees(*book_, employees));
    EXPECT_EQ(employees[1].Cells, (std::vector<std::string>{"Marsh, Bram", "Office"}));
    EXPECT_EQ(Value("SELECT dept FROM employees WHERE key = '1002'"), "Office");
    EXPECT_EQ(Value("SELECT count(*) FROM changes WHERE what = 'employee 1002 Dept'"
                    " AND old = 'Shop' AND new = 'Office'"),
              "1");
    EXPECT_EQ(LastLog(), "week " + std::to_string(open_) + " 1002 Dept|Shop|Office");
    EXPECT_NE(RowValue(open_, "1002", "cells").find("Office"), std::string::npos);
    EXPECT_NE(RowValue(closed_, "1002", "cells").find("Shop"), std::string::npos);
    EXPECT_TRUE(VerifyBook(*book_).Agree);
}

TEST_F(EmployeeEditsTest, LeaverLeavesTheOpenWeekButNotTheOffCycleOneAndComesBack) {
    ASSERT_FALSE(SetEmployeeActive(*book_, "1001", false, true));
    EXPECT_EQ(Value("SELECT active FROM employees WHERE key = '1001'"), "0");
    EXPECT_EQ(Value("SELECT count(*) FROM changes WHERE what = 'employee 1001 left'"
                    " AND old = 'active' AND new = 'inactive'"),
              "1");
    EXPECT_EQ(RowCount(open_), "2");
    EXPECT_EQ(RowCount(offCycle_), "1");
    EXPECT_EQ(RowCount(closed_), "3");

    ASSERT_FALSE(SetEmployeeActive(*book_, "1001", true, false));
    EXPECT_EQ(LastLog(), "employee 1001 back|inactive|active");
    EXPECT_EQ(RowCount(open_), "2");
    ASSERT_FALSE(SetEmployeeActive(*book_, "1001", true, true));
    EXPECT_EQ(RowCount(open_), "3");
    EXPECT_EQ(RowValue(open_, "1001", "in_StraightHours"), "");
}

TEST_F(EmployeeEditsTest, ChangeAskedByAFrontEndIsMadeByItsKind) {
    EmployeeChange change;
    change.Key = "1003";
    change.Column = "Name";
    change.Text = "Okafor, C.";
    ASSERT_FALSE(ApplyEmployeeChange(*book_, change));
    change.Kind = EmployeeChange::Input;
    change.Slot = Allowances;
    change.Number = 2;
    change.ApplyToOpenWeek = true;
    ASSERT_FALSE(ApplyEmployeeChange(*book_, change));
    change.Kind = EmployeeChange::Employment;
    change.Active = false;
    ASSERT_FALSE(ApplyEmployeeChange(*book_, change));
    EXPECT_EQ(Value("SELECT name || '/' || in_Allowances || '/' || active FROM employees"
                    " WHERE key = '1003'"),
              "Okafor, C./2.0/0");
    EXPECT_EQ(RowCount(open_), "2");
}

TEST_F(EmployeeEditsTest, ReadOnlyBookRefusesEveryEdit) {
    const BookOpening reader = OpenBook(BookPath(), BookAccess::Write);
    ASSERT_TRUE(reader.Opened);
    ASSERT_FALSE(reader.Opened->Writable());
    Book& other = *reader.Opened;
    EXPECT_EQ(AddEmployee(other, Varga(), true).Kind, BookError::ReadOnly);
    EXPECT_EQ(ChangeStandingInput(other, "1001", HourlyRate, 30, true).Kind, BookError::ReadOnly);
    EXPECT_EQ(ChangeCarriedCell(other, "1001", "Name", "Ada", true).Kind, BookError::ReadOnly);
    EXPECT_EQ(SetEmployeeActive(other, "1001", false, true).Kind, BookError::ReadOnly);
}
}  // namespace
