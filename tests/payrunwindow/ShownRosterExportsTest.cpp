// What is exported is what was shown: the exports pay the rows the window
// holds, to the byte as batch pays the file they were read from, whatever
// the file holds by then; a file changed while it loads is offered for
// reload at once and nothing is exported from what was read of it.

#include <QAbstractButton>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <atomic>
#include <functional>

#include "ShownWindowFixture.h"
#include "payrunwindow/ReloadBar.h"
#include "payrunwindow/StoredRunChoices.h"
#include "payrunwindow/commands/Exports.h"
#include "payrunwindow/commands/StaleRoster.h"
#include "payrunwindow/views/RosterLoader.h"
#include "pdfpages/PdfPages.h"
#include "rosterstore/HeldPaidRoster.h"

namespace {

// Upper limit for a wait on an event, in milliseconds. A wait ends as soon as its condition holds,
// so only a failing test takes the whole time.
constexpr int EventWaitMs = 5000;

// The first rows of docs/examples/week51.csv.
const QByteArray Week51 =
    "Id,Name,Dept,StraightHours,OvertimeHours,HolidayHours,VacationSickHours,HourlyRate,"
    "ShiftDifferential,FilingStatus,Allowances,NonTaxableDollars,StateTaxPercent,"
    "LocalTaxPercent,TaxableDeductions\n"
    "1001,\"Quill, Ada\",Shop,40,0,0,8,24.03,0,1,4,25,3.07,1.5,15.75\n"
    "1002,\"Marsh, Bram\",Shop,32,6.25,0,8,23.53,5,2,3,25,3.07,1.5,0\n"
    "1003,\"Okafor, Carmen\",Office,40,0,0,0,23.80,0,1,3,12.5,3.07,1.5,10\n";

// Ada's 40 hours made 80, as a spreadsheet saving in place would: the size
// stays.
QByteArray Edited(const QByteArray& roster) {
    QByteArray edited = roster;
    // The pattern occurs once in Week51: Bram's row has "Shop,32" and Carmen's "Office,40". Both
    // strings are seven bytes long, so a check of the file's size alone would miss the edit.
    return edited.replace("Shop,40", "Shop,80");
}

// A file that can't be opened reads as empty, just like an empty one. Where both sides of a
// comparison come from here, the expected bytes need their own check, as HeldExportTest makes.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A PDF's bytes but for the second it was made in.
QByteArray Timeless(const QByteArray& pdf) {
    // Latin-1 maps each byte to one character and back, so the PDF's binary streams survive the
    // trip through QString and only the matched date is lost.
    static const QRegularExpression MadeAt(QStringLiteral("/CreationDate \\(D:[0-9]+Z?\\)"));
    return QString::fromLatin1(pdf).replace(MadeAt, QString()).toLatin1();
}

// Runs batch on `roster` with `arguments` after it.
void Batch(const QString& roster, const QStringList& arguments) {
    QProcess batch;
    batch.start(QStringLiteral(QUORVEL_CLI),
                QStringList{QStringLiteral("batch"), roster} + arguments);
    // False also when the program could not be started, so the exit code is read only from a
    // process that ended. A fatal assertion here leaves Batch alone: the test is marked failed,
    // but its next lines still run.
    ASSERT_TRUE(batch.waitForFinished());
    ASSERT_EQ(batch.exitCode(), 0) << batch.readAllStandardError().toStdString();
}

// The helpers look their parts up through window_ at each call, so Shown() has to come first. The
// bar is found by its type, the exports by their object name.
class ShownRosterExportsTest : public ShownWindowFixture {
  protected:
    ReloadBar* Bar() const { return window_->findChild<ReloadBar*>(); }
    Exports* WindowExports() const {
        return window_->findChild<Exports*>(QStringLiteral("exports"));
    }

