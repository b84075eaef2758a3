#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QListWidget>
#include <QSignalSpy>
#include <algorithm>
#include <random>

#include "book/BookSchema.h"
#include "payrun/Register.h"
#include "payrunwindow/bookwindow/WeekDialogs.h"
#include "payrunwindow/bookwindow/WeekTableModel.h"
#include "payrunwindow/bookwindow/WeekTotalsModel.h"
#include "tests/qt/QtApplication.h"

namespace {
constexpr int Hours = 0;  // StraightHours
constexpr int Rate = 4;   // HourlyRate

// A week of `count` employees with standing rates and hours of their own.
std::shared_ptr<WeekContent> SampleWeek(int count) {
    auto week = std::make_shared<WeekContent>();
    week->Info.Id = 1;
    week->Info.PayDate = "2026-12-18";
    week->KeyColumn = "Id";
    week->CarriedColumns = {"Name"};
    for (int i = 0; i < count; ++i) {
        WeekRow row;
        row.Key = std::to_string(1001 + i);
        row.Cells = {"Employee " + row.Key};
        row.Inputs[Hours] = 30 + i % 11;
        row.Inputs[Rate] = 15.5 + i * 0.37;
        row.Inputs[6] = 1 + i % 2;  // FilingStatus
        row.Inputs[7] = i % 4;      // Allowances
        row.Inputs[10] = 3.07;      // StateTaxPercent
        week->Rows.push_back(row);
    }
    return week;
}

class WeekTableModelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        QtTestApplication<QApplication>();
        const auto week = SampleWeek(40);
        model_.SetWeek(week, PayRows(*week), true);
    }
    bool Type(int row, int input, const QString& text) {
        return model_.setData(model_.index(row, model_.InputColumn(input)), text);
    }

    WeekTableModel model_;
};
}  // namespace

TEST_F(WeekTableModelTest, IncrementalTotalsEqualAFullSumAfterRandomEdits) {
    std::mt19937 random(51);
    std::uniform_int_distribution<int> rows(0, model_.EmployeeCount() - 1);
    std::uniform_int_distribution<int> inputs(0, WeekInputCount - 1);
    std::uniform_real_distribution<double> values(-5, 60);
    for (int edit = 0; edit < 400; ++edit) {
        const int row = rows(random);
        const int input = inputs(random);
        // Now and then a cell emptied, or a value with many decimals.
        const QString text = edit % 7 == 0 ? QString() : QString::number(values(random), 'g', 12);
        ASSERT_TRUE(Type(row, input, text));
        if (edit % 50 == 0) {
            ASSERT_EQ(model_.Totals(), SumOfRows(model_.Paid())) << "after edit " << edit;
        }
    }
    const PaidRows again = PayRows(*model_.Week());
    EXPECT_EQ(model_.Paid().Paid, again.Paid);
    EXPECT_EQ(model_.Paid().Values, again.Values);
    EXPECT_EQ(model_.Totals(), SumOfRows(again));
}

TEST_F(WeekTableModelTest, TypedTextIsANumberOrEmptyElseRefused) {
    struct Case {
        const char* Name;
        QString Text;
        bool Taken;
        std::optional<double> Kept;
    };
    const Case cases[] = {
        {"number", "37.5", true, 37.5},
        {"blanks around it", " 12 ", true, 12},
        {"empty", "", true, std::nullopt},
        {"exponent", "4e1", true, 40},
        {"words", "forty", false, 33},
        {"beyond a double", "1e999", false, 33},
        {"spreadsheet's thousands", "1,200", false, 33},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.Name);
        model_.Apply(3, Hours, 33, false);
        QSignalSpy refused(&model_, &WeekTableModel::EditRefused);
        QSignalSpy edited(&model_, &WeekTableModel::Edited);
        EXPECT_EQ(Type(3, Hours, each.Text), each.Taken);
        EXPECT_EQ(model_.Input(3, Hours), each.Kept);
        EXPECT_EQ(refused.count(), each.Taken ? 0 : 1);
        EXPECT_EQ(edited.count(), each.Taken ? 1 : 0);
        EXPECT_EQ(model_.Pending(3, Hours), each.Taken);
        model_.Committed(3, Hours);
    }
}

