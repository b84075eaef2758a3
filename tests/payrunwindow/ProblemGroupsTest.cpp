// The Problems dock's groups, their titles and the fixes they offer, the
// window's words for what the run library says, a real spreadsheet export
// mended by the fixes offered, and the question asked before paying over
// warnings.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "ShownWindowFixture.h"
#include "payrunwindow/StoredRunChoices.h"
#include "payrunwindow/commands/Exports.h"
#include "payrunwindow/runplans/ExportRun.h"
#include "payrunwindow/runplans/WindowWords.h"
#include "payrunwindow/views/FindingsModel.h"

namespace {

// A roster of three rows under `Name,HourlyRate,Shift Diff`, with `findings`.
std::shared_ptr<PaidRoster> RosterWith(const std::vector<RosterFinding>& findings) {
    auto roster = std::make_shared<PaidRoster>(
        std::vector<std::string>{"Name", "HourlyRate", "Shift Diff"},
        std::vector<RosterColumn>{{RosterColumn::Carried, -1, "Name"},
                                  {RosterColumn::Input, HourlyRate, "HourlyRate"},
                                  {RosterColumn::Input, ShiftDifferential, "Shift Diff"}});
    for (long line = 2; line <= 4; ++line) {
        roster->AddUnpaidRow(line, {"Lee", "x", "y"});
        for (const RosterFinding& finding : findings)
            if (finding.Line == line) roster->AddFinding(finding);
    }
    roster->Finish();
    return roster;
}

RosterFinding Problem(long line, FindingKind kind, int column, const char* what = "bad") {
    return {line, false, what, static_cast<RowIndex>(line - 2), column, kind};
}

RosterFinding Warning(long line, FindingKind kind, int column) {
    return {line, true, "odd", static_cast<RowIndex>(line - 2), column, kind};
}

struct GroupCase {
    const char* Name;
    std::vector<RosterFinding> Findings;
    std::vector<QString> Titles;  // each group's, then " | " and its fix when it offers one
};

class FindingGroups : public ::testing::TestWithParam<GroupCase> {};

TEST_P(FindingGroups, AreTitledAndOfferTheirFix) {
    FindingsModel model;
    model.SetRoster(RosterWith(GetParam().Findings));
    std::vector<QString> titles;
    for (int group = 0; group < model.Groups(); ++group) {
        QString title = model.index(group, FindingsModel::WhatColumn).data().toString();
        if (const auto& fix = model.Fix(group)) title += " | " + FindingsModel::FixText(*fix);
        titles.push_back(title);
    }
    EXPECT_EQ(titles, GetParam().Titles);
}

INSTANTIATE_TEST_SUITE_P(
    Findings, FindingGroups,
    ::testing::Values(
        GroupCase{"SpreadsheetAmountsOfAColumn",
                  {Problem(2, FindingKind::SpreadsheetNumber, 1),
                   Problem(3, FindingKind::SpreadsheetNumber, 1),
                   Problem(4, FindingKind::SpreadsheetNumber, 1)},
                  {"HourlyRate: 3 cells hold numbers as a spreadsheet shows them, first at "
                   "line 2 | Read amounts as the spreadsheet shows them"}},
        GroupCase{"DollarsInAPercentOfferNoFix",
                  {Problem(2, FindingKind::NotANumber, 2), Problem(3, FindingKind::NotANumber, 2)},
                  {"Shift Diff: 2 cells are not a number, first at line 2"}},
        GroupCase{"EachColumnItsGroupInTheOrderFirstFound",
                  {Problem(2, FindingKind::NotANumber, 2), Problem(3, FindingKind::NotANumber, 1),
                   Problem(4, FindingKind::NotANumber, 2)},
                  {"Shift Diff: 2 cells are not a number, first at line 2",
                   "HourlyRate: 1 cell is not a number, at line 3"}},
        GroupCase{"TotalsRow",
                  {Problem(4, FindingKind::TotalsRow, 0)},
                  {"Name: 1 row looks like a totals row, at line 4 | Leave out rows like this"}},
        GroupCase{"TextNotUtf8",
                  {Problem(2, FindingKind::NotUtf8, 0), Problem(4, FindingKind::NotUtf8, 0)},
                  {"Name: 2 cells are not UTF-8 text, first at line 2 | Read the roster as "
                   "Windows-1252"}},
        GroupCase{
            "RepeatedKeys",
            {Problem(3, FindingKind::RepeatedKey, 0), Problem(4, FindingKind::RepeatedKey, 0)},
            {"Name: 2 keys repeat earlier rows', first at line 3"}},
        GroupCase{
            "ProblemsApartFromWarnings",
            {Problem(2, FindingKind::Other, -1), Warning(3, FindingKind::PayOdd, -1),
             Warning(4, FindingKind::StateTaxFraction, 2), Warning(4, FindingKind::Other, -1),
             Problem(4, FindingKind::Other, -1)},
            {"2 other problems, first at line 2", "1 row of odd pay, at line 3",
             "Shift Diff: 1 rate looks like a fraction, at line 4", "1 other warning, at line 4"}}),
    [](const auto& info) { return std::string(info.param.Name); });

// A group opens to its findings, each in the window's words with its line,
// and each names the roster's finding it shows.
TEST(FindingGroupsTree, AGroupOpensToItsFindings) {
    FindingsModel model;
    model.SetRoster(RosterWith(
        {Problem(2, FindingKind::NotANumber, 2, "Shift Diff: \"$5.00\" is not a number"),
         Warning(3, FindingKind::PayOdd, -1),
         Problem(4, FindingKind::NotANumber, 2, "Shift Diff: \"$1.00\" is not a number")}));
    ASSERT_EQ(model.rowCount(), 2);
    const QModelIndex shift = model.index(0, 0);
    ASSERT_EQ(model.rowCount(shift), 2);
    EXPECT_EQ(model.index(1, 0, shift).data().toString(),
              "Line 4: Shift Diff: \"$1.00\" is not a number");
    EXPECT_EQ(model.FindingAt(model.index(1, 0, shift)), 2U);
    EXPECT_EQ(model.FindingAt(shift), 0U);
    EXPECT_EQ(model.parent(model.index(1, 0, shift)), shift);
    EXPECT_EQ(model.index(0, 0, model.index(1, 0)).data().toString(), "Line 3: warning: odd");
}

struct WordsCase {
    const char* Name;
    FindingKind Kind;
    const char* Command;
    const char* Window;
};

class WindowsWords : public ::testing::TestWithParam<WordsCase> {};

// The fault stays the run library's; the way out names the window's
// settings.
TEST_P(WindowsWords, NameNoOption) {
    const WordsCase& c = GetParam();
    EXPECT_EQ(WindowWords(c.Kind, c.Command), c.Window);
    EXPECT_EQ(WindowWords(c.Command), c.Window);
}

INSTANTIATE_TEST_SUITE_P(
    Words, WindowsWords,
    ::testing::Values(
        WordsCase{"SpreadsheetNumber", FindingKind::SpreadsheetNumber,
                  "HourlyRate: \"$24.03\" is not a number; give --spreadsheet-numbers to read "
                  "numbers as a spreadsheet shows them",
                  "HourlyRate: \"$24.03\" is not a number; Run › Settings can read numbers as "
                  "the spreadsheet shows them"},
        WordsCase{"TotalsRow", FindingKind::TotalsRow,
                  "the row looks like a totals row (\"TOTAL\" in Name); a roster holds one row "
                  "per employee: remove the row, give --skip-totals to leave such rows out, or "
                  "--no-totals-check if it is an employee",
                  "the row looks like a totals row (\"TOTAL\" in Name); a roster holds one row "
                  "per employee: remove the row, or have Run › Settings leave such rows out"},
        WordsCase{"Separator", FindingKind::Separator,
                  "the roster looks separated by ';'; give --delimiter ';', or save the roster "
                  "as CSV, separated by commas",
                  "the roster looks separated by ';'; Run › Settings can read the roster with "
                  "that separator"},
        WordsCase{"Comment", FindingKind::Other,
                  "--comment: the placeholder {Dept} names no column",
                  "the comment of Run › Settings: the placeholder {Dept} names no column"},
        WordsCase{"EmployeeFiles", FindingKind::Other,
                  "--pdf-each: the roster has no column \"Id\"",
                  "the stubs' file names of Export One File per Employee: the roster has no "
                  "column \"Id\""},
        WordsCase{"NoOptionNamed", FindingKind::NotANumber,
                  "StraightHours: \"forty\" is not a number",
                  "StraightHours: \"forty\" is not a number"}),
    [](const auto& info) { return std::string(info.param.Name); });

class ProblemGroupsWindow : public ShownWindowFixture {
  protected:
    // Answers the next message box named `name` with the button whose
    // words start with `button`, or else rejects it; `text` (and `details`)
    // get its words. A box asked for that never comes is never answered.
    void Answer(const char* name, const QString& button, QString* text,
                QString* details = nullptr) {
        answerer_ = std::make_unique<QTimer>();
        QObject::connect(answerer_.get(), &QTimer::timeout, [=] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || box->objectName() != QLatin1String(name)) return;
            answerer_->stop();
            *text = box->text();
            if (details) *details = box->informativeText();
            for (QAbstractButton* offered : box->buttons())
                if (offered->text().startsWith(button)) return offered->click();
            box->reject();
        });
        answerer_->start(10);
    }

    // Every text the Problems dock shows: the groups' titles, their fixes
    // and their findings.
    QStringList DockTexts() const {
        QStringList texts;
        const QAbstractItemModel& model = *Problems()->List()->model();
        for (int group = 0; group < model.rowCount(); ++group) {
            const QModelIndex row = model.index(group, 0);
            texts << row.data().toString() << model.index(group, 1).data().toString();
            for (int finding = 0; finding < model.rowCount(row); ++finding)
                texts << model.index(finding, 0, row).data().toString();
        }
        return texts;
    }

    QStringList Titles() const {
        QStringList titles;
        const QAbstractItemModel& model = *Problems()->List()->model();
        for (int group = 0; group < model.rowCount(); ++group)
            titles << model.index(group, 0).data().toString();
        return titles;
    }

    // Presses the fix of the group titled starting `title` and waits for
    // the reload.
    void PressFix(const QString& title) {
        QTreeView* list = Problems()->List();
        const QAbstractItemModel& model = *list->model();
        for (int group = 0; group < model.rowCount(); ++group) {
            if (!model.index(group, 0).data().toString().startsWith(title)) continue;
            auto* button = qobject_cast<QAbstractButton*>(list->indexWidget(model.index(group, 1)));
            ASSERT_NE(button, nullptr) << title.toStdString();
            EXPECT_EQ(button->accessibleName(), button->text());
            QSignalSpy shown(window_.get(), &PayRunWindow::RosterShown);
            button->click();
            ASSERT_TRUE(shown.wait());
            return;
        }
        ADD_FAILURE() << "no group " << title.toStdString();
    }

    std::unique_ptr<QTimer> answerer_;
    QString details_;
};