    // Exports the results to `target` as Ctrl+E does, past its dialog;
    // returns the warning it gave, if any.
    QString ExportResults(const QString& target) const {
        Exports* exports = WindowExports();
        QString warning;
        QObject::connect(exports, &Exports::Warning,
                         [&warning](const QString& message) { warning = message; });
        // The spy has to be there before Start: an export may finish inside that call. The count
        // is then already 1, and wait(), which looks only for a further signal, would run into its
        // timeout.
        QSignalSpy finished(exports, &Exports::Finished);
        exports->Start(ExportKind::Results, target);
        EXPECT_TRUE(finished.count() == 1 || finished.wait(EventWaitMs));
        // The lambda writes to a local of this call while the exports live on with the window, so
        // a later warning must not reach it.
        QObject::disconnect(exports, &Exports::Warning, nullptr, nullptr);
        return warning;
    }
};

// A pay date only proposed is not paid on: the export asks to confirm it
// and writes nothing; once confirmed, the same export writes.
TEST_F(ShownRosterExportsTest, APayDateOnlyProposedIsConfirmedBeforeAnyExport) {
    const QString roster = WriteFile("week51.csv", Week51);
    Shown();
    OpenLoaded(roster);
    const QString target = PathOf("results.csv");
    // No warning is expected, since the question is a message box of its own. Finished is awaited
    // here too, so an export held back by the question must still end with that signal.
    EXPECT_EQ(ExportResults(target), QString());
    EXPECT_FALSE(QFile::exists(target));
    QMessageBox* question = nullptr;
    // The box may not exist yet when the export ends, so it is looked up again at each poll; the
    // captured pointer keeps the one found for the checks below.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        question = window_->findChild<QMessageBox*>(QStringLiteral("payDateProposed"));
        return question && question->isVisible();
    }));
    const QString day = QDate::currentDate().toString(Qt::ISODate);
    EXPECT_EQ(question->text(), "The pay date " + day +
                                    " is only proposed. Confirm it, or change it in Run › "
                                    "Settings, then pay again.");
    QAbstractButton* confirm = nullptr;
    for (QAbstractButton* button : question->buttons())
        if (button->text() == "Confirm " + day) confirm = button;
    ASSERT_NE(confirm, nullptr);
    confirm->click();

    QSettings settings;
    // The confirmation has to reach the stored choices and not just the open window. Had nothing
    // been kept for this roster, the choices would come back with their date proposed.
    EXPECT_FALSE(LoadRunChoices(settings, roster, TDate{1, 1, 2027}).PayDateProposed);
    EXPECT_EQ(ExportResults(target), QString());
    EXPECT_TRUE(QFile::exists(target));
}

// Batch runs before the edit, so the wanted results pay Ada's 40 hours. An export that went back
// to the file would pay 80 and differ. The bar is checked as hidden first, so that its showing
// later can only come from the edit.
TEST_F(ShownRosterExportsTest, AnEditInPlaceAfterTheLoadBringsTheBarAndTheExportIsOfTheTableShown) {
    const QString roster = WriteFile("week51.csv", Week51);
    const QString wanted = PathOf("batch-results.csv");
    Batch(roster, {QStringLiteral("-o"), wanted});
    Shown();
    OpenConfirmed(roster);
    ASSERT_FALSE(Bar()->isVisible());

    WriteInPlace(roster, Edited(Week51));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Bar()->isVisible(); }, EventWaitMs));
    const QString target = PathOf("window-results.csv");
    EXPECT_EQ(ExportResults(target), QString());
    EXPECT_EQ(ReadAll(target), ReadAll(wanted));
}

// A file saved again with the very bytes shown is still the roster shown.
TEST_F(ShownRosterExportsTest, TheSameBytesSavedAgainBringNoBar) {
    const QString roster = WriteFile("week51.csv", Week51);
    Shown();
    OpenLoaded(roster);
    ReplaceByRename(roster, Week51);
    WriteInPlace(roster, Week51);
    // There is no signal to await when nothing should happen. This is all the time a wrong bar
    // gets to appear, so a shorter wait proves less.
    QTest::qWait(300);
    EXPECT_FALSE(Bar()->isVisible());
}

// One way to change the file under a running load. Name becomes the end of the test's name, so it
// must be unique and made of letters and digits; Change gets the roster's path.
struct LoadChange {
    const char* Name;
    std::function<void(const QString& roster)> Change;
};

class ChangedWhileLoadingTest : public ShownRosterExportsTest,
                                public ::testing::WithParamInterface<LoadChange> {};

