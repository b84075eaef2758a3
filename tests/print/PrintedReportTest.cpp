// The window's report printed through the printing service: the print
// dialog it shows, and the whole report in place on paper of each size.

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QWidget>
#include <algorithm>
#include <string>
#include <vector>

#include "engine/ValueTable.h"
#include "platform/Printer.h"
#include "print/WindowPrintout.h"
#include "report/CommentBuffer.h"
#include "tests/qt/PdfProbe.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/PdfPrinting.h"
#include "tests/support/ReportOnPage.h"

namespace {

void FillValueTable() {
    // The array has the table's size: a value too many would not compile, and missing ones at the
    // end would be zero.
    const double values[ValueCount] = {
        40,   5,     8,     4,   12.5,  5,   2,  3,  25, 5,      3.5,    1.25, 10, 21.43,
        7.65, 43.23, 75.41, 500, 93.75, 150, 50, 25, 12, 830.75, 399.58, 2,    4,  612.34};
    std::copy(std::begin(values), std::end(values), V);
}

const char* const Comment =
    "Week of the plant inventory: two night shifts and the holiday worked in full, paid at the "
    "agreed rate.";

class PrintedReportTest : public PdfPrintingTest {
  protected:
    // The printouts below are made from a title and a window alone, so the values and the comment
    // are put into the shared `V` and `TCommentTransferBuffer` before each test.
    void SetUp() override {
        PdfPrintingTest::SetUp();
        FillValueTable();
        StoreComment(TCommentTransferBuffer, Comment);
    }
};

TEST_F(PrintedReportTest, PrintDialogOffersNoPageRangeAndNoSelection) {
    TPrinter printer;
    PrintIntoPdf(printer, Pdf());
    QWidget window;
    window.resize(640, 442);
    TWindowPrintout printout("Quorvel", &window);
    QStringList choosable;
    // Kept apart from the list of choices: if the group were not found, the list would be empty
    // too and the test would pass without having looked at anything.
    bool rangeGroupFound = false;
    ModalAnswerer answerer({[&](QWidget* widget) {
        QPrintDialog* dialog = PrintDialog(widget);
        auto* range = dialog->findChild<QGroupBox*>(QStringLiteral("gbPrintRange"));
        rangeGroupFound = range != nullptr;
        for (QRadioButton* choice : dialog->findChildren<QRadioButton*>()) {
            // The dialog has radio buttons for other matters as well; only those inside the range
            // group count.
            const bool aboutPages = range && range->isAncestorOf(choice);
            // `isHidden()` is true for a button hidden itself, not for one merely inside a closed
            // pane, so a choice the user could still unfold is counted.
            if (aboutPages && choice->isEnabled() && !choice->isHidden() &&
                choice->objectName() != QLatin1String("printAll"))
                choosable << choice->objectName();
        }
        dialog->accept();
    }});
    ASSERT_TRUE(printer.Print(&window, printout, true));
    EXPECT_TRUE(rangeGroupFound);
    EXPECT_EQ(choosable, QStringList());
    EXPECT_EQ(ReadPdfInfo(Pdf()).value("Pages"), "1");
}

struct PageCase {
    const char* Name;
    QSize Window;
    QPageSize::PageSizeId Paper;
    double Margins;  // points; negative: the printer's own
    // Lets a failing test name its case instead of dumping the bytes of the struct.
    friend void PrintTo(const PageCase& c, std::ostream* os) { *os << c.Name; }
};

class ReportPageTest : public PrintedReportTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(ReportPageTest, TheWholeReportStandsOnThePageInPlace) {
    const PageCase& c = GetParam();
    TPrinter printer;
    PrintIntoPdf(printer, Pdf());
    // The paper comes before the margins, because Qt checks margins against the page they are set
    // on.
    printer.Device().setPageSize(QPageSize(c.Paper));
    if (c.Margins >= 0)
        printer.Device().setPageMargins(QMarginsF(c.Margins, c.Margins, c.Margins, c.Margins),
                                        QPageLayout::Point);
    QWidget window;
    window.resize(c.Window);
    TWindowPrintout printout("Quorvel", &window);
    printout.SetBanding(true);

    ModalAnswerer answerer({ModalAnswerer::Accept()});
    ASSERT_TRUE(printer.Print(&window, printout, true));
    EXPECT_EQ(answerer.Classes(), QStringList({"QPrintDialog"}));

    // Read after the print, so it is the layout the job really used. With margins of 36 points on
    // A4, 595 x 842 points, it starts at 36, 36 and measures 523 x 770.
    const QRectF printable = printer.Device().pageLayout().paintRect(QPageLayout::Point);
    const double scale = ReportScale(printable);

    const std::vector<PdfPage> pages = ReadPdfWords(Pdf());
    ASSERT_EQ(pages.size(), 1u);
    // In points and upright, as no case turns the page: Letter is 612 x 792.
    const QSizeF paper = QPageSize(c.Paper).size(QPageSize::Point);
    EXPECT_NEAR(pages[0].Width, paper.width(), 1);
    EXPECT_NEAR(pages[0].Height, paper.height(), 1);
    ExpectReportOnPage(pages[0], printable.topLeft(), scale);

    // Pixels per inch of the rendered page, so a point is 100/72 of a pixel and Letter becomes 850
    // x 1100 pixels.
    constexpr int Dpi = 100;
    const QImage image = RenderPdfPage(Pdf(), Dpi);
    ASSERT_FALSE(image.isNull());
    // The frames are lines, not words, so they can be checked only on the rendered page.
    ExpectFramesWhole(image, Dpi, printable.topLeft(), scale, printable);
}

// The windows range from very wide to tall, yet the expected place and scale are worked out from
// the printable area alone: the window's shape must not move the report. The names become part of
// the test names, so they must be unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Print, ReportPageTest,
    ::testing::Values(PageCase{"LetterFormSizedWindow", {640, 442}, QPageSize::Letter, -1},
                      PageCase{"LetterWindowMuchWiderThanTall", {1600, 400}, QPageSize::Letter, -1},
                      PageCase{"A4FormSizedWindow", {640, 442}, QPageSize::A4, -1},
                      PageCase{"A4WideWindowHalfInchMargins", {1600, 400}, QPageSize::A4, 36},
                      PageCase{"LetterTallWindow", {300, 900}, QPageSize::Letter, -1}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