// One of a spreadsheet's real exports of the same week.
QByteArray SpreadsheetExport(const char* name) {
    QFile file(QStringLiteral(QUORVEL_EXPORTS "/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// The clerk's own sheet, saved as shown: its column names, then its
// amounts and its TOTAL row, are mended by the fixes offered, and what is
// left is the one real mistake, Shift Diff's dollars in a percent.
TEST_F(ProblemGroupsWindow, TheFixesOfferedLeaveOnlyTheRealMistake) {
    const QString roster = WriteFile("natural.csv", SpreadsheetExport("natural-textcsv.csv"));
    // Its name says HolidayHours, which Holiday Hours feeds: the clerk says
    // in Run › Settings what it is.
    RunChoices choices;
    choices.Run.ColumnMaps.push_back({"Holiday Bonus", "OtherPay"});
    QSettings settings;
    SaveRunChoices(settings, roster, choices);
    PayRunWindow& window = Shown();
    QString failure;
    Answer("loadFailure", "Pay the ", &failure);
    QSignalSpy shown(&window, &PayRunWindow::RosterShown);
    window.Open(roster);
    ASSERT_TRUE(shown.wait());
    EXPECT_TRUE(failure.contains("\"Regular Hours\" would be carried unpaid"))
        << failure.toStdString();
    EXPECT_FALSE(failure.contains("--")) << failure.toStdString();
    EXPECT_TRUE(Titles().contains("Shift Diff: 20 cells are not a number, first at line 2"))
        << Titles().join('\n').toStdString();

    PressFix("Hourly Rate: ");
    EXPECT_FALSE(DockTexts().join('\n').contains("--"));
    PressFix("Name: 1 row looks like a totals row");
    EXPECT_EQ(Titles(), QStringList{"Shift Diff: 20 cells are not a number, first at line 2"});
    const RunChoices kept = LoadRunChoices(settings, roster, TDate{1, 1, 2027});
    EXPECT_EQ(kept.Run.Numbers, NumberCells::Spreadsheet);
    EXPECT_EQ(kept.Run.Totals, TotalsRows::LeftOut);
}

struct ShapeCase {
    const char* Name;
    const char* File;
};

class WindowExportShapes : public ProblemGroupsWindow,
                           public ::testing::WithParamInterface<ShapeCase> {
  protected:
    // Opens the export as a new roster, presses each fix the Problems dock
    // offers until it offers none, and gives the totals then shown.
    QStringList PaidTotals(const char* file) {
        const QString roster = WriteFile(QLatin1String(file), SpreadsheetExport(file));
        OpenLoaded(roster);
        for (int fixes = 0; fixes < 4 && !FixOffered().isEmpty(); ++fixes) PressFix(FixOffered());
        EXPECT_EQ(Titles(), QStringList()) << file;
        QStringList totals;
        const QAbstractItemModel& model = *Totals()->model();
        for (int row = 0; row < model.rowCount(); ++row)
            for (int column = 0; column < model.columnCount(); ++column)
                totals << model.index(row, column).data().toString();
        return totals;
    }

    // The title of the first group that offers a fix; empty when none does.
    QString FixOffered() const {
        QTreeView* list = Problems()->List();
        const QAbstractItemModel& model = *list->model();
        for (int group = 0; group < model.rowCount(); ++group)
            if (list->indexWidget(model.index(group, 1)))
                return model.index(group, 0).data().toString();
        return {};
    }
};

// Whatever way the spreadsheet saved the week, the fixes the window offers
// (and the separator it proposes) pay it as the numbers the sheet stores.
TEST_P(WindowExportShapes, PayTheWeekAsTheSheetsStoredNumbers) {
    Shown();
    const QStringList expected = PaidTotals("slots-raw.csv");
    ASSERT_TRUE(expected.contains(QStringLiteral("757.00"))) << expected.join(' ').toStdString();
    EXPECT_EQ(PaidTotals(GetParam().File), expected);
}

INSTANTIATE_TEST_SUITE_P(Shapes, WindowExportShapes,
                         ::testing::Values(ShapeCase{"CellsAsShown", "slots-textcsv.csv"},
                                           ShapeCase{"ByteOrderMark", "slots-utf8bom.csv"},
                                           ShapeCase{"Semicolons", "slots-semicolon.csv"},
                                           ShapeCase{"Windows1252", "slots-cp1252.csv"}),
                         [](const auto& info) { return std::string(info.param.Name); });

// A roster read as one column offers its own separator, and is then read.
TEST_F(ProblemGroupsWindow, ASeparatorIsOfferedAndTheRosterThenRead) {
    const QString roster =
        WriteFile("semicolons.csv", "Name;StraightHours;HourlyRate\nLee;40;20\nKim;38;21\n");
    // A new roster's separator is proposed as it opens; one kept with
    // commas, as a clerk may have confirmed it, is refused and mended.
    RunChoices commas;
    QSettings settings;
    SaveRunChoices(settings, roster, commas);
    PayRunWindow& window = Shown();
    QString failure;
    Answer("loadFailure", "Read the roster as separated by “;”", &failure);
    QSignalSpy shown(&window, &PayRunWindow::RosterShown);
    window.Open(roster);
    ASSERT_TRUE(shown.wait());
    EXPECT_TRUE(
        failure.endsWith("the roster looks separated by ';'; Run › Settings can read "
                         "the roster with that separator"))
        << failure.toStdString();
    EXPECT_EQ(Table()->model()->rowCount(), 2);
    EXPECT_TRUE(Titles().isEmpty());
}

struct WordingCase {
    const char* Name;
    const char* Roster;
    std::function<void(RunChoices&)> Choose;
};

class WindowWordings : public ProblemGroupsWindow,
                       public ::testing::WithParamInterface<WordingCase> {};

// Whatever the roster and the choices provoke, the window names its own
// settings: no message it shows names an option of the command.
TEST_P(WindowWordings, NameNoOptionOfTheCommand) {
    const QString roster = WriteFile("roster.csv", GetParam().Roster);
    RunChoices choices;
    if (GetParam().Choose) GetParam().Choose(choices);
    QSettings settings;
    SaveRunChoices(settings, roster, choices);
    Shown();
    QString failure;
    Answer("loadFailure", "Cancel", &failure);
    OpenLoaded(roster);
    QTest::qWait(20);
    const QString shown = failure + DockTexts().join('\n');
    EXPECT_FALSE(shown.isEmpty());
    EXPECT_FALSE(shown.contains("--")) << shown.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Rosters, WindowWordings,
    ::testing::Values(
        WordingCase{"SpreadsheetNumbers", "Name,StraightHours,HourlyRate\nLee,40,$20.00\n", {}},
        WordingCase{"TotalsRow", "Name,StraightHours,HourlyRate\nLee,40,20\nTOTAL,40,20\n", {}},
        WordingCase{"Lookalike", "Name,Regular Hours,HourlyRate\nLee,40,20\n", {}},
        WordingCase{"Separator", "Name;StraightHours;HourlyRate\nLee;40;20\n", {}},
        WordingCase{"NoInput", "Name,Dept\nLee,Shop\n", {}},
        WordingCase{"Comment", "Name,StraightHours,HourlyRate\nLee,40,20\n",
                    [](RunChoices& c) { c.Run.Comment = "{Nowhere}"; }},
        WordingCase{"MappedColumnMissing", "Name,StraightHours,HourlyRate\nLee,40,20\n",
                    [](RunChoices& c) {
                        c.Run.ColumnMaps.push_back({"Gone", "OtherPay"});
                    }},
        WordingCase{"CarriedColumnMissing", "Name,StraightHours,HourlyRate\nLee,40,20\n",
                    [](RunChoices& c) { c.Run.CarriedColumns.push_back("Gone"); }},
        WordingCase{"NotUtf8", "Name,StraightHours,HourlyRate\nM\xfcller,40,20\n", {}},
        WordingCase{"UndefinedInWindows1252", "Name,StraightHours,HourlyRate\nM\x81ller,40,20\n",
                    [](RunChoices& c) { c.Run.Text = RosterText::Windows1252; }},
        WordingCase{"RepeatedKey", "Id,StraightHours,HourlyRate\n7,40,20\n7,38,20\n",
                    [](RunChoices& c) { c.Key = "Id"; }},
        WordingCase{"KeyColumnMissing", "Name,StraightHours,HourlyRate\nLee,40,20\n",
                    [](RunChoices& c) { c.Key = "Id"; }}),
    [](const auto& info) { return std::string(info.param.Name); });

// An export's outcome names the window's export, not the command's option.
TEST(ExportWords, NameNoOptionOfTheCommand) {
    QTemporaryDir folder;
    const QString roster = folder.filePath("roster.csv");
    QFile file(roster);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Name,StraightHours,HourlyRate\nLee,40,20\n");
    file.close();
    ExportRequest request{ExportKind::EmployeeFiles, roster.toStdString(), {}, {}};
    request.EachFile.PayFiles = folder.filePath("{Id}.PT7").toStdString();
    const std::atomic<bool> cancelled{false};
    const ExportOutcome outcome = RunExport(request, cancelled, {});
    ASSERT_TRUE(outcome.Failure);
    EXPECT_EQ(outcome.Failure->find("--"), std::string::npos) << *outcome.Failure;
    EXPECT_NE(outcome.Failure->find("Export One File per Employee"), std::string::npos)
        << *outcome.Failure;
}

// Warnings hold no command back, but are agreed to once for each load:
// Cancel writes nothing and asks again; Pay anyway pays, and is not asked
// again until the roster is loaded again.
TEST_F(ProblemGroupsWindow, WarningsAreAgreedToOncePerLoad) {
    const QString roster = WriteFile("long.csv", "Name,StraightHours,HourlyRate\nLee,200,20\n");
    PayRunWindow& window = Shown();
    OpenConfirmed(roster);
    auto* exports = window.findChild<Exports*>(QStringLiteral("exports"));
    ASSERT_NE(exports, nullptr);
    const auto exportTo = [&](const QString& name, const QString& answer) {
        QString asked;
        if (!answer.isEmpty()) Answer("warningsQuestion", answer, &asked, &details_);
        QSignalSpy finished(exports, &Exports::Finished);
        exports->Start(ExportKind::Results, PathOf(name));
        EXPECT_TRUE(finished.count() > 0 || finished.wait());
        return asked;
    };
    EXPECT_EQ(exportTo("cancelled.csv", "Cancel"), "The roster has 1 warning. Pay it anyway?");
    EXPECT_EQ(details_, "Line 2: the week's hours add up to 200.00, more than the 168 a week has");
    EXPECT_FALSE(QFile::exists(PathOf("cancelled.csv")));
    EXPECT_FALSE(exportTo("paid.csv", "Pay anyway").isEmpty());
    EXPECT_TRUE(QFile::exists(PathOf("paid.csv")));
    exportTo("again.csv", {});
    EXPECT_TRUE(QFile::exists(PathOf("again.csv")));

    QSignalSpy shown(&window, &PayRunWindow::RosterShown);
    window.Reload();
    ASSERT_TRUE(shown.wait());
    EXPECT_FALSE(exportTo("reloaded.csv", "Cancel").isEmpty());
    EXPECT_FALSE(QFile::exists(PathOf("reloaded.csv")));
}
}  // namespace
