// The pay run's window joined to the roster's store, through its real
// widgets: what a load shows, how a load is stopped, the problems, the
// filter, the sort, the copy and the totals, which must be batch
// --register's own bytes.

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDockWidget>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <memory>

#include "ShownWindowFixture.h"
#include "payrunwindow/PayRunWindow.h"
#include "payrunwindow/StoredRunChoices.h"
#include "payrunwindow/dialogs/RunSettingsDialog.h"
#include "payrunwindow/views/ProblemsDock.h"
#include "payrunwindow/views/StubDock.h"

namespace {

// File order is Lee, Kim, Ann; by name it is Ann, Kim, Lee; by rate Ann 9, Lee 20, Kim 100. As
// text the rates would run 100, 20, 9, so a sort by text shows up as the reverse of a sort by
// number. Kim's department holds a comma, which the register has to quote, and "Shop" is in two
// rows while "Office" is in one. The tests below lean on these differences, so change a cell only
// after looking at each of them.
const QByteArray CleanRoster =
    "Name,Dept,StraightHours,HourlyRate\n"
    "Lee,Shop,40,20\n"
    "Kim,\"Office, north\",38,100\n"
    "Ann,Shop,12.5,9\n";
// Line 3's hours are no number; line 4 has a cell too many.
const QByteArray BadRoster =
    "Name,StraightHours,HourlyRate\n"
    "Lee,40,20\n"
    "Kim,forty,21\n"
    "Ann,10,9,extra\n";

// The cells in the order the model now has its rows, so that one comparison checks both the order
// and the number of rows.
QString ColumnText(const QAbstractItemModel& model, int column) {
    QStringList cells;
    for (int row = 0; row < model.rowCount(); ++row)
        cells << model.index(row, column).data().toString();
    return cells.join(QLatin1Char(' '));
}

// Gives -1 when no header has the name; the tests that use it assert on the result before they
// index with it.
int ColumnNamed(const QAbstractItemModel& model, const QString& name) {
    for (int column = 0; column < model.columnCount(); ++column)
        if (model.headerData(column, Qt::Horizontal).toString() == name) return column;
    return -1;
}

// The totals as the register writes them: CSV, its cells quoted as needed.
QByteArray TotalsAsCsv(const QAbstractItemModel& model) {
    // A cell is quoted only if it holds a comma or a quote, and quotes inside are doubled: Office,
    // north becomes "Office, north", and a"b becomes "a""b". The text is taken by value because
    // replace() changes it in place.
    const auto cell = [](QString text) {
        if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"'))) return text;
        return QLatin1Char('"') + text.replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
               QLatin1Char('"');
    };
    QStringList lines;
    QStringList header;
    for (int column = 0; column < model.columnCount(); ++column)
        header << cell(model.headerData(column, Qt::Horizontal).toString());
    lines << header.join(QLatin1Char(','));
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model.columnCount(); ++column)
            cells << cell(model.index(row, column).data().toString());
        lines << cells.join(QLatin1Char(','));
    }
    // The last line ends in a line feed too; the comparison is of whole files, byte for byte.
    return (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
}

// What a run of batch leaves behind. Register stays empty when no register file could be opened
// after the run.
struct CliRun {
    QByteArray Stderr;
    QByteArray Register;
};

// Runs the command line program that the build names in QUORVEL_CLI on the same roster file the
// window is given, so that the window is held to what batch really says and writes rather than to
// text copied into the tests. Further options go after the fixed ones.
CliRun RunBatch(const QString& roster, const QString& registerPath, const QStringList& more) {
    QProcess cli;
    cli.start(QStringLiteral(QUORVEL_CLI),
              QStringList{"batch", roster, "-o", "-", "--register", registerPath} + more);
    // Both reads below need the program to have ended: only then are its error output and the
    // register complete.
    EXPECT_TRUE(cli.waitForFinished());
    QFile written(registerPath);
    CliRun run{cli.readAllStandardError(), {}};
    if (written.open(QIODevice::ReadOnly)) run.Register = written.readAll();
    return run;
}

