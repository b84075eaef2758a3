// The Employees view: the book's standing data shown, an account number
// masked but edited whole, each edit asked of the window (this week's row
// too, when a week is open and the clerk says so) without the table
// changing before the window gives it the committed data, and Add
// Employee… asking for a key no employee has.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <optional>
#include <vector>

#include "BookViewsFixture.h"
#include "engine/ValueTable.h"
#include "payrunwindow/bookviews/AddEmployeeDialog.h"
#include "payrunwindow/bookviews/EmployeesModel.h"
#include "payrunwindow/bookviews/EmployeesView.h"

namespace {
const std::vector<std::string> Carried = {"Name", "AccountNumber"};

std::vector<StandingEmployee> Staff() {
    StandingEmployee ada{"1001", {"Quill, Ada", "123456789"}, {}, true};
    ada.Inputs[0] = 24.03;  // HourlyRate
    ada.Inputs[2] = 1;      // FilingStatus
    StandingEmployee bram{"1002", {"Marsh, Bram", ""}, {}, false};
    bram.Inputs[0] = 23.53;
    return {ada, bram};
}

class EmployeesViewTest : public BookViewsFixture {
  protected:
    void SetUp() override {
        BookViewsFixture::SetUp();
        view_.SetEmployees(Staff(), "Id", Carried);
        view_.SetWritable(true);
        view_.SetWeekRowQuestion([this](QWidget*) {
            ++asked_;
            return answer_;
        });
        QObject::connect(&view_, &EmployeesView::StandingChangeAsked,
                         [this](const EmployeeChange& change) { changes_.push_back(change); });
    }
    QModelIndex Cell(int row, int column) const { return view_.Model()->index(row, column); }
    QString Shown(int row, int column) const { return Cell(row, column).data().toString(); }

