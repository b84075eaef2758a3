// Print and Printer setup through the main window: the comment dialog, the
// print and page setup dialogs, and the printed page read back from a PDF.

#include <QFile>
#include <QPageLayout>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QRadioButton>
#include <QTemporaryDir>
#include <algorithm>
#include <string>

#include "MainWindowTest.h"
#include "controls/QVWEdit.h"
#include "engine/ValueTable.h"
#include "report/CommentBuffer.h"
#include "resources/CommandIds.h"
#include "tests/qt/PdfProbe.h"
#include "tests/support/PdfPrinting.h"
#include "tests/support/ReportOnPage.h"

namespace {
using A = ModalAnswerer;

// SetUp copies this table into V, so the report prints the figures without a calculation being
// run. They agree with each other as a real result would: the pays 500, 93.75, 150, 50, 25 and 12
// add up to the 830.75 that follows them.
constexpr double Calculated[ValueCount] = {
    40,   5,     8,     4,   12.5,  5,   2,  3,  25, 5,      3.5,    1.25, 10, 21.43,
    7.65, 43.23, 75.41, 500, 93.75, 150, 50, 25, 12, 830.75, 399.58, 2,    4,  612.34};

// PageText puts one blank between words, so both texts must use single blanks to be found on the
// page. Neither may contain the other, or a check that one is absent would fail when the other is
// printed.
const char* const EarlierComment = "Paid by cheque on Friday.";
const char* const NewComment = "Two night shifts and the holiday worked in full.";

// All words of the page, one blank between each.
QString PageText(const PdfPage& page) {
    QStringList words;
    for (const PdfWord& word : page.Words) words << word.Text;
    return words.join(u' ');
}

class PrintCommandsTest : public MainWindowTest {
  protected:
    // The printer belongs to the window, so its output can be sent to the PDF only after
    // OpenWindow. Letter and portrait are set outright because the landscape test relies on
    // starting from a known page. A failed ASSERT here keeps the test body from running.
    void SetUp() override {
        MainWindowTest::SetUp();
        ASSERT_TRUE(dir_.isValid());
        std::copy(std::begin(Calculated), std::end(Calculated), V);
        StoreComment(TCommentTransferBuffer, EarlierComment);
        OpenWindow(640);
        QPrinter& device = window_->Printer->Device();
        PrintIntoPdf(*window_->Printer, Pdf());
        device.setPageSize(QPageSize(QPageSize::Letter));
        device.setPageOrientation(QPageLayout::Portrait);
    }

    // No file stands at this path until something is printed, so the tests take its absence as
    // proof that nothing was.
    QString Pdf() const { return dir_.filePath(QStringLiteral("report.pdf")); }

    // The one printed page, with every text of the report where it belongs.
    PdfPage PrintedPage() const {
        // A function that returns a value cannot use ASSERT, so a missing page is recorded as a
        // failure and an empty page is returned before pages[0] is touched. The printable area is
        // read from the device at this moment, so the expected positions follow a change to
        // landscape.
        const std::vector<PdfPage> pages = ReadPdfWords(Pdf());
        EXPECT_EQ(pages.size(), 1u);
        if (pages.empty()) return {};
        const QRectF printable =
            window_->Printer->Device().pageLayout().paintRect(QPageLayout::Point);
        ExpectReportOnPage(pages[0], printable.topLeft(), ReportScale(printable));
        return pages[0];
    }