class RosterJoinTest : public ShownWindowFixture {
  protected:
    // The text of the message box the window shows next, which is closed.
    QString NextMessage() {
        // The box is looked for by a timer, every 10 ms, because a modal box may run an event loop
        // of its own; the timer fires inside that loop too and can close the box from there. The
        // wait ends once a text has been read, and the timer, being local, ends with the function.
        QString text;
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                text = box->text();
                box->done(QMessageBox::Ok);
            }
        });
        closer.start(10);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !text.isEmpty(); }));
        return text;
    }

    // Finds a label of the status bar by the name a screen reader is given, not by its place. With
    // no such label the result is a null string, which compares equal to an empty one.
    QString StatusText(const QString& name) const {
        for (auto* label : window_->statusBar()->findChildren<QLabel*>())
            if (label->accessibleName() == name) return label->text();
        return {};
    }
};

TEST_F(RosterJoinTest, ALoadedRosterShowsItsRowsCountsAndTitle) {
    PayRunWindow& window = Shown();
    // The spy counts only what is emitted after it is made, so it has to come before the load.
    QSignalSpy shown(&window, &PayRunWindow::RosterShown);
    OpenLoaded(WriteFile("week51.csv", CleanRoster));
    EXPECT_EQ(shown.count(), 1);
    EXPECT_EQ(window.windowTitle(), "week51.csv — Quorvel 95 Pay Run");
    const QAbstractItemModel& table = *Table()->model();
    EXPECT_EQ(ColumnText(table, 0), "Lee Kim Ann");
    EXPECT_EQ(StatusText("Employees"), "3 employees");
    EXPECT_EQ(StatusText("Problems"), "No problems");
    EXPECT_EQ(table.rowCount(), 3);
}

// Warnings hold nothing back, but are counted apart from the problems.
TEST_F(RosterJoinTest, TheStatusBarCountsProblemsAndWarningsApart) {
    Shown();
    // 200 and 170 hours are both more than the 168 of a week, so each gives a warning, while
    // "forty" gives a problem. The second case thus has one problem and two warnings, and the last
    // one checks that the counts of the roster before it are gone. Singular and plural are both
    // covered.
    const struct {
        const char* Rows;
        const char* Said;
    } cases[] = {
        {"Lee,200,20\n", "No problems · 1 warning"},
        {"Lee,200,20\nKim,170,20\nAnn,forty,9\n", "1 problem · 2 warnings"},
        {"Lee,40,20\n", "No problems"},
    };
    // Raised before it is used, so the cases are written to week1.csv, week2.csv and week3.csv and
    // each load is of another path.
    int file = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Said);
        OpenLoaded(WriteFile(QStringLiteral("week%1.csv").arg(++file),
                             QByteArray("Name,StraightHours,HourlyRate\n") + c.Rows));
        EXPECT_EQ(StatusText("Problems"), QString::fromUtf8(c.Said));
    }
}

// One comparison of the window's totals with batch's register. An empty GroupColumn means totals
// for the whole run, and a case that gives no roster of its own uses CleanRoster.
struct TotalsCase {
    const char* Name;
    const char* GroupColumn;
    QByteArray Roster = CleanRoster;
};

class TotalsTest : public RosterJoinTest, public ::testing::WithParamInterface<TotalsCase> {};

