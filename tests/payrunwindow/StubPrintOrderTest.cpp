// Print Stubs from the window prints the table as it is shown, sorted and
// filtered, all of it, some pages of it or the employees selected; the
// status bar then says how many stubs were printed and where.

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPrinter>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QTest>
#include <vector>

#include "ShownWindowFixture.h"
#include "payrunwindow/WrittenStatus.h"
#include "payrunwindow/commands/EmployeeCommands.h"
#include "tests/qt/PdfProbe.h"

namespace {

// Each stub is told by its comment.
const QByteArray Roster =
    "Name,Dept,StraightHours,HourlyRate,Comment\n"
    "Lee,Shop,40,20,Lima\n"
    "Kim,Office,38,30,Kilo\n"
    "Ann,Shop,12,25,Alfa\n"
    "Bo,Shop,10,15,Bravo\n";

// The comment of each page of the PDF at `path`.
QStringList PrintedComments(const QString& path) {
    // A page without a known comment adds nothing and a page with two adds both, so comparing the
    // whole list catches missing, extra and misplaced stubs alike.
    QStringList comments;
    for (const PdfPage& page : ReadPdfWords(path))
        for (const PdfWord& word : page.Words)
            if (QStringList{"Lima", "Kilo", "Alfa", "Bravo"}.contains(word.Text))
                comments << word.Text;
    return comments;
}

// Looks the column up by its header text, so the tests do not depend on where the window puts it;
// -1 means no header matches.
int ColumnNamed(const QAbstractItemModel& model, const QString& name) {
    for (int column = 0; column < model.columnCount(); ++column)
        if (model.headerData(column, Qt::Horizontal).toString() == name) return column;
    return -1;
}

// Brings the window to one known state and gives access to its print command. The tests swap the
// function that command calls for printing, then trigger the action and read the result from the
// PDF, the status bar or the folder button.
class StubPrintOrderTest : public ShownWindowFixture {
  protected:
    // The roster by the rate, highest first, of the shop only: Ann, Lee and
    // Bo, of whom Ann and Bo are selected.
    void ShowSortedFilteredAndSelected() {
        Shown();
        OpenConfirmed(WriteFile(QStringLiteral("week.csv"), Roster));
        QTableView* table = Table();
        table->horizontalHeader()->setSortIndicator(ColumnNamed(*table->model(), "HourlyRate"),
                                                    Qt::DescendingOrder);
        // By rate the order is Kim 30, Ann 25, Lee 20, Bo 15, so Kim on top shows that the sort
        // has taken effect before the filter is set. The wait keeps events running meanwhile.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return table->model()->index(0, 0).data().toString() == "Kim"; }));
        FilterBox()->setText(QStringLiteral("Shop"));
        // Kim is the one employee outside Shop, so three rows remain and Ann moves to the top.
        ASSERT_TRUE(QTest::qWaitFor([&] { return table->model()->rowCount() == 3; }));
        ASSERT_EQ(table->model()->index(0, 0).data().toString(), "Ann");
        QItemSelectionModel* selection = table->selectionModel();
        // Whatever was selected before would otherwise be printed along with the two rows chosen
        // below.
        selection->clearSelection();
        // These are positions in the table as shown, not lines of the file: 0 is Ann and 2 is Bo.
        // Leaving out Lee between them tells a selection from a run of pages. Select adds to the
        // selection, so the second pass keeps the first row.
        for (const int row : {0, 2})
            selection->select(table->model()->index(row, 0),
                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    EmployeeCommands* Commands() const {
        // The lookup goes by object name and gives null if no child of that type bears it.
        return window_->findChild<EmployeeCommands*>(QStringLiteral("employeeCommands"));
    }
};

TEST_F(StubPrintOrderTest, PrintsTheRowsShownInTheirOrderOrThoseSelected) {
    ShowSortedFilteredAndSelected();
    const QString path = PathOf(QStringLiteral("stubs.pdf"));
    struct Case {
        const char* Name;
        QPrinter::PrintRange Range;
        int From;
        int To;
        QStringList Comments;
    };
    // Pages count the rows shown, so 1 is Alfa, 2 is Lima and 3 is Bravo, and pages 2 to 3 leave
    // out Alfa. From and To matter for the page range alone.
    const Case cases[] = {
        {"all shown", QPrinter::AllPages, 0, 0, {"Alfa", "Lima", "Bravo"}},
        {"pages 2 to 3 of those shown", QPrinter::PageRange, 2, 3, {"Lima", "Bravo"}},
        {"the employees selected", QPrinter::Selection, 0, 0, {"Alfa", "Bravo"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Stands in for asking the user, while PrintStubs still receives the roster, rows and date
        // that the window passes. The lambda refers to this pass's case, so it must be triggered
        // within the pass.
        Commands()->SetStubPrinter(
            [&](QWidget*, const PaidRoster& roster, const ShownEmployees& rows, const TDate& date) {
                QPrinter printer(QPrinter::HighResolution);
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setOutputFileName(path);
                printer.setPrintRange(c.Range);
                printer.setFromTo(c.From, c.To);
                return PrintStubs(printer, roster, rows, date);
            });
        Commands()->PrintStubsAction()->trigger();
        // The file is read as soon as the trigger returns, so printing has to be finished by then.
        // Each pass writes to the same path.
        EXPECT_EQ(PrintedComments(path), c.Comments);
        EXPECT_EQ(window_->statusBar()->currentMessage(),
                  QStringLiteral("Printed %1 pay stubs to %2").arg(c.Comments.size()).arg(path));
    }
}

// Printed on paper, the stubs leave no folder to open.
TEST_F(StubPrintOrderTest, TheStatusBarOffersTheFolderOfAFileOnly) {
    ShowSortedFilteredAndSelected();
    auto* button = window_->findChild<QPushButton*>(QStringLiteral("openFolder"));
    ASSERT_NE(button, nullptr);
    QStringList opened;
    // Records the folder instead of opening it on the desktop.
    window_->findChild<WrittenStatus*>(QStringLiteral("writtenStatus"))
        ->SetOpener([&opened](const QString& folder) {
            opened << folder;
            return true;
        });
    struct Case {
        const char* Name;
        PrintedStubs Printed;
        QString Says;
        bool Button;
    };
    // The file comes first, so the printer case must hide a button that was just showing. An empty
    // last value in Printed means that no file was written.
    const Case cases[] = {
        {"to a file",
         {{}, 1, PathOf("one.pdf")},
         "Printed 1 pay stub to " + PathOf("one.pdf"),
         true},
        {"on a printer", {{}, 3, {}}, "Printed 3 pay stubs", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Nothing is printed here: the canned result alone decides the message and the button, so
        // one.pdf need not exist.
        Commands()->SetStubPrinter([&](QWidget*, const PaidRoster&, const ShownEmployees&,
                                       const TDate&) { return c.Printed; });
        Commands()->PrintStubsAction()->trigger();
        EXPECT_EQ(window_->statusBar()->currentMessage(), c.Says);
        // isHidden reports the button's own state, whereas isVisible would also depend on its
        // parents being on screen.
        EXPECT_EQ(!button->isHidden(), c.Button);
        if (!c.Button) continue;
        button->click();
        // The button is clicked in the file case only, so the list holds one entry, the folder
        // that contains one.pdf.
        EXPECT_EQ(opened, QStringList{files_.path()});
    }
}

}  // namespace