TEST_F(WeekTableModelTest, PendingUntilEveryCommitOfTheCellReturnsAndRestoredWhenRefused) {
    const QModelIndex cell = model_.index(2, model_.InputColumn(Hours));
    const std::array<std::int64_t, RegisterSlots.size()> before = model_.Totals();
    ASSERT_TRUE(Type(2, Hours, "20"));
    ASSERT_TRUE(Type(2, Hours, "21"));
    EXPECT_TRUE(model_.data(cell, WeekTableModel::PendingRole).toBool());
    EXPECT_TRUE(model_.data(cell, Qt::FontRole).value<QFont>().italic());
    model_.Committed(2, Hours);
    EXPECT_TRUE(model_.Pending(2, Hours));
    model_.Committed(2, Hours);
    EXPECT_FALSE(model_.Pending(2, Hours));

    ASSERT_TRUE(Type(2, Hours, "22"));
    model_.Restore(2, Hours, 32);
    EXPECT_FALSE(model_.Pending(2, Hours));
    EXPECT_EQ(model_.Input(2, Hours), 32);
    EXPECT_EQ(model_.Totals(), before);
    EXPECT_EQ(model_.data(cell).toString(), "32");
}

TEST_F(WeekTableModelTest, TotalsAreARowOfTheirOwnThatFollowsEachTypedCell) {
    const WeekTotalsModel totals(&model_);
    EXPECT_EQ(model_.rowCount(), model_.EmployeeCount());
    ASSERT_EQ(totals.rowCount(), 1);
    ASSERT_EQ(totals.columnCount(), model_.columnCount());
    EXPECT_EQ(totals.data(totals.index(0, 0)).toString(), "Total");
    // Under the carried Name and under an input the register does not add up: nothing.
    EXPECT_EQ(totals.data(totals.index(0, 1)).toString(), "");
    const int hours = model_.InputColumn(Hours);
    const QString before = totals.data(totals.index(0, hours)).toString();
    QSignalSpy changed(&totals, &QAbstractItemModel::dataChanged);
    ASSERT_TRUE(Type(0, Hours, "0"));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_NE(totals.data(totals.index(0, hours)).toString(), before);
    const auto slot = std::find(RegisterSlots.begin(), RegisterSlots.end(), WeekInputSlots[Hours]);
    ASSERT_NE(slot, RegisterSlots.end());
    const std::int64_t sum =
        SumOfRows(model_.Paid())[static_cast<std::size_t>(slot - RegisterSlots.begin())];
    EXPECT_EQ(totals.data(totals.index(0, hours)).toString(),
              QString::fromStdString(PrintedTotalText(sum)));
    EXPECT_FALSE(model_.flags(model_.index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_TRUE(model_.flags(model_.index(0, hours)) & Qt::ItemIsEditable);
    model_.SetWeek(nullptr, {}, false);
    EXPECT_EQ(totals.rowCount(), 0);
}

TEST(ProposedPayDateTest, LastRegularWeekAndSevenDaysElseTheComingFriday) {
    const auto week = [](std::int64_t id, const char* date, bool offCycle) {
        WeekInfo info;
        info.Id = id;
        info.PayDate = date;
        if (offCycle) info.Corrects = 1;
        return info;
    };
    struct Case {
        const char* Name;
        std::vector<WeekInfo> Weeks;
        QDate Today;
        QDate Proposed;
    };
    const Case cases[] = {
        {"no week, a Wednesday", {}, QDate(2027, 1, 6), QDate(2027, 1, 8)},
        {"no week, a Friday", {}, QDate(2027, 1, 8), QDate(2027, 1, 8)},
        {"no week, a Saturday", {}, QDate(2027, 1, 9), QDate(2027, 1, 15)},
        {"a week", {week(1, "2026-12-18", false)}, QDate(2027, 1, 6), QDate(2026, 12, 25)},
        {"an off-cycle week last",
         {week(1, "2026-12-18", false), week(2, "2026-12-21", true)},
         QDate(2027, 1, 6),
         QDate(2026, 12, 25)},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.Name);
        EXPECT_EQ(ProposedPayDate(each.Weeks, each.Today), each.Proposed);
    }
}

TEST(OffCycleDialogTest, GivesTheWeekCorrectedAndTheEmployeesChecked) {
    QtTestApplication<QApplication>();
    WeekInfo closed;
    closed.Id = 4;
    closed.PayDate = "2026-12-18";
    closed.Closed = true;
    WeekInfo open;
    open.Id = 5;
    open.PayDate = "2026-12-25";
    std::vector<StandingEmployee> employees(3);
    employees[0].Key = "1001";
    employees[1].Key = "1002";
    employees[1].Active = false;
    employees[2].Key = "1003";
    OffCycleDialog dialog(QDate(2026, 12, 21), {closed, open}, employees);
    ASSERT_EQ(dialog.Corrected()->count(), 1);
    ASSERT_EQ(dialog.Employees()->count(), 2);
    dialog.Employees()->item(1)->setCheckState(Qt::Checked);
    const NewWeek week = dialog.Week();
    EXPECT_EQ(week.PayDate, "2026-12-21");
    EXPECT_EQ(week.Corrects, 4);
    EXPECT_EQ(week.Employees, std::vector<std::string>{"1003"});
}