// The same roster goes through both programs: batch gets the group as an option, the window finds
// it among the choices stored under the roster's path. The choices must therefore be saved before
// the window opens the file. The totals table is then written out as CSV and compared with the
// register's bytes.
TEST_P(TotalsTest, AreTheBytesOfBatchRegister) {
    const QString roster = WriteFile("week.csv", GetParam().Roster);
    RunChoices choices;
    choices.PayDate = TDate{18, 12, 2026};
    choices.GroupColumn = GetParam().GroupColumn;
    QSettings settings;
    SaveRunChoices(settings, roster, choices);
    QStringList more;
    if (!choices.GroupColumn.empty()) more << "--group-by" << GetParam().GroupColumn;
    const CliRun cli = RunBatch(roster, PathOf("register.csv"), more);
    // Stops here if batch complained, since the register it is to be compared with might then be
    // missing or empty.
    ASSERT_TRUE(cli.Stderr.isEmpty()) << cli.Stderr.toStdString();

    Shown();
    OpenLoaded(roster);
    EXPECT_EQ(TotalsAsCsv(*Totals()->model()), cli.Register);
}

// Grouping by Dept brings in the quoted "Office, north". In the last case a department is itself
// called Total, and its group must still come out just as batch writes it.
INSTANTIATE_TEST_SUITE_P(Totals, TotalsTest,
                         ::testing::Values(TotalsCase{"ForTheWholeRun", ""},
                                           TotalsCase{"ByAQuotedGroup", "Dept"},
                                           TotalsCase{"ByAGroupReadingTotal", "Dept",
                                                      "Name,Id,Dept,StraightHours,HourlyRate\n"
                                                      "Lee,1,Total,40,20\nKim,2,Shop,38,10\n"}),
                         [](const auto& info) { return std::string(info.param.Name); });

// A file that is no roster, and a roster whose amounts the register's
// totals cannot hold, which batch names by the row's line.
TEST_F(RosterJoinTest, ARosterThatCannotBePaidGetsBatchsMessage) {
    const struct {
        const char* Name;
        const char* Text;
    } cases[] = {{"NoRoster", "NetPay,Name\n1,Lee\n"},
                 {"TooLargeForTheTotals",
                  "Name,StraightHours,HourlyRate,OtherPay\nLee,40,10,5e12\n\nKim,40,10,5e12\n"}};
    PayRunWindow& window = Shown();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString path = WriteFile(QStringLiteral("%1.csv").arg(c.Name), c.Text);
        // Trimmed of its line end, batch's message is the window's with the program's name in
        // front, which the comparison below adds.
        const QByteArray said = RunBatch(path, PathOf("register.csv"), {}).Stderr.trimmed();
        window.Open(path);
        EXPECT_EQ(QStringLiteral("quorvel-cli: ") + NextMessage(), QString::fromUtf8(said));
        // A refused roster leaves the window as it was when empty: nothing loading, no rows, no
        // count and the plain title. The next case starts from there.
        EXPECT_TRUE(window.LoadingPath().isEmpty());
        EXPECT_EQ(Table()->model()->rowCount(), 0);
        EXPECT_EQ(StatusText("Employees"), "");
        EXPECT_EQ(window.windowTitle(), "Quorvel 95 Pay Run");
    }
}

TEST_F(RosterJoinTest, AColumnThatLooksLikeAnInputIsOfferedInTheSettingsAndThenPaid) {
    const QString path =
        WriteFile("overtime.csv", "Name,Overtime,StraightHours,HourlyRate\nLee,2,40,20\n");
    // Batch refuses the Overtime column and ends with advice on its own options. The text before
    // the first "; give" is the fault, which both programs share; the advice after it is replaced
    // by the window's own.
    const QByteArray said = RunBatch(path, PathOf("register.csv"), {}).Stderr.trimmed();
    PayRunWindow& window = Shown();
    window.Open(path);
    // The fault in batch's words, the way out in the window's.
    const QString fault = QString::fromUtf8(said).section(QStringLiteral("; give"), 0, 0);
    EXPECT_EQ(QStringLiteral("quorvel-cli: ") + NextMessage(),
              fault + QStringLiteral("; Run › Settings can feed it to that input, or carry it"));
    // Once the message is closed the window opens its settings by itself, with the column already
    // mapped to an input.
    auto* settings = window.findChild<RunSettingsDialog*>();
    ASSERT_NE(settings, nullptr);
    ASSERT_TRUE(settings->isVisible());
    ASSERT_EQ(settings->Choices().Run.ColumnMaps.size(), 1U);
    EXPECT_EQ(settings->Choices().Run.ColumnMaps[0].Column, "Overtime");
    // The input's name is taken from the dialog's own proposal, since after the load the table
    // heads the column with the input's name and not with the file's.
    const QString input = QString::fromStdString(settings->Choices().Run.ColumnMaps[0].Input);

    // Accepting starts the load again with the mapping, and the load ends some time later, so the
    // test waits until the window names the path as its roster.
    settings->accept();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.RosterPath() == path; }));
    const QAbstractItemModel& table = *Table()->model();
    const int overtime = ColumnNamed(table, input);
    ASSERT_GE(overtime, 0);
    // Compared as a number, so that the decimals the cell is shown with do not matter.
    EXPECT_EQ(table.index(0, overtime).data().toString().toDouble(), 2.0);
}

