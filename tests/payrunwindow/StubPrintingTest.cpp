// Print Stubs on a PDF printer: a page per paid row, only those of the
// range chosen, each the stub of its row, a range past the stubs refused,
// and a roster with problems refused before anything is asked.

#include <QApplication>
#include <QPrinter>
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

    // The comment words of each page printed for pages [from, to].
    QStringList PrintedComments(int from, int to, QString* failure = nullptr) {
        const QString path = PathOf(QStringLiteral("stubs.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        if (from > 0) {
            printer.setPrintRange(QPrinter::PageRange);
            printer.setFromTo(from, to);
        }
        const QString said = PrintStubs(printer, *load_.Roster, {5, 9, 1995});
        if (failure) *failure = said;
        QStringList comments;
        if (!said.isEmpty()) return comments;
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

TEST_F(StubPrintingTest, PrintsAPagePerPaidRowOfTheRangeChosen) {
    struct Case {
        const char* What;
        int From;
        int To;
        QStringList Comments;
    };
    const Case cases[] = {
        {"AllPages", 0, 0, {"First", "Second", "Third", "Fourth"}},
        {"Middle", 2, 3, {"Second", "Third"}},
        {"OnePage", 4, 4, {"Fourth"}},
        {"PastTheEnd", 3, 9, {"Third", "Fourth"}},
    };
    for (const Case& c : cases) EXPECT_EQ(PrintedComments(c.From, c.To), c.Comments) << c.What;
}

TEST_F(StubPrintingTest, RefusesARangeWithNoStub) {
    QString failure;
    EXPECT_TRUE(PrintedComments(5, 6, &failure).isEmpty());
    EXPECT_FALSE(failure.isEmpty());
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
    const QString failure = AskAndPrintStubs(nullptr, *load_.Roster, {5, 9, 1995});
    QCoreApplication::processEvents();
    EXPECT_FALSE(asked);
    EXPECT_TRUE(failure.contains(QStringLiteral("problems (1 left)"))) << failure.toStdString();
}

}  // namespace