// The file is changed from the load's own progress, between its start and
// its end, as a save during a long load would be.
TEST_P(ChangedWhileLoadingTest, BringsTheBarAndNothingIsExportedFromIt) {
    const QString roster = WriteFile("week51.csv", Week51);
    Shown();
    auto* loader = window_->findChild<RosterLoader*>(QStringLiteral("rosterLoader"));
    ASSERT_NE(loader, nullptr);
    const auto change = GetParam().Change;
    // Stands in for the loader's own load function but still calls the real LoadRoster with the
    // same path, settings, cancel flag and key. Only the progress callback is swapped. The
    // roster's path and the change are captured by value because the lambda runs later, from
    // OpenLoaded.
    loader->SetLoad([roster, change](const std::string& path, const RunSettings& settings,
                                     const LoadProgressCallback&, const std::atomic<bool>& cancel,
                                     const std::optional<std::string>& key) {
        bool changed = false;
        return LoadRoster(
            path, settings,
            [&](const LoadProgress&) {
                // exchange returns the old value, so the change is made at the first progress
                // report and skipped at later ones. LoadRoster must report at least once, or the
                // file stays as it was and the bar never comes.
                if (!std::exchange(changed, true)) change(roster);
            },
            cancel, key);
    });
    OpenLoaded(roster);
    ASSERT_EQ(window_->RosterPath(), roster);
    // Checked without a wait: the bar has to be up by the time the load has ended.
    EXPECT_TRUE(Bar()->isVisible());
    const auto* message = Bar()->findChild<QLabel*>();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->text(),
              "week51.csv changed on disk while it was loaded. The table may show rows of both "
              "versions; reload it to export or print.");

    const QString target = PathOf("window-results.csv");
    // OpenLoaded leaves the pay date only proposed, yet the stale roster's warning is what must
    // come back, so this refusal goes ahead of the question about the date.
    EXPECT_EQ(ExportResults(target), StaleRosterText());
    EXPECT_FALSE(QFile::exists(target));
}

// The first two changes keep the file's size, one in the same file and one by putting another in
// its place. The third makes the file anew with a fourth row, so it grows.
const LoadChange LoadChanges[] = {
    {"WrittenInPlace", [](const QString& roster) { WriteInPlace(roster, Edited(Week51)); }},
    {"ReplacedByRename", [](const QString& roster) { ReplaceByRename(roster, Edited(Week51)); }},
    {"RemovedAndCopiedAgain",
     [](const QString& roster) {
         ASSERT_TRUE(QFile::remove(roster));
         WriteInPlace(roster, Week51 +
                                  "1004,\"Varga, Dilip\",Warehouse,40,3.5,8,0,27.68,0,2,1,40,"
                                  "3.07,1,0\n");
     }},
};

INSTANTIATE_TEST_SUITE_P(Changes, ChangedWhileLoadingTest, ::testing::ValuesIn(LoadChanges),
                         [](const auto& info) { return std::string(info.param.Name); });

// The held rows against batch on the file, the file then overwritten so
// that a run reading it again could not match.
struct HeldCase {
    // Choices drive the load and the window's export, BatchArguments the batch run. A new case
    // must say the same in both, or the bytes differ for that reason alone.
    const char* Name;
    QByteArray Roster;
    RunChoices Choices;
    QStringList BatchArguments;  // those that say what the choices say
};

// The date and group column match the --date and --group-by that the test gives batch for every
// case, so each roster needs a Dept column. `set` runs last and can override both.
RunChoices ChoicesWith(const std::function<void(RunChoices&)>& set) {
    RunChoices choices;
    choices.PayDate = TDate{18, 12, 2026};
    choices.GroupColumn = "Dept";
    set(choices);
    return choices;
}

// Each roster has cells that would show a wrong path. A comment filled from the parsed number, for
// example, could turn "40.0" into "40". The TOTAL row holds the sums 70 and 30 and would be paid
// as a person if kept. In the Windows-1252 text the literal is split after \xfc because the "d"
// that follows would be read as a further hex digit.
const HeldCase HeldCases[] = {
    {"CommentFilledFromAnInputAsWritten",
     "Id,Name,Dept,StraightHours,HourlyRate,OvertimeHours,StateTaxPercent,OtherPay\n"
     "7,Ada,North, 40.0 ,10.1,2,1.5,\n"
     "8,\"Le \"\"Big\"\" Bo\",South,38.5,12.345678901234567,0.1,0,1e-3\n"
     "9,Cy,North,12,31.5,1,2,0.30000000000000004\n",
     ChoicesWith([](RunChoices& c) { c.Run.Comment = "{Name}: {StraightHours} h"; }),
     {QStringLiteral("--comment"), QStringLiteral("{Name}: {StraightHours} h")}},
    {"SpreadsheetNumbers",
     "Id,Name,Dept,StraightHours,HourlyRate,StateTaxPercent,NonTaxableDollars,Comment\n"
     "7,Ada,North,40,$24.03,3.07%,\"$1,025.50\",her own\n"
     "8,Bo,South,\"1,000\",$0.5,5%,$0,\n",
     ChoicesWith([](RunChoices& c) { c.Run.Numbers = NumberCells::Spreadsheet; }),
     {QStringLiteral("--spreadsheet-numbers")}},
    {"TotalsRowLeftOut",
     "Id,Name,Dept,StraightHours,HourlyRate\n"
     "7,Ada,North,40,10\n"
     "8,Bo,South,30,20\n"
     "TOTAL,,,70,30\n",
     ChoicesWith([](RunChoices& c) { c.Run.Totals = TotalsRows::LeftOut; }),
     {QStringLiteral("--skip-totals")}},
    // The store holds the cells decoded; the held rows are not decoded twice.
    {"Windows1252",
     "Id,Name,Dept,StraightHours,HourlyRate\n"
     "7,\"M\xfcller, J\xf6rg\",Nord,40,10\n"
     "8,Jo\xe3o,S\xfc"
     "d,30,20\n",
     ChoicesWith([](RunChoices& c) {
         c.Run.Text = RosterText::Windows1252;
         // Puts the accented names into the comment as well, so text decoded twice would show
         // there too.
         c.Run.Comment = "{Name}";
     }),
     {QStringLiteral("--encoding"), QStringLiteral("windows-1252"), QStringLiteral("--comment"),
      QStringLiteral("{Name}")}},
    {"Keyed",
     "Id,Name,Dept,StraightHours,HourlyRate\n"
     "7,Ada,North,40,10\n"
     "8,Bo,South,30,20\n",
     ChoicesWith([](RunChoices& c) { c.Key = "Id"; }),
     {QStringLiteral("--key"), QStringLiteral("Id")}},
};