// Two ways a load is given up: by the button in the status bar, and by opening another file while
// it runs. In both, the result of the large file must not reach the window, not even late.
TEST_F(RosterJoinTest, AStoppedOrReplacedLoadIsNeverShown) {
    QByteArray big = "Name,StraightHours,HourlyRate\n";
    // Enough rows that the load should still be running when the next line of the test acts on it.
    for (int i = 0; i < 200000; ++i) big += "Someone,40,20\n";
    const QString large = WriteFile("large.csv", big);
    PayRunWindow& window = Shown();
    QSignalSpy shown(&window, &PayRunWindow::RosterShown);

    window.Open(large);
    auto* cancel = window.statusBar()->findChild<QPushButton*>();
    ASSERT_NE(cancel, nullptr);
    cancel->click();
    // The click has to take effect at once: no wait comes before this check.
    EXPECT_TRUE(window.LoadingPath().isEmpty());

    window.Open(large);
    OpenLoaded(WriteFile("small.csv", CleanRoster));
    // Gives a late result of the large file time to arrive; without the wait the count below could
    // be read too early to see it.
    QTest::qWait(100);
    // Three loads were started and one was shown, the small one.
    EXPECT_EQ(shown.count(), 1);
    EXPECT_EQ(window.windowTitle(), "small.csv — Quorvel 95 Pay Run");
    EXPECT_EQ(Table()->model()->rowCount(), 3);
    EXPECT_EQ(StatusText("Employees"), "3 employees");
}

TEST_F(RosterJoinTest, ProblemsAreListedAndActivatingOneSelectsItsCell) {
    Shown();
    OpenLoaded(WriteFile("bad.csv", BadRoster));
    EXPECT_EQ(StatusText("Problems"), "2 problems");
    QTreeView* list = Problems()->List();
    const QAbstractItemModel& findings = *list->model();
    ASSERT_EQ(findings.rowCount(), 2);
    const QModelIndex hours = findings.index(0, 0);
    EXPECT_EQ(hours.data().toString(), "StraightHours: 1 cell is not a number, at line 3");
    EXPECT_EQ(findings.index(1, 0).data().toString(), "1 other problem, at line 4");
    ASSERT_EQ(findings.rowCount(hours), 1);
    EXPECT_EQ(findings.index(0, 0, hours).data().toString(),
              "Line 3: StraightHours: \"forty\" is not a number");

    // Kim's row is filtered out: activating its problem shows it again.
    FilterBox()->setText("Ann");
    // The filter may take effect a little after the text is set, so the row count is waited for.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Table()->model()->rowCount() == 1; }));
    list->setFocus();
    list->setCurrentIndex(findings.index(0, 0, hours));
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_TRUE(FilterBox()->text().isEmpty());
    // An index of the table as it stands after the filter was cleared. The row is recognised by
    // its name in column 0 and the cell by its header, so the check does not depend on where the
    // row is.
    const QModelIndex cell = Table()->currentIndex();
    EXPECT_EQ(cell.siblingAtColumn(0).data().toString(), "Kim");
    EXPECT_EQ(Table()->model()->headerData(cell.column(), Qt::Horizontal).toString(),
              "StraightHours");
    EXPECT_EQ(QApplication::focusWidget(), Table());
}

