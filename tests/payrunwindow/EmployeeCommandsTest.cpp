// The window's commands on its employees: enabled only where they can act,
// following the roster and the selection, their keys, Open in Spreadsheet
// starting the desktop's default on the roster, and the rows of a file
// changed while it loaded refused.

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QKeySequence>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <vector>

#include "payrunwindow/commands/EmployeeCommands.h"
#include "payrunwindow/commands/StaleRoster.h"
#include "tests/payrunwindow/FakeDesktop.h"
#include "tests/payrunwindow/RosterFile.h"

namespace {

class EmployeeCommandsTest : public RosterFileFixture {
  protected:
    void SetUp() override {
        RosterFileFixture::SetUp();
        RosterLoad load = LoadRosterText(
            "Id,StraightHours,HourlyRate\n"
            "1,40,10\n"
            "2,forty,10\n");
        ASSERT_EQ(load.Kind, RosterLoad::Loaded) << load.Message;
        roster_ = std::move(load.Roster);
        parent_ = std::make_unique<QWidget>();
        commands_ = new EmployeeCommands(
            parent_.get(), [] { return RunChoices{}; }, [] { return ShownEmployees{}; });
        commands_->SetStarter([this](const QString& program, const QStringList& arguments) {
            started_.push_back(QStringList{program} + arguments);
            return true;
        });
    }

    std::shared_ptr<const PaidRoster> roster_;
    std::unique_ptr<QWidget> parent_;
    EmployeeCommands* commands_ = nullptr;
    std::vector<QStringList> started_;
};

TEST_F(EmployeeCommandsTest, FollowTheRosterAndTheSelection) {
    EXPECT_FALSE(commands_->PrintStubsAction()->isEnabled());
    EXPECT_FALSE(commands_->OpenInSpreadsheetAction()->isEnabled());
    EXPECT_TRUE(
        commands_->PrintStubsAction()->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_P)));

    commands_->SetRoster(roster_, PathOf(QStringLiteral("roster.csv")));
    EXPECT_TRUE(commands_->PrintStubsAction()->isEnabled());
    EXPECT_TRUE(commands_->OpenInSpreadsheetAction()->isEnabled());
    EXPECT_FALSE(commands_->OpenInCalculatorAction()->isEnabled());

    commands_->SelectRow(0);
    EXPECT_TRUE(commands_->OpenInCalculatorAction()->isEnabled());
    for (const std::optional<RowIndex> row :
         {std::optional<RowIndex>(1), std::optional<RowIndex>(9), std::optional<RowIndex>()}) {
        commands_->SelectRow(0);
        commands_->SelectRow(row);
        EXPECT_FALSE(commands_->OpenInCalculatorAction()->isEnabled());
    }

    commands_->SelectRow(0);
    commands_->SetRoster(nullptr, {});
    EXPECT_FALSE(commands_->OpenInCalculatorAction()->isEnabled());
    EXPECT_FALSE(commands_->PrintStubsAction()->isEnabled());
}

// What is changed in the calculator never comes back to the run, so the
// question says it is a copy; cancelled, nothing is started.
TEST_F(EmployeeCommandsTest, OpenInCalculatorAsksWhereToSaveACopy) {
    commands_->SetRoster(roster_, PathOf(QStringLiteral("roster.csv")));
    commands_->SelectRow(0);
    QString title;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            title = dialog->windowTitle();
            dialog->reject();
        }
    });
    answer.start(10);
    commands_->OpenInCalculatorAction()->trigger();
    EXPECT_EQ(title, "Save a Copy for the Calculator (the Roster Stays as It Is)");
    EXPECT_TRUE(started_.empty());
}

TEST_F(EmployeeCommandsTest, OpenInSpreadsheetStartsTheDefaultOnTheRoster) {
    FakeDesktop desktop(PathOf(QStringLiteral("desktop")));
    desktop.Write(QStringLiteral("config/mimeapps.list"),
                  "[Default Applications]\ntext/csv=org.example.Grid.desktop\n");
    const QString path = PathOf(QStringLiteral("roster.csv"));
    commands_->SetRoster(roster_, path);
    commands_->OpenInSpreadsheetAction()->trigger();
    ASSERT_EQ(started_.size(), 1U);
    EXPECT_EQ(started_[0], (QStringList{QStringLiteral("grid"), path}));
}

// Rows read while their file changed may be of two versions of it: the
// commands say so before asking anything, and nothing is started.
TEST_F(EmployeeCommandsTest, RowsOfAFileChangedWhileLoadingAreNeitherPrintedNorHandedOn) {
    commands_->SetRoster(roster_, PathOf(QStringLiteral("roster.csv")), true);
    commands_->SelectRow(0);
    for (QAction* action : {commands_->PrintStubsAction(), commands_->OpenInCalculatorAction()}) {
        SCOPED_TRACE(action->text().toStdString());
        QString told;
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                told = box->text();
                box->accept();
            } else if (QWidget* other = QApplication::activeModalWidget()) {
                other->close();
            }
        });
        answer.start(10);
        action->trigger();
        EXPECT_EQ(told, StaleRosterText());
    }
    EXPECT_TRUE(started_.empty());
}

}  // namespace
