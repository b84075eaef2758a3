// What a roster opens with in the window: the separator and the key its
// header suggests, or the choices last kept for the same header with the
// pay date a week on; the pay date always in the status bar, marked while
// it is proposed, until Run › Settings confirms it; and a change of one
// setting kept and read again.

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QStatusBar>
#include <QTest>
#include <atomic>
#include <string>

#include "ShownWindowFixture.h"
#include "payrunwindow/StoredRunChoices.h"
#include "payrunwindow/dialogs/RunSettingsDialog.h"
#include "payrunwindow/runplans/ExportRun.h"

namespace {

class ProposedChoicesTest : public ShownWindowFixture {
  protected:
    QString StatusField(const QString& name) const {
        for (QLabel* label : window_->statusBar()->findChildren<QLabel*>())
            if (label->accessibleName() == name && label->isVisible()) return label->text();
        return {};
    }

    // Opens Run › Settings on the roster shown.
    RunSettingsDialog* Settings() const {
        for (QAction* action : window_->findChildren<QAction*>())
            if (action->text() == "&Settings…") action->trigger();
        return window_->findChild<RunSettingsDialog*>();
    }

    // Confirms the dialog and waits for the roster to be read again.
    void Confirm(RunSettingsDialog* dialog) {
        dialog->accept();
        ASSERT_TRUE(QTest::qWaitFor([&] { return window_->LoadingPath().isEmpty(); }));
    }
};

template <class Widget>
Widget* Named(const QWidget& dialog, const QString& name) {
    for (Widget* widget : dialog.findChildren<Widget*>())
        if (widget->accessibleName() == name) return widget;
    return nullptr;
}

TEST_F(ProposedChoicesTest, ASemicolonRosterOpensProposingSemicolonsAndPays) {
    Shown();
    const QString path = WriteFile("week51.csv",
                                   "Employee ID;Name;StraightHours;HourlyRate\n"
                                   "7;Lee, Ann;40;20\n"
                                   "8;Ray;38;21\n");
    OpenLoaded(path);
    EXPECT_EQ(StatusField("Employees"), "2 employees");
    EXPECT_EQ(StatusField("Problems"), "No problems");
    EXPECT_EQ(Table()->model()->index(0, 1).data().toString(), "Lee, Ann");

    RunSettingsDialog* dialog = Settings();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Named<QComboBox>(*dialog, "Cells separated by")->currentText(), "Semicolons");
    EXPECT_EQ(Named<QComboBox>(*dialog, "One employee, one row")->currentText(), "Employee ID");
    Confirm(dialog);
    QSettings settings;
    const std::optional<RunChoices> kept = KeptRunChoices(settings, path);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->Run.Delimiter, ';');
    EXPECT_EQ(kept->Key, "Employee ID");
    EXPECT_EQ(StatusField("Employees"), "2 employees");
}

// The key proposed holds in the window's load and in its exports alike.
TEST_F(ProposedChoicesTest, ARepeatedEmployeeIdIsAProblem) {
    Shown();
    const QString path = WriteFile("roster.csv",
                                   "Name,Employee ID,StraightHours,HourlyRate\n"
                                   "Lee,7,40,20\n"
                                   "Ray,7,38,21\n");
    OpenLoaded(path);
    EXPECT_EQ(StatusField("Problems"), "1 problem");

    QSettings settings;
    const ExportRequest request{ExportKind::Results, path.toStdString(),
                                PathOf("results.csv").toStdString(),
                                LoadRunChoices(settings, path, TDate{18, 12, 2026})};
    const std::atomic<bool> cancelled{false};
    const ExportOutcome outcome = RunExport(request, cancelled, {});
    ASSERT_TRUE(outcome.Failure);
    EXPECT_NE(outcome.Failure->find("the same employee paid twice"), std::string::npos)
        << *outcome.Failure;
    EXPECT_FALSE(QFile::exists(PathOf("results.csv")));
}

// Week 51 confirmed for 2026-12-18; week 52, a new file of the same
// columns, starts with its choices and the date a week on, proposed until
// the clerk confirms it.
TEST_F(ProposedChoicesTest, NextWeekStartsWhereThisOneEnded) {
    Shown();
    const QByteArray header = "Id,Name,Department,StraightHours,HourlyRate\n";
    OpenLoaded(WriteFile("week51.csv", header + "7,Lee,Shop,40,20\n"));
    EXPECT_TRUE(StatusField("Pay date").endsWith(" (proposed)"))
        << StatusField("Pay date").toStdString();
    RunSettingsDialog* dialog = Settings();
    ASSERT_NE(dialog, nullptr);
    Named<QLineEdit>(*dialog, "Pay date")->setText("2026-12-18");
    Named<QLineEdit>(*dialog, "Comment")->setText("{Name}, week 51");
    Named<QComboBox>(*dialog, "Group totals by")->setCurrentText("Department");
    Confirm(dialog);
    EXPECT_EQ(StatusField("Pay date"), "Pay date 2026-12-18");

    OpenLoaded(WriteFile("week52.csv", header + "7,Lee,Shop,38,20\n"));
    EXPECT_EQ(StatusField("Pay date"), "Pay date 2026-12-25 (proposed)");
    dialog = Settings();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(Named<QLabel>(*dialog, "Pay date proposed")->isHidden());
    EXPECT_EQ(Named<QLineEdit>(*dialog, "Comment")->text(), "{Name}, week 51");
    EXPECT_EQ(Named<QComboBox>(*dialog, "Group totals by")->currentText(), "Department");
    Confirm(dialog);
    EXPECT_EQ(StatusField("Pay date"), "Pay date 2026-12-25");
}

// As a fix offered for a problem changes one setting: kept, read again,
// and the date as proposed as it was.
TEST_F(ProposedChoicesTest, AChangedChoiceIsKeptAndTheRosterReadAgain) {
    PayRunWindow& window = Shown();
    const QString path = WriteFile("roster.csv",
                                   "Id,Name,StraightHours,HourlyRate\n"
                                   "1,Ada,40,20\n"
                                   ",TOTAL,40,20\n");
    OpenLoaded(path);
    EXPECT_EQ(StatusField("Problems"), "1 problem");
    window.ChangeRunChoices([](RunChoices& choices) { choices.Run.Totals = TotalsRows::LeftOut; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.LoadingPath().isEmpty(); }));
    EXPECT_EQ(StatusField("Problems"), "No problems");
    EXPECT_EQ(StatusField("Employees"), "1 employee");
    EXPECT_TRUE(StatusField("Pay date").endsWith(" (proposed)"));
    QSettings settings;
    const std::optional<RunChoices> kept = KeptRunChoices(settings, path);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->Run.Totals, TotalsRows::LeftOut);
    EXPECT_EQ(kept->Key, "Id");
}
}  // namespace