TEST_F(RosterJoinTest, TheHeaderSortsNumbersAsNumbersAndTheFilterKeepsTheOrder) {
    Shown();
    OpenLoaded(WriteFile("week.csv", CleanRoster));
    QTableView* table = Table();
    const int rate = ColumnNamed(*table->model(), "HourlyRate");
    ASSERT_GE(rate, 0);
    // A point five pixels inside the section, in the coordinates of the header's viewport, which
    // is therefore the widget that gets the click.
    const int x = table->horizontalHeader()->sectionViewportPosition(rate) + 5;
    const auto namesBecome = [&](const QString& names) {
        return QTest::qWaitFor([&] { return ColumnText(*table->model(), 0) == names; });
    };
    // The first click sorts upwards: 9, 20, 100 gives Ann, Lee, Kim. Sorted as text, 100 would
    // come first and the order would be Kim, Lee, Ann. The second click turns the order round.
    QTest::mouseClick(table->horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(x, 5));
    EXPECT_TRUE(namesBecome("Ann Lee Kim")) << ColumnText(*table->model(), 0).toStdString();
    QTest::mouseClick(table->horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(x, 5));
    EXPECT_TRUE(namesBecome("Kim Lee Ann")) << ColumnText(*table->model(), 0).toStdString();

    // "Shop" takes Kim out, and of the two left Lee's 20 still comes before Ann's 9, as the
    // downward sort has it.
    QTest::keyClicks(FilterBox(), "Shop");
    ASSERT_TRUE(QTest::qWaitFor([&] { return table->model()->rowCount() == 2; }));
    EXPECT_EQ(ColumnText(*table->model(), 0), "Lee Ann");
}

TEST_F(RosterJoinTest, CopyPutsTheSelectedRowsOnTheClipboardWithAHeader) {
    Shown();
    OpenLoaded(WriteFile("week.csv", CleanRoster));
    QTableView* table = Table();
    table->setFocus();
    table->selectRow(0);
    // With Control held the click adds row 2 to the selected row 0, leaving Kim's row between them
    // unselected. visualRect() is in viewport coordinates, so the viewport is clicked.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      table->visualRect(table->model()->index(2, 0)).center());
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'));
    // A header and two rows, in table order. At least three lines are asked for, not exactly
    // three, and each is checked by its start, as more columns follow those given here.
    ASSERT_GE(lines.size(), 3);
    EXPECT_TRUE(lines[0].startsWith("Name\tDept\t")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith("Lee\tShop\t40")) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].startsWith("Ann\tShop\t12.5")) << lines[2].toStdString();
    EXPECT_FALSE(QApplication::clipboard()->text().contains("Kim"));
}

// Keys are sent to whichever widget has the focus, so each step begins where the last one ended.
TEST_F(RosterJoinTest, TabGoesFromTheTableToTheTotalsToTheProblemsAllNamed) {
    Shown();
    OpenLoaded(WriteFile("bad.csv", BadRoster));
    Table()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Totals());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(Problems()->List()));

    // Asks the accessibility interface, which is what a screen reader reads, and not the widget's
    // own property.
    const auto name = [](QObject* object) {
        return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
    };
    EXPECT_EQ(name(Table()), "Roster");
    EXPECT_EQ(name(Totals()), "Totals");
    EXPECT_EQ(name(Problems()), "Problems");
    EXPECT_EQ(name(Problems()->List()), "Problems list");
}