class HeldExportTest : public PayRunFixture, public ::testing::WithParamInterface<HeldCase> {};

// One batch run writes all three wanted files before the roster is overwritten. The roster is
// loaded once, also before that, and each export is then made from the loaded rows without a
// window.
TEST_P(HeldExportTest, WritesTheBytesBatchWritesForTheFile) {
    const HeldCase& c = GetParam();
    const QString roster = WriteFile("roster.csv", c.Roster);
    Batch(roster,
          c.BatchArguments + QStringList{QStringLiteral("-o"), PathOf("batch-results.csv"),
                                         QStringLiteral("--register"), PathOf("batch-register.csv"),
                                         QStringLiteral("--group-by"), QStringLiteral("Dept"),
                                         QStringLiteral("--pdf"), PathOf("batch-stubs.pdf"),
                                         QStringLiteral("--date"), QStringLiteral("2026-12-18")});
    const std::atomic<bool> never(false);
    const RosterLoad load = LoadRoster(roster.toStdString(), c.Choices.Run, {}, never);
    ASSERT_EQ(load.Kind, RosterLoad::Loaded) << load.Message;
    ASSERT_EQ(load.Roster->ProblemCount(), 0U);
    // The new content is a valid roster under ordinary columns, so an export that read it would
    // succeed and pay Else, and the comparison would catch it.
    WriteInPlace(roster, "Id,Name,Dept,StraightHours,HourlyRate\n1,Else,North,1,1\n");

    struct Output {
        ExportKind Kind;
        const char* Batch;
        bool Pdf;
    };
    for (const Output& output : {Output{ExportKind::Results, "batch-results.csv", false},
                                 Output{ExportKind::Register, "batch-register.csv", false},
                                 Output{ExportKind::PayStubs, "batch-stubs.pdf", true}}) {
        SCOPED_TRACE(output.Batch);
        // Gives for example "window-batch-results.csv", a name apart from batch's own, so the
        // wanted file is not overwritten before it is compared.
        const QString target = PathOf(QStringLiteral("window-%1").arg(output.Batch));
        PdfPages pages;
        ExportRequest request{output.Kind, roster.toStdString(), target.toStdString(), c.Choices};
        // The request holds only the address, so `pages` must outlive RunExport.
        request.Pages = &pages;
        request.Held = std::make_shared<HeldPaidRoster>(load.Roster);
        const ExportOutcome outcome = RunExport(request, never, {});
        ASSERT_FALSE(outcome.Failure) << *outcome.Failure;
        const QByteArray want = ReadAll(PathOf(output.Batch));
        // Without this, a missing wanted file and a missing export would both read as empty and
        // pass as equal.
        ASSERT_FALSE(want.isEmpty());
        if (output.Pdf)
            EXPECT_EQ(Timeless(ReadAll(target)), Timeless(want));
        else
            EXPECT_EQ(ReadAll(target), want);
    }
}

INSTANTIATE_TEST_SUITE_P(Rosters, HeldExportTest, ::testing::ValuesIn(HeldCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Held rows read no file, so an export over the roster is refused as batch
// refuses it.
TEST_F(ShownRosterExportsTest, AnExportOverTheRosterIsRefused) {
    const QString roster = WriteFile("week51.csv", Week51);
    Shown();
    // The pay date is confirmed so that the question about it can't be what stops the export; that
    // path gives no warning, and one is expected here.
    OpenConfirmed(roster);
    EXPECT_NE(ExportResults(roster), QString());
    EXPECT_EQ(ReadAll(roster), Week51);
}

}  // namespace
