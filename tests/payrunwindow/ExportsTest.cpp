// The window's exports against batch: the same bytes for the same roster
// and choices, refused while problems remain, and no file left behind by a
// failure or a cancel; then the status bar's word on what was written, and
// the files of each employee asked for again after a failure.

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <array>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "PayRunFixture.h"
#include "payrunwindow/PayRunWindow.h"
#include "payrunwindow/StoredRunChoices.h"
#include "payrunwindow/WrittenStatus.h"
#include "payrunwindow/commands/Exports.h"
#include "tests/qt/PdfProbe.h"

namespace {

// Exports a roster of three employees and compares the files with those the batch command writes
// from the same roster. The fixture gives Exports callbacks for the roster's path, the choices,
// the number of problems and the carried columns, so a test that changes problems_ changes what
// the next export is told. Start leaves the work running and Finished marks its end, so a spy has
// to be in place before Start; warnings and status messages gather in the fixture's lists
// meanwhile. Dialogs are answered by timers, as they block the test. The last test calls RunExport
// directly, without an Exports object.
const QByteArray Roster =
    "Id,Name,Department,Pay Rate,StraightHours,HourlyRate,Overtime,State Tax %\n"
    "7,Ada,North,A,40,10,2,1.5\n"
    "8,\"Le \"\"Big\"\" Bo\",South,B,38.5,12.25,0,0\n"
    "9,Cy,North,A,12,31.5,1,2\n";
// The roster's columns carried under the sample choices.
const QStringList Carried{"Id", "Name", "Department", "Pay Rate"};

// A file that cannot be opened reads as empty, so two results being equal means something only
// when the wanted one is known to have content.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The files in `folder`, hidden ones too: a fresh file left over shows.
QStringList FilesIn(const QString& folder) {
    // Sorted by name, so that the lists of two folders, or a list and a constant, can be compared
    // directly. Folders are left out, so making one does not change the result.
    return QDir(folder).entryList(QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// Tests that open a PayRunWindow use that window's own exports, whose warnings and status messages
// do not reach the lists here; the others use exports_.
class ExportsTest : public PayRunFixture {
  protected:
    void SetUp() override {
        PayRunFixture::SetUp();
        roster_ = WriteFile(QStringLiteral("roster.csv"), Roster);
        QSettings settings;
        // Kept under the roster's absolute path for the tests that open the roster in a
        // PayRunWindow. The exports_ built below gets the same choices from its callback instead.
        SaveRunChoices(settings, QFileInfo(roster_).absoluteFilePath(), SampleRunChoices());
        host_ = std::make_unique<QMainWindow>();
        exports_ =
            new Exports(host_.get(), {[this] { return roster_; }, [] { return SampleRunChoices(); },
                                      [this] { return problems_; }, [] { return Carried; }});
        // Adding the widget makes it a descendant of the host, so it is shown with the window and
        // findChild on the host reaches into it.
        host_->statusBar()->addPermanentWidget(exports_->Status());
        QObject::connect(exports_, &Exports::Warning,
                         [this](const QString& message) { warnings_ << message; });
        QObject::connect(exports_, &Exports::StatusMessage,
                         [this](const QString& message) { statuses_ << message; });
    }

    // Runs batch on the roster with the sample choices and `more`.
    void Batch(const QStringList& more) const {
        // Only the comment is taken from the sample choices; the mappings and the carried column
        // are spelled out here. If the sample choices change, these must follow, or the two
        // outputs differ for a reason that has nothing to do with the exports.
        QStringList arguments{
            QStringLiteral("batch"),     roster_,
            QStringLiteral("--comment"), QString::fromStdString(SampleRunChoices().Run.Comment),
            QStringLiteral("--map"),     QStringLiteral("Overtime=DoubleTimeHours"),
            QStringLiteral("--map"),     QStringLiteral("State Tax %=LocalTaxPercent"),
            QStringLiteral("--carry"),   QStringLiteral("Pay Rate")};
        arguments << more;
        QProcess batch;
        batch.start(QStringLiteral(QUORVEL_CLI), arguments);
        ASSERT_TRUE(batch.waitForFinished());
        ASSERT_EQ(batch.exitCode(), 0) << batch.readAllStandardError().toStdString();
    }

    // Exports to `target` by `exports` and waits for the export to end.
    static void Export(Exports& exports, ExportKind kind, const QString& target) {
        // The spy comes before Start because an export may finish within that call, and a signal
        // sent before the spy exists is not counted.
        QSignalSpy finished(&exports, &Exports::Finished);
        exports.Start(kind, target);
        // The count is looked at first: wait() waits for a new signal, so after an export that had
        // already finished it would run to its 20 seconds and fail.
        ASSERT_TRUE(finished.count() == 1 || finished.wait(20000));
    }
    void Export(ExportKind kind, const QString& target) { Export(*exports_, kind, target); }

    // The warning the last export gave; empty when none.
    QString TakeMessage() {
        // The list is cleared on reading, so that in a loop a warning from one case cannot pass
        // for the next one's.
        QString text = warnings_.isEmpty() ? QString() : warnings_.last();
        warnings_.clear();
        return text;
    }

    QString roster_;
    // Read through a callback at the time of the export, so setting it before Start or Choose is
    // enough.
    qint64 problems_ = 0;
    std::unique_ptr<QMainWindow> host_;
    Exports* exports_ = nullptr;
    QStringList warnings_;
    QStringList statuses_;
};

// From the window, which hands the exports the roster shown and the choices
// kept for it.
// Each export proposes a name that says which roster, week and export it
// is, in the folder that kind's last export went to.
TEST_F(ExportsTest, EachExportProposesItsRosterAndWeekInItsLastFolder) {
    QDir(files_.path()).mkdir(QStringLiteral("out"));
    const QString out = PathOf(QStringLiteral("out"));
    // Opens the file question for a kind and returns the path it proposes. The rejection means
    // that no file is written and that Choose returns.
    const auto proposed = [this](ExportKind kind) {
        QString shown;
        QTimer answering;
        // The timer repeats, so a tick that comes before the dialog is up does nothing and a later
        // one answers it.
        QObject::connect(&answering, &QTimer::timeout, [&] {
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                shown = dialog->selectedFiles().value(0);
                dialog->reject();
            }
        });
        answering.start(10);
        exports_->Choose(kind);
        return shown;
    };
    EXPECT_EQ(proposed(ExportKind::Results), PathOf("roster-2026-12-18-results.csv"));
    EXPECT_EQ(proposed(ExportKind::Register), PathOf("roster-2026-12-18-register.csv"));
    // Only the folder of this export is remembered, not the name totals.csv, and only for the
    // register: the pay stubs asked for below are still proposed next to the roster.
    Export(ExportKind::Register, out + "/totals.csv");
    EXPECT_EQ(proposed(ExportKind::Register), out + "/roster-2026-12-18-register.csv");
    EXPECT_EQ(proposed(ExportKind::PayStubs), PathOf("roster-2026-12-18-stubs.pdf"));
}

TEST_F(ExportsTest, EachExportIsTheBytesBatchWrites) {
    // One batch run writes both wanted files.
    Batch({QStringLiteral("-o"), PathOf(QStringLiteral("batch-results.csv")),
           QStringLiteral("--register"), PathOf(QStringLiteral("batch-register.txt")),
           QStringLiteral("--group-by"), QStringLiteral("Department")});
    PayRunWindow window;
    window.Open(roster_);
    // The exports take the roster from the window, so the test waits until the window has a path
    // to give.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.RosterPath().isEmpty(); }));
    auto* exports = window.findChild<Exports*>(QStringLiteral("exports"));
    ASSERT_NE(exports, nullptr);
    struct Case {
        const char* Name;
        ExportKind Kind;
        const char* BatchFile;
    };
    for (const Case& c : {Case{"results", ExportKind::Results, "batch-results.csv"},
                          Case{"register", ExportKind::Register, "batch-register.txt"}}) {
        SCOPED_TRACE(c.Name);
        // The target has no extension, so what is written follows from the kind and not from the
        // name.
        const QString target = PathOf(QStringLiteral("window-%1").arg(c.Name));
        Export(*exports, c.Kind, target);
        // The window's own exports are used here, so a failure would show as the window's message
        // box and not in warnings_.
        EXPECT_EQ(window.findChild<QMessageBox*>(QStringLiteral("exportMessage")), nullptr);
        const QByteArray want = ReadAll(PathOf(QString::fromLatin1(c.BatchFile)));
        // Without this, a missing batch file and a missing export would compare as equal.
        EXPECT_FALSE(want.isEmpty());
        EXPECT_EQ(ReadAll(target), want);
    }
}

// Drawn by the same code, the stubs differ from batch's only in the
// document's creation time, so each page's words and boxes are compared.
TEST_F(ExportsTest, PayStubsAreThePagesBatchDrawsOnTheRunsPayDate) {
    const QString wanted = PathOf(QStringLiteral("batch-stubs.pdf"));
    Batch(
        {QStringLiteral("--pdf"), wanted, QStringLiteral("--date"), QStringLiteral("2026-12-18")});
    const QString target = PathOf(QStringLiteral("window-stubs.pdf"));
    Export(ExportKind::PayStubs, target);
    EXPECT_EQ(TakeMessage(), QString());

    const std::vector<PdfPage> want = ReadPdfWords(wanted);
    const std::vector<PdfPage> got = ReadPdfWords(target);
    // One page for each of the roster's three employees.
    ASSERT_EQ(want.size(), 3U);
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t page = 0; page < want.size(); ++page) {
        SCOPED_TRACE(page);
        // The counts have to match before the words are paired by index; a fatal failure here
        // keeps the loop from reading past the shorter list.
        ASSERT_EQ(got[page].Words.size(), want[page].Words.size());
        for (std::size_t word = 0; word < want[page].Words.size(); ++word) {
            const PdfWord& w = want[page].Words[word];
            const PdfWord& g = got[page].Words[word];
            EXPECT_EQ(g.Text, w.Text);
            // The coordinates are compared exactly, with no tolerance, since the same drawing code
            // has to place each word at the same spot. As an array, a failure prints all four at
            // once.
            EXPECT_EQ((std::array{g.XMin, g.YMin, g.XMax, g.YMax}),
                      (std::array{w.XMin, w.YMin, w.XMax, w.YMax}))
                << w.Text.toStdString();
        }
    }
}

// The pay files are compared byte for byte, the stubs word for word.
TEST_F(ExportsTest, OneFilePerEmployeeIsWhatBatchWritesUnderTheSameNames) {
    const QString wanted = PathOf(QStringLiteral("batch"));
    const QString got = PathOf(QStringLiteral("window"));
    QDir(files_.path()).mkdir(QStringLiteral("batch"));
    QDir(files_.path()).mkdir(QStringLiteral("window"));
    // Fills both templates for a folder. For the first row, "{Id} {Name}.pdf" becomes "7 Ada.pdf"
    // and "{Id}.PT7" becomes "7.PT7".
    const auto names = [](const QString& folder) {
        return EmployeeFileNames{(folder + QStringLiteral("/{Id} {Name}.pdf")).toStdString(),
                                 (folder + QStringLiteral("/{Id}.PT7")).toStdString()};
    };
    Batch({QStringLiteral("--pdf-each"), QString::fromStdString(*names(wanted).Reports),
           QStringLiteral("--payfile-each"), QString::fromStdString(*names(wanted).PayFiles),
           QStringLiteral("--date"), QStringLiteral("2026-12-18")});
    QSignalSpy finished(exports_, &Exports::Finished);
    // The single target stays empty, as this kind takes its paths from the names.
    exports_->Start(ExportKind::EmployeeFiles, QString(), names(got));
    ASSERT_TRUE(finished.count() == 1 || finished.wait(20000));
    EXPECT_EQ(TakeMessage(), QString());

    const QStringList files = FilesIn(wanted);
    // Three employees with two files each.
    ASSERT_EQ(files.size(), 6);
    // One employee's name has quotation marks in it, so equal lists also show that both sides turn
    // such a name into the same file name.
    ASSERT_EQ(FilesIn(got), files);
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        const QString want = QDir(wanted).filePath(name);
        const QString have = QDir(got).filePath(name);
        if (name.endsWith(QStringLiteral(".PT7"))) {
            EXPECT_EQ(ReadAll(have), ReadAll(want));
            continue;
        }
        const std::vector<PdfPage> wantPages = ReadPdfWords(want);
        const std::vector<PdfPage> havePages = ReadPdfWords(have);
        ASSERT_EQ(havePages.size(), wantPages.size());
        ASSERT_EQ(wantPages.size(), 1U);
        // Only the words and their order are compared here; their positions are covered by the
        // test of the pay stubs in one document.
        QStringList wantWords;
        QStringList haveWords;
        for (const PdfWord& word : wantPages[0].Words) wantWords << word.Text;
        for (const PdfWord& word : havePages[0].Words) haveWords << word.Text;
        EXPECT_EQ(haveWords, wantWords);
    }
}