TEST_F(RosterJoinTest, TheViewMenuShowsAndHidesEachDock) {
    PayRunWindow& window = Shown();
    QMenu* view = nullptr;
    // The menu is found by its text, mnemonic included, so a change of the ampersand's place has
    // to be made here too.
    for (QAction* menu : window.menuBar()->actions())
        if (menu->text() == "&View") view = menu->menu();
    ASSERT_TRUE(view);
    const QList<QDockWidget*> docks{Problems(), Stub()};
    for (QDockWidget* dock : docks) {
        SCOPED_TRACE(dock->windowTitle().toStdString());
        QAction* toggle = nullptr;
        // A dock's entry in the menu carries the dock's title, which ties the two together here.
        for (QAction* action : view->actions())
            if (action->text() == dock->windowTitle()) toggle = action;
        ASSERT_TRUE(toggle);
        // Both docks are in view from the start, with no roster loaded, so the first trigger must
        // hide and the second show.
        ASSERT_TRUE(dock->isVisible());
        toggle->trigger();
        EXPECT_FALSE(dock->isVisible());
        toggle->trigger();
        EXPECT_TRUE(dock->isVisible());
    }
}

// A few findings are all in view; many take no more than a third of the
// window.
TEST_F(RosterJoinTest, TheProblemsDockGrowsToItsFindingsUpToAThirdOfTheWindow) {
    PayRunWindow& window = Shown();
    // Each bad row gives one finding, all of the same kind, so the list has one group. The file is
    // named for its count: asking for 4 again writes bad4.csv anew.
    const auto roster = [this](int badRows) {
        QByteArray text = "Name,StraightHours,HourlyRate\n";
        for (int row = 0; row < badRows; ++row) text += "Lee,forty,20\n";
        return WriteFile(QStringLiteral("bad%1.csv").arg(badRows), text);
    };
    OpenLoaded(roster(4));
    QTreeView* list = Problems()->List();
    // The group's row and its four findings, once the dock has settled.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return list->viewport()->height() >= 5 * list->sizeHintForRow(0); }));

    OpenLoaded(roster(150));
    // More than a quarter shows that the dock has grown; the limit of a third is then checked with
    // one pixel allowed for rounding.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Problems()->height() > window.height() / 4; }));
    EXPECT_LE(Problems()->height(), window.height() / 3 + 1);

    // Fewer findings again: the dock the window sized shrinks back.
    const int tall = Problems()->height();
    OpenLoaded(roster(4));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Problems()->height() < tall; }));
    EXPECT_GE(list->viewport()->height(), 5 * list->sizeHintForRow(0));
}

}  // namespace