    EmployeesView view_;
    WeekRowAnswer answer_ = WeekRowAnswer::ThisWeekToo;
    int asked_ = 0;
    std::vector<EmployeeChange> changes_;
};

TEST_F(EmployeesViewTest, TableShowsKeyCarriedInputsAndActiveWithTheAccountMasked) {
    EmployeesModel& model = *view_.Model();
    ASSERT_EQ(model.columnCount(), 1 + 2 + 9 + 1);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), "Id");
    EXPECT_EQ(model.headerData(2, Qt::Horizontal).toString(), "AccountNumber");
    EXPECT_EQ(model.headerData(3, Qt::Horizontal).toString(), "HourlyRate");
    EXPECT_EQ(model.headerData(12, Qt::Horizontal).toString(), "Active");
    EXPECT_EQ(Shown(0, 1), "Quill, Ada");
    EXPECT_EQ(Shown(0, 2), "****6789");
    EXPECT_EQ(Cell(0, 2).data(Qt::AccessibleTextRole).toString(), "****6789");
    // The editor opens on the whole number.
    EXPECT_EQ(Cell(0, 2).data(Qt::EditRole).toString(), "123456789");
    // No account is no stars.
    EXPECT_EQ(Shown(1, 2), "");
    EXPECT_EQ(Shown(0, 3), "24.03");
    EXPECT_EQ(Shown(0, 5), "1");
    EXPECT_EQ(Cell(0, 12).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(Cell(1, 12).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_FALSE(model.flags(Cell(0, 0)) & Qt::ItemIsEditable);
    EXPECT_TRUE(model.flags(Cell(0, 12)) & Qt::ItemIsUserCheckable);
}

TEST_F(EmployeesViewTest, EachEditIsAskedAndTheTableWaitsForTheCommittedData) {
    struct Case {
        const char* Name;
        int Row, Column;
        QVariant Value;
        int Role;
        std::optional<EmployeeChange> Asked;
    };
    EmployeeChange cell{EmployeeChange::Cell, "1001", "Name", 0, "Quill, A.", 0, true, false};
    EmployeeChange account{
        EmployeeChange::Cell, "1002", "AccountNumber", 0, "99887766", 0, true, false};
    EmployeeChange rate{EmployeeChange::Input, "1001", "", HourlyRate, "", 25.5, true, false};
    EmployeeChange emptied{EmployeeChange::Input, "1001", "", FilingStatus, "", 0, true, false};
    EmployeeChange left{EmployeeChange::Employment, "1001", "", 0, "", 0, false, false};
    const Case cases[] = {
        {"carried cell", 0, 1, QStringLiteral("Quill, A."), Qt::EditRole, cell},
        {"account number", 1, 2, QStringLiteral("99887766"), Qt::EditRole, account},
        {"input", 0, 3, QStringLiteral(" 25.5 "), Qt::EditRole, rate},
        {"input emptied is 0", 0, 5, QString(), Qt::EditRole, emptied},
        {"input not a number", 0, 3, QStringLiteral("ten"), Qt::EditRole, std::nullopt},
        {"input as it was", 0, 3, QStringLiteral("24.03"), Qt::EditRole, std::nullopt},
        {"key", 0, 0, QStringLiteral("2001"), Qt::EditRole, std::nullopt},
        {"made to leave", 0, 12, Qt::Unchecked, Qt::CheckStateRole, left},
        {"active as it was", 0, 12, Qt::Checked, Qt::CheckStateRole, std::nullopt},
    };
    for (const Case& each : cases) {
        changes_.clear();
        EXPECT_EQ(view_.Model()->setData(Cell(each.Row, each.Column), each.Value, each.Role),
                  each.Asked.has_value())
            << each.Name;
        ASSERT_EQ(changes_.size(), each.Asked ? 1u : 0u) << each.Name;
        if (!each.Asked) continue;
        const EmployeeChange& asked = changes_.front();
        EXPECT_EQ(asked.Kind, each.Asked->Kind) << each.Name;
        EXPECT_EQ(asked.Key, each.Asked->Key) << each.Name;
        EXPECT_EQ(asked.Column, each.Asked->Column) << each.Name;
        EXPECT_EQ(asked.Slot, each.Asked->Slot) << each.Name;
        EXPECT_EQ(asked.Text, each.Asked->Text) << each.Name;
        EXPECT_EQ(asked.Number, each.Asked->Number) << each.Name;
        EXPECT_EQ(asked.Active, each.Asked->Active) << each.Name;
        EXPECT_FALSE(asked.ApplyToOpenWeek) << each.Name;
    }
    EXPECT_EQ(asked_, 0) << "no week is open";
    EXPECT_EQ(Shown(0, 1), "Quill, Ada");
    EXPECT_EQ(Shown(0, 3), "24.03");

    std::vector<StandingEmployee> committed = Staff();
    committed[0].Inputs[0] = 25.5;
    view_.SetEmployees(committed, "Id", Carried);
    EXPECT_EQ(Shown(0, 3), "25.5");
}

TEST_F(EmployeesViewTest, WhileAWeekIsOpenEachEditAsksOnceAboutThisWeeksRow) {
    view_.SetWeekOpen(true);
    const std::pair<WeekRowAnswer, std::optional<bool>> answers[] = {
        {WeekRowAnswer::ThisWeekToo, true},
        {WeekRowAnswer::NewWeeksOnly, false},
        {WeekRowAnswer::Cancel, std::nullopt},
    };
    for (const auto& [answer, applied] : answers) {
        answer_ = answer;
        changes_.clear();
        asked_ = 0;
        view_.Model()->setData(Cell(1, 3), QStringLiteral("30"));
        EXPECT_EQ(asked_, 1);
        ASSERT_EQ(changes_.size(), applied ? 1u : 0u);
        if (applied) {
            EXPECT_EQ(changes_.front().ApplyToOpenWeek, *applied);
        }
    }
}

TEST_F(EmployeesViewTest, ReadOnlyBookTakesNoEditAndNoNewEmployee) {
    view_.SetWritable(false);
    EXPECT_FALSE(view_.Model()->flags(Cell(0, 3)) & Qt::ItemIsEditable);
    EXPECT_FALSE(view_.Model()->flags(Cell(0, 12)) & Qt::ItemIsUserCheckable);
    EXPECT_FALSE(view_.Model()->setData(Cell(0, 3), QStringLiteral("30")));
    EXPECT_TRUE(changes_.empty());
    EXPECT_FALSE(view_.findChild<QPushButton*>(QStringLiteral("addEmployee"))->isEnabled());
}

TEST_F(EmployeesViewTest, AddEmployeeAcceptsOnlyANewKeyAndNumbers) {
    AddEmployeeDialog dialog("Id", Carried, {"1001", "1002"}, true);
    QPushButton* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    auto* key = dialog.findChild<QLineEdit*>(QStringLiteral("Id"));
    auto* rate = dialog.findChild<QLineEdit*>(QStringLiteral("HourlyRate"));
    const std::pair<const char*, const char*> typed[] = {
        {"", "27.68"}, {"1001", "27.68"}, {" 1004 ", "ten"}};
    for (const auto& [keyText, rateText] : typed) {
        key->setText(keyText);
        rate->setText(rateText);
        EXPECT_FALSE(ok->isEnabled()) << keyText << " " << rateText;
    }
    rate->setText("27.68");
    EXPECT_TRUE(ok->isEnabled());
    dialog.findChild<QLineEdit*>(QStringLiteral("Name"))->setText("Varga, Dilip");
    const StandingEmployee added = dialog.NewEmployee();
    EXPECT_EQ(added.Key, "1004");
    EXPECT_EQ(added.Cells, (std::vector<std::string>{"Varga, Dilip", ""}));
    EXPECT_EQ(added.Inputs[0], 27.68);
    EXPECT_TRUE(added.Active);
    EXPECT_TRUE(dialog.ToOpenWeek());
}

TEST_F(EmployeesViewTest, AddEmployeeButtonAsksTheWindowForTheEmployeeTyped) {
    QSignalSpy added(&view_, &EmployeesView::EmployeeAddAsked);
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<AddEmployeeDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // No week is open: the dialog does not ask about one.
        EXPECT_EQ(dialog->findChildren<QCheckBox*>().size(), 1);
        dialog->findChild<QLineEdit*>(QStringLiteral("Id"))->setText("1003");
        dialog->accept();
    });
    view_.findChild<QPushButton*>(QStringLiteral("addEmployee"))->click();
    ASSERT_EQ(added.size(), 1);
    EXPECT_EQ(added.front()[0].value<StandingEmployee>().Key, "1003");
    EXPECT_FALSE(added.front()[1].toBool());
}
}  // namespace