// Every name is checked before any file is written, and the error names
// the row, in batch's words.
TEST_F(ExportsTest, OneFilePerEmployeeWithARepeatedNameWritesNone) {
    const QString folder = PathOf(QStringLiteral("each"));
    QDir(files_.path()).mkdir(QStringLiteral("each"));
    QSignalSpy finished(exports_, &Exports::Finished);
    exports_->Start(ExportKind::EmployeeFiles, QString(),
                    {(folder + QStringLiteral("/{Department}.pdf")).toStdString(), {}});
    ASSERT_TRUE(finished.count() == 1 || finished.wait(20000));
    const QString message = TakeMessage();
    EXPECT_TRUE(message.startsWith(roster_ + QStringLiteral(":4: "))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("North.pdf\" is also line 2's")))
        << message.toStdString();
    // Not even the names that are free are written: neither South.pdf nor the first North.pdf is
    // there.
    EXPECT_EQ(FilesIn(folder), QStringList());
}

// The status bar says what was written, how much and where, beside a
// button that opens the folder it went to.
TEST_F(ExportsTest, TheStatusBarSaysWhatWasWrittenAndOpensItsFolder) {
    PayRunWindow window;
    window.Open(roster_);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.RosterPath().isEmpty(); }));
    auto* exports = window.findChild<Exports*>(QStringLiteral("exports"));
    auto* written = window.findChild<WrittenStatus*>(QStringLiteral("writtenStatus"));
    auto* button = window.findChild<QPushButton*>(QStringLiteral("openFolder"));
    ASSERT_TRUE(exports && written && button);
    QStringList opened;
    // Stands in for the desktop, so that a click records the folder instead of opening it.
    written->SetOpener([&opened](const QString& folder) {
        opened << folder;
        return true;
    });
    // Makes both folders the cases below write into, "each" and "each/pay".
    QDir(files_.path()).mkpath(QStringLiteral("each/pay"));
    const QString each = PathOf(QStringLiteral("each"));
    // The kinds that write one file use Target and leave Names empty; the files of each employee
    // do the reverse.
    struct Case {
        const char* Name;
        ExportKind Kind;
        QString Target;
        EmployeeFileNames Names;
        QString Says;
        QString Folder;
    };
    // With stubs in "each" and pay files in "each/pay", the line names "each", the folder that
    // holds both, and the button opens that one.
    const Case cases[] = {
        {"results",
         ExportKind::Results,
         PathOf("r.csv"),
         {},
         "Exported the results of 3 employees to " + PathOf("r.csv"),
         files_.path()},
        {"register",
         ExportKind::Register,
         PathOf("g.csv"),
         {},
         "Exported the register of 3 employees to " + PathOf("g.csv"),
         files_.path()},
        {"pay stubs",
         ExportKind::PayStubs,
         PathOf("s.pdf"),
         {},
         "Exported 3 pay stubs to " + PathOf("s.pdf"),
         files_.path()},
        {"both files of each employee, the pay files in a folder within",
         ExportKind::EmployeeFiles,
         {},
         {(each + "/{Id}.pdf").toStdString(), (each + "/pay/{Id}.PT7").toStdString()},
         "Exported 3 pay stubs and 3 pay files to " + each,
         each},
        {"the pay files of each employee",
         ExportKind::EmployeeFiles,
         {},
         {std::nullopt, (each + "/p{Id}.PT7").toStdString()},
         "Exported 3 pay files to " + each,
         each},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        opened.clear();
        QSignalSpy finished(exports, &Exports::Finished);
        exports->Start(c.Kind, c.Target, c.Names);
        ASSERT_TRUE(finished.count() == 1 || finished.wait(20000));
        // Read straight after Finished, so the line has to be set by the time that signal has been
        // handled.
        EXPECT_EQ(window.statusBar()->currentMessage(), c.Says);
        // The window is never shown in this test, so isVisible would be false whatever the
        // button's state; isHidden tells whether the button itself is hidden.
        EXPECT_FALSE(button->isHidden());
        EXPECT_EQ(button->accessibleName(), "Open Folder");
        button->click();
        EXPECT_EQ(opened, QStringList{c.Folder});
    }
    // The button goes with the line it belongs to.
    window.statusBar()->showMessage(QStringLiteral("Something else"));
    EXPECT_TRUE(button->isHidden());
}