namespace {
// The View menu sorts by the current cell's column, so that the keyboard
// reaches what a click on the header does.
TEST_F(RosterJoinTest, TheViewMenuSortsByTheCurrentColumn) {
    PayRunWindow& window = Shown();
    OpenLoaded(WriteFile("week.csv", CleanRoster));
    QTableView* table = Table();
    // The menu sorts by the column of the current cell, so a cell of the Name column is made
    // current first. The second sort relies on the current cell still being in that column after
    // the first.
    table->setCurrentIndex(table->model()->index(0, 0));
    QMenu* view = nullptr;
    for (QAction* menu : window.menuBar()->actions())
        if (menu->text() == "&View") view = menu->menu();
    ASSERT_TRUE(view);
    for (const auto& [text, names] : {std::pair{"Sort &Descending by This Column", "Lee Kim Ann"},
                                      std::pair{"Sort &Ascending by This Column", "Ann Kim Lee"}}) {
        SCOPED_TRACE(text);
        QAction* sort = nullptr;
        for (QAction* action : view->actions())
            if (action->text() == text) sort = action;
        ASSERT_TRUE(sort);
        sort->trigger();
        // A structured binding cannot be captured by a lambda before C++20, so the wait compares
        // with a variable of its own.
        const QString sorted = names;
        EXPECT_TRUE(QTest::qWaitFor([&] { return ColumnText(*table->model(), 0) == sorted; }));
    }
}

// The stub is the stub of the row seen: a filter that hides the current
// employee leaves none, and the status bar counts the rows shown.
TEST_F(RosterJoinTest, TheStubAndTheCountFollowOnlyTheRowsShown) {
    Shown();
    OpenLoaded(WriteFile("week.csv", CleanRoster));
    QTableView* table = Table();
    table->setCurrentIndex(table->model()->index(0, 0));  // Lee
    ASSERT_TRUE(Stub()->ShowsStub());

    // Lee is in the Shop, so this filter keeps the current row, its highlight and its stub.
    FilterBox()->setText("Shop");
    ASSERT_TRUE(QTest::qWaitFor([&] { return table->model()->rowCount() == 2; }));
    EXPECT_EQ(ColumnText(*table->model(), 0), "Lee Ann");
    EXPECT_EQ(table->currentIndex().row(), 0);
    EXPECT_TRUE(table->selectionModel()->isRowSelected(0, {}));
    EXPECT_TRUE(Stub()->ShowsStub());
    EXPECT_EQ(StatusText("Employees"), "2 of 3 employees shown");

    // Only Kim is left. The current row is not passed on to her: there is none, and so no stub,
    // until a row is chosen.
    FilterBox()->setText("Office");
    ASSERT_TRUE(QTest::qWaitFor([&] { return table->model()->rowCount() == 1; }));
    EXPECT_FALSE(table->currentIndex().isValid());
    EXPECT_FALSE(Stub()->ShowsStub());
    EXPECT_EQ(StatusText("Employees"), "1 of 3 employees shown");

    FilterBox()->clear();
    ASSERT_TRUE(QTest::qWaitFor([&] { return table->model()->rowCount() == 3; }));
    // With no row hidden the count is said without the "of".
    EXPECT_EQ(StatusText("Employees"), "3 employees");
}

// However the clerk moves or comes into the table, the highlighted row is
// the current one, whose stub is shown.
TEST_F(RosterJoinTest, TheHighlightAndTheCurrentRowMoveTogether) {
    PayRunWindow& window = Shown();
    OpenLoaded(WriteFile("week.csv", CleanRoster));
    QTableView* table = Table();
    // Coming in from the filter box by Tab, with no click and no row set by the test, must still
    // give the table a current row, and a highlighted one.
    FilterBox()->setFocus();
    QTest::keyClick(&window, Qt::Key_Tab);
    ASSERT_TRUE(table->hasFocus());
    ASSERT_TRUE(table->currentIndex().isValid());
    EXPECT_TRUE(table->selectionModel()->isRowSelected(table->currentIndex().row(), {}));

    // Control with End and Home goes to the last and the first row, 2 and 0 of the three. Exactly
    // one selected row shows that the highlight moved along and did not stay behind as well.
    for (const auto& [key, row] : {std::pair{Qt::Key_End, 2}, std::pair{Qt::Key_Home, 0}}) {
        QTest::keyClick(table, key, Qt::ControlModifier);
        EXPECT_EQ(table->currentIndex().row(), row);
        const QModelIndexList selected = table->selectionModel()->selectedRows();
        ASSERT_EQ(selected.size(), 1);
        EXPECT_EQ(selected.front().row(), row);
    }
}

TEST_F(RosterJoinTest, TheStubDockFollowsTheCurrentRow) {
    Shown();
    OpenLoaded(WriteFile("week.csv", BadRoster));
    const StubDock* dock = Stub();
    QTableView* table = Table();
    // Loading makes no row current by itself, so there is no stub yet.
    EXPECT_FALSE(dock->ShowsStub());
    table->setCurrentIndex(table->model()->index(0, 0));
    EXPECT_TRUE(dock->ShowsStub());
    // Line 3's hours are no number: that row is not paid, so has no stub.
    table->setCurrentIndex(table->model()->index(1, 0));
    EXPECT_FALSE(dock->ShowsStub());
}
}  // namespace
