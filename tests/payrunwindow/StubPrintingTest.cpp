// Print Stubs on a PDF printer: a page per paid row, in the table's order,
// only those of the range chosen or of the selection, each the stub of its
// row, a range past the stubs refused, and a roster with problems refused
// before anything is asked.

#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QTimer>
#include <QWidget>
#include <string>

#include "payrunwindow/commands/StubPrinting.h"
#include "tests/payrunwindow/RosterFile.h"
#include "tests/qt/PdfProbe.h"

namespace {

class StubPrintingTest : public RosterFileFixture {
  protected:
    void SetUp() override {
        PayRunFixture::SetUp();
        // Line 4 is not paid, so the third stub is line 5's.
        load_ = LoadRosterText(
            "Id,StraightHours,HourlyRate,Comment\n"
            "1,40,10,First\n"
            "2,40,11,Second\n"
            "3,forty,12,Never\n"
            "4,40,13,Third\n"
            "5,40,14,Fourth\n");
        ASSERT_EQ(load_.Kind, RosterLoad::Loaded) << load_.Message;
    }

    // The comment words of each page printed of `rows` for `range`, pages
    // [from, to] for a page range.
    QStringList PrintedComments(const ShownEmployees& rows, QPrinter::PrintRange range, int from,
                                int to, QString* failure = nullptr) {
        const QString path = PathOf(QStringLiteral("stubs.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setPrintRange(range);
        if (range == QPrinter::PageRange) printer.setFromTo(from, to);
        const PrintedStubs printed = PrintStubs(printer, *load_.Roster, rows, {5, 9, 1995});
        if (failure) *failure = printed.Failure;
        QStringList comments;
        if (!printed.Failure.isEmpty()) return comments;
        EXPECT_EQ(printed.File, path);
        for (const PdfPage& page : ReadPdfWords(path)) {
            QString found;
            for (const PdfWord& word : page.Words)
                for (const char* comment : {"First", "Second", "Third", "Fourth"})
                    if (word.Text == QLatin1String(comment)) found = word.Text;
            comments << found;
        }
        return comments;
    }

    RosterLoad load_;
};

// The table's rows as the store numbers them: line 2 is row 0; row 2, line
// 4, is not paid.
const ShownEmployees InRosterOrder{{0, 1, 2, 3, 4}, {}};
// Sorted by the rate, highest first, and line 3 filtered out; lines 6 and
// 2 selected.
const ShownEmployees SortedAndFiltered{{4, 3, 2, 0}, {4, 0}};

TEST_F(StubPrintingTest, PrintsAPagePerPaidRowShownOfTheRangeChosen) {
    struct Case {
        const char* What;
        ShownEmployees Rows;
        QPrinter::PrintRange Range;
        int From;
        int To;
        QStringList Comments;
    };
    const Case cases[] = {
        {"AllPages",
         InRosterOrder,
         QPrinter::AllPages,
         0,
         0,
         {"First", "Second", "Third", "Fourth"}},
        {"Middle", InRosterOrder, QPrinter::PageRange, 2, 3, {"Second", "Third"}},
        {"OnePage", InRosterOrder, QPrinter::PageRange, 4, 4, {"Fourth"}},
        {"PastTheEnd", InRosterOrder, QPrinter::PageRange, 3, 9, {"Third", "Fourth"}},
        {"AllShownInTheirOrder",
         SortedAndFiltered,
         QPrinter::AllPages,
         0,
         0,
         {"Fourth", "Third", "First"}},
        {"PagesCountTheRowsShown",
         SortedAndFiltered,
         QPrinter::PageRange,
         2,
         3,
         {"Third", "First"}},
        {"TheSelectionInTheTablesOrder",
         SortedAndFiltered,
         QPrinter::Selection,
         0,
         0,
         {"Fourth", "First"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PrintedComments(c.Rows, c.Range, c.From, c.To), c.Comments) << c.What;
}

TEST_F(StubPrintingTest, RefusesAChoiceWithNoStub) {
    struct Case {
        const char* What;
        ShownEmployees Rows;
        QPrinter::PrintRange Range;
        int From;
        int To;
    };
    const Case cases[] = {
        {"PagesPastTheLast", InRosterOrder, QPrinter::PageRange, 5, 6},
        {"OnlyAnUnpaidRowSelected", ShownEmployees{{0, 2}, {2}}, QPrinter::Selection, 0, 0},
        {"NoRowShown", ShownEmployees{}, QPrinter::AllPages, 0, 0},
    };
    for (const Case& c : cases) {
        QString failure;
        EXPECT_TRUE(PrintedComments(c.Rows, c.Range, c.From, c.To, &failure).isEmpty()) << c.What;
        EXPECT_FALSE(failure.isEmpty()) << c.What;
    }
}

// Asked from the menu, a roster with a problem prints nothing and asks for
// no printer.
TEST_F(StubPrintingTest, ARosterWithProblemsIsRefusedBeforeThePrintDialog) {
    bool asked = false;
    QTimer::singleShot(0, [&asked] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            asked = true;
            dialog->close();
        }
    });
    const QString failure =
        AskAndPrintStubs(nullptr, *load_.Roster, InRosterOrder, {5, 9, 1995}).Failure;
    QCoreApplication::processEvents();
    EXPECT_FALSE(asked);
    EXPECT_TRUE(failure.contains(QStringLiteral("problems (1 left)"))) << failure.toStdString();
}

// The dialog counts the pages over the rows shown, and offers the selected
// employees only when there are some.
TEST_F(StubPrintingTest, TheDialogOffersTheStubsShownAndTheSelection) {
    const RosterLoad clean = LoadRosterText(
        "Id,StraightHours,HourlyRate\n"
        "1,40,10\n"
        "2,40,11\n"
        "3,40,12\n");
    ASSERT_EQ(clean.Kind, RosterLoad::Loaded) << clean.Message;
    struct Case {
        const char* What;
        ShownEmployees Rows;
        int LastPage;
        bool Selection;
    };
    const Case cases[] = {
        {"every row, none selected", {{0, 1, 2}, {}}, 3, false},
        {"two shown, one selected", {{2, 0}, {0}}, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        QStringList offered;
        int lastPage = 0;
        bool selection = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            lastPage = dialog->maxPage();
            selection = dialog->testOption(QAbstractPrintDialog::PrintSelection);
            for (const char* name : {"printAll", "printSelection"})
                if (auto* button = dialog->findChild<QRadioButton*>(QString::fromLatin1(name)))
                    offered << button->text();
            dialog->reject();
        });
        const PrintedStubs printed = AskAndPrintStubs(nullptr, *clean.Roster, c.Rows, {5, 9, 1995});
        EXPECT_EQ(printed.Failure, QString());
        EXPECT_EQ(printed.Stubs, 0);
        EXPECT_EQ(lastPage, c.LastPage);
        EXPECT_EQ(selection, c.Selection);
        EXPECT_EQ(offered, (QStringList{"All shown", "Selected employees"}));
    }
}

}  // namespace