// A failure of the files of one employee each asks again, from the folder
// and names typed and saying why, so that the clerk puts the name right.
TEST_F(ExportsTest, OneFilePerEmployeeAsksAgainWithWhatWasTypedAfterAFailure) {
    QDir(files_.path()).mkdir(QStringLiteral("each"));
    const QString folder = PathOf(QStringLiteral("each"));
    QStringList seen;
    int asked = 0;
    QTimer answering;
    // One repeating timer answers both questions: the first time it types names that must fail,
    // the second time it cancels. Ticks with no dialog up, or with another one, are ignored.
    QObject::connect(&answering, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog->objectName() != QStringLiteral("employeeFilesDialog")) return;
        const auto box = [dialog](const char* name) {
            return dialog->findChild<QLineEdit*>(QString::fromLatin1(name));
        };
        const auto* failure = dialog->findChild<QLabel*>(QStringLiteral("failure"));
        // Noted before anything is typed, so each entry is what the dialog started from: folder,
        // stub names, pay file names and the failure, or "none" if there is no such label.
        seen << box("folder")->text() + " | " + box("stubNames")->text() + " | " +
                    box("payFileNames")->text() + " | " + (failure ? failure->text() : "none");
        // Cancelling the second time ends the asking; the same failing names typed again would
        // only bring the question back.
        if (++asked > 1) {
            dialog->reject();
            return;
        }
        box("folder")->setText(folder);
        box("stubNames")->setText(QStringLiteral("{Department}.pdf"));
        // Cleared so that the second question shows an empty box where the first proposed
        // {Id}.PT7; a fresh proposal would be noticed.
        box("payFileNames")->clear();
        dialog->accept();
    });
    answering.start(10);
    exports_->Choose(ExportKind::EmployeeFiles);
    // The second question comes up only once the export has failed, which may be after Choose has
    // returned, so the event loop is run until it has been answered.
    ASSERT_TRUE(QTest::qWaitFor([&] { return asked == 2; }, 20000));
    ASSERT_EQ(seen.size(), 2);
    EXPECT_EQ(seen[0], files_.path() + " | {Id}.pdf | {Id}.PT7 | none");
    EXPECT_TRUE(seen[1].startsWith(folder + " | {Department}.pdf |  | " + roster_ + ":4: "))
        << seen[1].toStdString();
    EXPECT_TRUE(seen[1].contains(QStringLiteral("North.pdf\" is also line 2's")))
        << seen[1].toStdString();
    // The failure is told in the dialog, so it must not come as a warning too.
    EXPECT_TRUE(warnings_.isEmpty());
    EXPECT_EQ(FilesIn(folder), QStringList());
}