    QTemporaryDir dir_;
};

struct CommentCase {
    const char* Name;
    bool Confirm;  // OK in the comment dialog, else Cancel
    const char* Printed;
    const char* NotPrinted;
    friend void PrintTo(const CommentCase& c, std::ostream* os) { *os << c.Name; }
};

class PrintCommentTest : public PrintCommandsTest,
                         public ::testing::WithParamInterface<CommentCase> {};

TEST_P(PrintCommentTest, PrintsVWithTheCommentTheDialogLeaves) {
    const CommentCase& c = GetParam();
    // V keeps its 40 because nothing copies the form into it. Printing 77 would show that the
    // command had read the fields.
    ptEditBox[StraightHours]->SetText("77");  // typed, not calculated
    QString shownComment;
    // The dialogs run inside EvCommand, so their answers are queued beforehand, in the order the
    // dialogs open. The first function notes the text before the second one changes it.
    answerer_->Then(A::Inspect(
        [&](QWidget* modal) { shownComment = modal->findChild<QPlainTextEdit*>()->toPlainText(); },
        [&](QWidget* modal) {
            if (c.Confirm) {
                A::TypeAndOk(NewComment)(modal);
            } else {
                // The new text is typed before Cancel too, so the case shows that Cancel drops an
                // edit and not merely that an untouched comment stays.
                modal->findChild<QPlainTextEdit*>()->setPlainText(NewComment);
                A::Click(IDCANCEL)(modal);
            }
        }));
    answerer_->Then(A::Accept());
    window_->EvCommand(CM_PRINT, nullptr, 0);

    // This must stop the test on failure, since the next checks index both entries.
    ASSERT_EQ(ClassesSinceOpen().size(), 2);
    EXPECT_EQ(SeenSinceOpen()[0].Title, "QVW");
    EXPECT_EQ(shownComment, EarlierComment);
    EXPECT_EQ(ClassesSinceOpen()[1], "QPrintDialog");
    EXPECT_EQ(answerer_->Unexpected(), 0);
    EXPECT_EQ(V[StraightHours], 40) << "the form is not read";

    const PdfPage page = PrintedPage();
    EXPECT_TRUE(PageText(page).contains(c.Printed)) << PageText(page).toStdString();
    EXPECT_FALSE(PageText(page).contains(c.NotPrinted));
    EXPECT_EQ(ReadPdfInfo(Pdf()).value("Title"), "Quorvel");
}

INSTANTIATE_TEST_SUITE_P(PrintCommands, PrintCommentTest,
                         ::testing::Values(CommentCase{"OkWithANewComment", true, NewComment,
                                                       EarlierComment},
                                           CommentCase{"CancelKeepsTheEarlierComment", false,
                                                       EarlierComment, NewComment}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(PrintCommandsTest, PrinterSetupChoicesAreUsedByTheNextPrint) {
    answerer_->Then([](QWidget* modal) {
        auto* landscape = modal->findChild<QRadioButton*>(QStringLiteral("landscape"));
        ASSERT_NE(landscape, nullptr) << modal->metaObject()->className();
        landscape->click();
        A::Accept()(modal);
    });
    window_->EvCommand(CM_PRINTERSETUP, nullptr, 0);
    EXPECT_EQ(ClassesSinceOpen(), QStringList({"TPrinterSetupDialog"}));
    EXPECT_FALSE(QFile::exists(Pdf())) << "setup prints nothing";

    answerer_->Then(A::Click(IDOK)).Then(A::Accept());
    window_->EvCommand(CM_PRINT, nullptr, 0);
    // Letter paper is 8.5 by 11 inches, 612 by 792 points at 72 to the inch; landscape swaps the
    // two.
    EXPECT_EQ(ReadPdfInfo(Pdf()).value("Page size"), "792 x 612 pts (letter)");
    const PdfPage page = PrintedPage();
    EXPECT_GT(page.Width, page.Height);
}

TEST_F(PrintCommandsTest, CancelInThePrintDialogPrintsNothingAndSaysNothing) {
    answerer_->Then(A::Click(IDOK)).Then(A::Reject());
    window_->EvCommand(CM_PRINT, nullptr, 0);
    EXPECT_EQ(ClassesSinceOpen().size(), 2);
    EXPECT_EQ(answerer_->Messages(), QStringList());
    EXPECT_EQ(answerer_->Unexpected(), 0);
    EXPECT_FALSE(QFile::exists(Pdf()));
}

TEST_F(PrintCommandsTest, WithoutAPrinterBothCommandsDoNothingAfterTheComment) {
    // With the printer gone, the comment dialog still opens for Print, but no print dialog
    // follows, and Printer setup opens nothing. The count of one below therefore covers both
    // commands.
    window_->Printer.reset();
    answerer_->Then(A::Click(IDOK));
    window_->EvCommand(CM_PRINT, nullptr, 0);
    window_->EvCommand(CM_PRINTERSETUP, nullptr, 0);
    EXPECT_EQ(ClassesSinceOpen().size(), 1) << "the comment dialog only";
    EXPECT_EQ(answerer_->Unexpected(), 0);
}

}  // namespace