TEST_F(ExportsTest, ProblemsLeftRefuseTheExportsAndSayHowToFixThem) {
    problems_ = 2;
    // A refused export still sends Finished, which Export waits for.
    Export(ExportKind::Results, PathOf(QStringLiteral("results.csv")));
    const QString message = TakeMessage();
    EXPECT_TRUE(message.contains(QStringLiteral("problems (2 left)"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("Open in Spreadsheet"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("F5"))) << message.toStdString();
    EXPECT_FALSE(QFile::exists(PathOf(QStringLiteral("results.csv"))));

    // From the menus, the refusal comes before the question of where to.
    for (const ExportKind kind : {ExportKind::Results, ExportKind::Register, ExportKind::PayStubs,
                                  ExportKind::EmployeeFiles}) {
        SCOPED_TRACE(static_cast<int>(kind));
        bool asked = false;
        // Closes a dialog that should not have come up, so that the test fails instead of hanging.
        // A message box is not counted, since it could be the refusal itself.
        QTimer::singleShot(0, [&asked] {
            if (QWidget* dialog = QApplication::activeModalWidget();
                dialog && !qobject_cast<QMessageBox*>(dialog)) {
                asked = true;
                dialog->close();
            }
        });
        exports_->Choose(kind);
        // Lets the timer fire now if Choose returned without running an event loop. Its lambda
        // refers to this round's `asked`, so it must not be left to run after the round has ended.
        QCoreApplication::processEvents();
        EXPECT_FALSE(asked);
        EXPECT_TRUE(TakeMessage().contains(QStringLiteral("problems (2 left)")));
    }
}

TEST_F(ExportsTest, AFailingTargetSaysWhyAndLeavesNoFile) {
    // Taken before the folder is made, which makes no difference as FilesIn leaves folders out.
    const QString before = FilesIn(files_.path()).join(u' ');
    QDir(files_.path()).mkdir(QStringLiteral("folder"));
    struct Case {
        const char* Name;
        QString Target;
        QString Says;
    };
    const Case cases[] = {
        {"a directory", PathOf(QStringLiteral("folder")),
         QStringLiteral("cannot write \"%1\": Is a directory")
             .arg(PathOf(QStringLiteral("folder")))},
        {"the roster itself", roster_, QStringLiteral("roster")},
        {"a missing folder", PathOf(QStringLiteral("nowhere/results.csv")),
         QStringLiteral("No such file or directory")},
    };
    // Each target is tried with a text export and with a PDF.
    for (const ExportKind kind : {ExportKind::Results, ExportKind::PayStubs}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.Name);
            SCOPED_TRACE(static_cast<int>(kind));
            Export(kind, c.Target);
            const QString message = TakeMessage();
            EXPECT_TRUE(message.contains(c.Says)) << message.toStdString();
            EXPECT_EQ(FilesIn(files_.path()).join(u' '), before);
            // The list of names would look the same if the roster had been overwritten in place,
            // so its content is compared as well.
            EXPECT_EQ(ReadAll(roster_), Roster);
        }
    }
}

// The export is held at its first row until the Cancel arrives, so that it
// is surely under way when it is cancelled, however fast it would run.
TEST_F(ExportsTest, CancelLeavesNoFile) {
    // Set in the runner and read by the test while the export is still going, hence atomic.
    std::atomic<bool> held{false};
    exports_->SetRunner([&held](const ExportRequest& request, const std::atomic<bool>& cancelled,
                                const ExportProgress& progress) {
        // A copy of the progress with RowPaid replaced; the other callback stays as it was given.
        ExportProgress holding = progress;
        holding.RowPaid = [&](long rows) {
            // Waits at the first row until the flag is set, then passes the row on as usual, so
            // that the real export is what notices the cancel and cleans up.
            if (rows == 1) {
                held = true;
                while (!cancelled) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            progress.RowPaid(rows);
        };
        return RunExport(request, cancelled, holding);
    });
    host_->show();
    host_->activateWindow();
    // The button counts as visible only in a window that is shown, and the Esc key needs the
    // window to be active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(host_.get()));
    struct Case {
        ExportKind Kind;
        bool ByEscape;
    };
    for (const Case c : {Case{ExportKind::Results, false}, Case{ExportKind::PayStubs, false},
                         Case{ExportKind::Results, true}}) {
        SCOPED_TRACE(static_cast<int>(c.Kind));
        SCOPED_TRACE(c.ByEscape ? "Esc" : "Cancel");
        // Reset before each start; left true from the case before, it would let the wait below
        // pass before this export has reached its first row.
        held = false;
        statuses_.clear();
        QSignalSpy finished(exports_, &Exports::Finished);
        exports_->Start(c.Kind, PathOf(QStringLiteral("export")));
        ASSERT_TRUE(exports_->Running());
        auto* cancel = host_->findChild<QPushButton*>(QStringLiteral("exportCancel"));
        ASSERT_TRUE(cancel && cancel->isVisible());
        ASSERT_TRUE(QTest::qWaitFor([&] { return held.load(); }));
        if (c.ByEscape)
            QTest::keyClick(host_.get(), Qt::Key_Escape);
        else
            cancel->click();
        ASSERT_TRUE(finished.count() == 1 || finished.wait(20000));
        // A cancel is not a failure: it gives no warning, only the status message checked next.
        EXPECT_EQ(TakeMessage(), QString());
        EXPECT_EQ(statuses_, QStringList{"The export was cancelled; no file was written."});
        // The roster alone is left: neither the target nor a hidden, half-written file beside it.
        EXPECT_EQ(FilesIn(files_.path()), QStringList{"roster.csv"});
    }
}

}  // namespace

// The files of one employee each are drawn and written after the last row
// is paid; a cancel then, even once every fresh file is on the disk, still
// leaves none of them.
TEST_F(ExportsTest, CancelWhileTheFilesOfEachEmployeeAreWrittenLeavesNone) {
    const QString folder = PathOf(QStringLiteral("each"));
    QDir(files_.path()).mkdir(QStringLiteral("each"));
    struct Case {
        const char* Name;
        long CancelAtRow;         // 0: not on a row
        std::size_t CancelReady;  // employees ready when cancelled; 4: never
        bool Cancelled;
        QStringList Files;
    };
    // With three employees, row 3 is the last one paid and 3 ready means that all files are done;
    // a CancelReady of 4 is never reached.
    const Case cases[] = {
        {"not cancelled", 0, 4, false, {"7.PT7", "8.PT7", "9.PT7"}},
        {"after the last row is paid", 3, 4, true, {}},
        {"once every file is written", 0, 3, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Removes the files of the case before, and the folder with them, which is why it is made
        // again.
        QDir(folder).removeRecursively();
        QDir(files_.path()).mkdir(QStringLiteral("each"));
        std::atomic<bool> cancelled{false};
        std::vector<std::size_t> told;
        // Each callback sets the flag from within the export itself, so the cancel comes at the
        // same point on each run. The "or" keeps it set once it is, whatever later calls report.
        const ExportProgress progress{
            [&](long rows) { cancelled = cancelled || rows == c.CancelAtRow; },
            [&](std::size_t ready, std::size_t employees) {
                EXPECT_EQ(employees, 3U);
                told.push_back(ready);
                cancelled = cancelled || ready == c.CancelReady;
            }};
        const ExportRequest request{
            ExportKind::EmployeeFiles,
            roster_.toStdString(),
            {},
            SampleRunChoices(),
            {std::nullopt, (folder + QStringLiteral("/{Id}.PT7")).toStdString()}};
        // Returns when the export is over, so the outcome and the files can be checked at once,
        // with no signal to wait for.
        const ExportOutcome outcome = RunExport(request, cancelled, progress);
        EXPECT_EQ(outcome.Cancelled, c.Cancelled);
        // Cancelled or not, no failure is reported; the outcome tells a cancel by its own flag.
        EXPECT_EQ(outcome.Failure, std::nullopt);
        EXPECT_EQ(FilesIn(folder), c.Files);
        if (!c.Cancelled) {
            // An export that runs through reports twice, with 0 ready and with 3, so the case that
            // cancels at 3 does so on the last report.
            EXPECT_EQ(told, (std::vector<std::size_t>{0, 3}));
        }
    }
}
