/*
 * Tests printing end to end by sending TPrinter's output to a PDF in a temporary folder and
 * reading the file back. Modal windows block the Print and Setup calls, so a test first makes a
 * ModalAnswerer holding the steps that will answer them. Page content is checked with a
 * TWindowPrintout, while the order of calls, the page range and cancelling are checked with a
 * LoggingPrintout that records each callback. A last test checks the choice of default paper by
 * locale and needs no printer.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLocale>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QWidget>
#include <algorithm>
#include <string>
#include <vector>

#include "engine/ValueTable.h"
#include "platform/Printer.h"
#include "print/WindowPrintout.h"
#include "report/CommentBuffer.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/PdfProbe.h"
#include "tests/support/QtApplication.h"
#include "tests/support/ReportOnPage.h"

namespace {

// Gives the report known figures. The array is sized by ValueCount, so a longer list fails to
// compile and a shorter one leaves zeros at the end.
void FillValueTable() {
    const double values[ValueCount] = {
        40,   5,     8,     4,   12.5,  5,   2,  3,  25, 5,      3.5,    1.25, 10, 21.43,
        7.65, 43.23, 75.41, 500, 93.75, 150, 50, 25, 12, 830.75, 399.58, 2,    4,  612.34};
    std::copy(std::begin(values), std::end(values), V);
}

const char* const Comment =
    "Week of the plant inventory: two night shifts and the holiday worked in full, paid at the "
    "agreed rate.";

// Uses EXPECT because gtest's fatal assertions can't stand in a function that returns a value; a
// widget of another class is reported by its class name and null is returned.
QPrintDialog* PrintDialog(QWidget* widget) {
    auto* dialog = qobject_cast<QPrintDialog*>(widget);
    EXPECT_NE(dialog, nullptr) << widget->metaObject()->className();
    return dialog;
}

class PrintTest : public ::testing::Test {
  protected:
    // Widgets and printers need the application object, so it is made before the first test of the
    // suite.
    static void SetUpTestSuite() { QtTestApplication<QApplication>(); }
    // The value table and the comment buffer are globals, so they are refilled before each test
    // whatever the previous one left in them.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        FillValueTable();
        StoreComment(TCommentTransferBuffer, Comment);
    }
    QString Pdf(const char* name = "page.pdf") const { return dir.filePath(name); }
    // Call this before Print, so that the job goes to the given path and no real printer is
    // needed.
    static void PrintToFile(TPrinter& printer, const QString& path) {
        printer.Device().setOutputFormat(QPrinter::PdfFormat);
        printer.Device().setOutputFileName(path);
    }

    // Each test has its own folder, removed with the fixture, so a missing page.pdf proves that
    // this very test wrote nothing.
    QTemporaryDir dir;
};

struct PageCase {
    const char* name;
    QSize window;
    QPageSize::PageSizeId paper;
    double margins;  // points; negative: the printer's own
    friend void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }
};

class ReportPageTest : public PrintTest, public ::testing::WithParamInterface<PageCase> {};

// The expected position and scale come from the printable area alone, so the same checks must hold
// whatever the shape of the window being printed.
TEST_P(ReportPageTest, TheWholeReportStandsOnThePageInPlace) {
    const PageCase& c = GetParam();
    TPrinter printer;
    PrintToFile(printer, Pdf());
    printer.Device().setPageSize(QPageSize(c.paper));
    // Set only when the case asks for it: 36 points is half an inch, and -1 leaves the printer's
    // margins alone.
    if (c.margins >= 0)
        printer.Device().setPageMargins(QMarginsF(c.margins, c.margins, c.margins, c.margins),
                                        QPageLayout::Point);
    QWidget window;
    window.resize(c.window);
    TWindowPrintout printout("Quorvel", &window);
    printout.SetBanding(true);

    ModalAnswerer answerer({ModalAnswerer::Accept()});
    ASSERT_TRUE(printer.Print(&window, printout, true));
    EXPECT_EQ(answerer.Classes(), QStringList({"QPrintDialog"}));

    // Read after printing, so it reflects the layout the job left on the device, including
    // anything the dialog changed.
    const QRectF printable = printer.Device().pageLayout().paintRect(QPageLayout::Point);
    const double scale = ReportScale(printable);

    const std::vector<PdfPage> pages = ReadPdfWords(Pdf());
    // Fatal, because the checks below index the first page.
    ASSERT_EQ(pages.size(), 1u);
    const QSizeF paper = QPageSize(c.paper).size(QPageSize::Point);
    // One point of slack absorbs the rounding of paper sizes to whole points.
    EXPECT_NEAR(pages[0].width, paper.width(), 1);
    EXPECT_NEAR(pages[0].height, paper.height(), 1);
    ExpectReportOnPage(pages[0], printable.topLeft(), scale);

    // At 100 dots per inch a pixel is 0.72 points, so a position of 36 points falls on pixel 50.
    constexpr int dpi = 100;
    const QImage image = RenderPdfPage(Pdf(), dpi);
    ASSERT_FALSE(image.isNull());
    ExpectFramesWhole(image, dpi, printable.topLeft(), scale, printable);
}

// Window shapes run from 640 by 442, about 1.45 to 1, through 4 to 1, to 1 to 3. The case name
// becomes part of the test name, so it may hold only letters, digits and underscores, and must be
// unique.
INSTANTIATE_TEST_SUITE_P(
    Print, ReportPageTest,
    ::testing::Values(PageCase{"LetterFormSizedWindow", {640, 442}, QPageSize::Letter, -1},
                      PageCase{"LetterWindowMuchWiderThanTall", {1600, 400}, QPageSize::Letter, -1},
                      PageCase{"A4FormSizedWindow", {640, 442}, QPageSize::A4, -1},
                      PageCase{"A4WideWindowHalfInchMargins", {1600, 400}, QPageSize::A4, 36},
                      PageCase{"LetterTallWindow", {300, 900}, QPageSize::Letter, -1}),
    [](const auto& info) { return std::string(info.param.name); });

// A printout of `pageCount` pages that writes down what the printer asked.
class LoggingPrintout : public TPrintout {
  public:
    explicit LoggingPrintout(int pageCount) : TPrintout("Quorvel"), pageCount(pageCount) {}

    // A range of 0 to 0 stands for a printout that offers no choice of pages; with offersPages set
    // the range is 1 to pageCount.
    void GetDialogInfo(int& minPage, int& maxPage, int& selFromPage, int& selToPage) override {
        minPage = offersPages ? 1 : 0;
        maxPage = offersPages ? pageCount : 0;
        selFromPage = selToPage = 0;
        log.push_back("GetDialogInfo");
    }
    // The base class gets the call too, because a test reads PageSize afterwards and this override
    // doesn't set it.
    void SetPrintParams(TDC* dc, TSize pageSize) override {
        TPrintout::SetPrintParams(dc, pageSize);
        log.push_back("SetPrintParams");
    }
    void BeginPrinting() override { log.push_back("BeginPrinting"); }
    void BeginDocument(int, int, unsigned) override { log.push_back("BeginDocument"); }
    // Pages count from 1, and the answer turns false after pageCount, which ends a job that has no
    // chosen range.
    bool HasPage(int page) override { return page <= pageCount; }
    void PrintPage(int page, TRect& rect, unsigned) override {
        log.push_back("PrintPage " + std::to_string(page));
        rects.push_back(rect);
        DC->TextOut(100, 100, ("Page " + std::to_string(page)).c_str());
        // Runs after the page is logged and drawn, so a hook that cancels the job still leaves
        // this page in the log. An empty std::function would throw if called, hence the test.
        if (onPage) onPage(page);
    }
    void EndDocument() override { log.push_back("EndDocument"); }
    void EndPrinting() override { log.push_back("EndPrinting"); }

    int pageCount;
    bool offersPages = false;
    std::vector<std::string> log;
    std::vector<TRect> rects;
    std::function<void(int)> onPage;
};

// Prints without a dialog and compares the whole log, so an extra, missing or reordered callback
// fails the test.
TEST_F(PrintTest, PrintsEveryPageTheWholeAreaAtOnceInAJobNamedByTheTitle) {
    TPrinter printer;
    PrintToFile(printer, Pdf());
    printer.Device().setPageSize(QPageSize(QPageSize::Letter));
    LoggingPrintout printout(3);
    ASSERT_TRUE(printer.Print(nullptr, printout, false));

    EXPECT_EQ(printout.log,
              (std::vector<std::string>{"GetDialogInfo", "SetPrintParams", "BeginPrinting",
                                        "BeginDocument", "PrintPage 1", "PrintPage 2",
                                        "PrintPage 3", "EndDocument", "EndPrinting"}));
    // The printable area in device pixels at the printer's own resolution, the same unit as
    // PageSize and the page rectangles.
    const QRect area = printer.Device().pageLayout().paintRectPixels(printer.Device().resolution());
    EXPECT_EQ(printout.PageSize.cx, area.width());
    EXPECT_EQ(printout.PageSize.cy, area.height());
    // Every page gets the full area with its origin at 0,0. The right and bottom edges are
    // exclusive: they equal the width and height, not one less.
    for (const TRect& rect : printout.rects) {
        EXPECT_EQ(rect.left, 0);
        EXPECT_EQ(rect.top, 0);
        EXPECT_EQ(rect.right, area.width());
        EXPECT_EQ(rect.bottom, area.height());
    }
    const QMap<QString, QString> info = ReadPdfInfo(Pdf());
    EXPECT_EQ(info.value("Pages"), "3");
    EXPECT_EQ(info.value("Title"), "Quorvel");
}

TEST_F(PrintTest, PrintDialogOffersNoPageRangeAndNoSelection) {
    TPrinter printer;
    PrintToFile(printer, Pdf());
    QWidget window;
    window.resize(640, 442);
    TWindowPrintout printout("Quorvel", &window);
    QStringList choosable;
    bool rangeGroupFound = false;
    // The lambda captures by reference and runs while Print blocks below, so the locals it fills
    // must outlive that call.
    ModalAnswerer answerer({[&](QWidget* widget) {
        QPrintDialog* dialog = PrintDialog(widget);
        auto* range = dialog->findChild<QGroupBox*>(QStringLiteral("gbPrintRange"));
        // Recorded and checked later: if the group weren't found, the loop would collect nothing
        // and the test would pass without having looked.
        rangeGroupFound = range != nullptr;
        for (QRadioButton* choice : dialog->findChildren<QRadioButton*>()) {
            const bool aboutPages = range && range->isAncestorOf(choice);
            // isHidden tells whether the button itself was hidden, so a choice on a tab that isn't
            // showing still counts as offered. Printing everything is the one choice allowed.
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

TEST_F(PrintTest, APrintoutThatOffersPagesGetsTheRangeChosenInTheDialog) {
    TPrinter printer;
    PrintToFile(printer, Pdf());
    LoggingPrintout printout(4);
    printout.offersPages = true;
    ModalAnswerer answerer({[](QWidget* widget) {
        QPrintDialog* dialog = PrintDialog(widget);
        auto* range = dialog->findChild<QRadioButton*>(QStringLiteral("printRange"));
        auto* from = dialog->findChild<QSpinBox*>(QStringLiteral("from"));
        auto* to = dialog->findChild<QSpinBox*>(QStringLiteral("to"));
        ASSERT_TRUE(range && from && to);
        EXPECT_TRUE(range->isEnabled());
        // The upper limit of the spin box comes from the maxPage of 4 that the printout reported.
        EXPECT_EQ(to->maximum(), 4);
        range->click();
        from->setValue(2);
        to->setValue(3);
        dialog->accept();
    }});
    ASSERT_TRUE(printer.Print(nullptr, printout, true));
    // Skips the four calls before the first page (GetDialogInfo, SetPrintParams, BeginPrinting,
    // BeginDocument) and the two after the last (EndDocument, EndPrinting), leaving pages 2 and 3
    // only.
    EXPECT_EQ(std::vector<std::string>(printout.log.begin() + 4, printout.log.end() - 2),
              (std::vector<std::string>{"PrintPage 2", "PrintPage 3"}));
    EXPECT_EQ(ReadPdfInfo(Pdf()).value("Pages"), "2");
}

TEST_F(PrintTest, SetupChoicesAreUsedByTheNextPrint) {
    TPrinter printer;
    PrintToFile(printer, Pdf());
    // Starts from A4 portrait so that both choices made in the setup dialog are real changes.
    printer.Device().setPageSize(QPageSize(QPageSize::A4));
    {
        // Scoped so that this answerer is gone before the one for the print dialog is made.
        ModalAnswerer setup({[](QWidget* widget) {
            auto* paper = widget->findChild<QComboBox*>(QStringLiteral("pageSizeCombo"));
            auto* landscape = widget->findChild<QRadioButton*>(QStringLiteral("landscape"));
            ASSERT_TRUE(paper && landscape);
            paper->setCurrentIndex(
                paper->findData(QVariant::fromValue(QPageSize(QPageSize::Letter))));
            landscape->click();
            qobject_cast<QDialog*>(widget)->accept();
        }});
        printer.Setup(nullptr);
    }

    LoggingPrintout printout(1);
    ModalAnswerer printing({ModalAnswerer::Accept()});
    ASSERT_TRUE(printer.Print(nullptr, printout, true));
    // Letter is 8.5 by 11 inches, or 612 by 792 points; the larger number first shows that
    // landscape was kept along with the paper.
    EXPECT_EQ(ReadPdfInfo(Pdf()).value("Page size"), "792 x 612 pts (letter)");
}

TEST_F(PrintTest, CancelInThePrintDialogPrintsNothingAndSaysNothing) {
    TPrinter printer;
    PrintToFile(printer, Pdf());
    LoggingPrintout printout(1);
    ModalAnswerer answerer({[](QWidget* widget) { PrintDialog(widget)->reject(); }});
    EXPECT_FALSE(printer.Print(nullptr, printout, true));
    // The print dialog is the only modal window recorded, so no message box followed the cancel.
    EXPECT_EQ(answerer.Classes(), QStringList({"QPrintDialog"}));
    // The printout is asked for its page range before the dialog opens, so that one call is logged
    // even for a cancelled job.
    EXPECT_EQ(printout.log, std::vector<std::string>{"GetDialogInfo"});
    EXPECT_FALSE(QFile::exists(Pdf()));
}

TEST_F(PrintTest, APrinterThatCannotBeOpenedIsReported) {
    TPrinter printer;
    // The parent folder doesn't exist, so the output file can't be created.
    const QString unreachable = dir.filePath("no such folder/page.pdf");
    PrintToFile(printer, unreachable);
    LoggingPrintout printout(1);
    ModalAnswerer answerer({ModalAnswerer::Accept()});
    EXPECT_FALSE(printer.Print(nullptr, printout, false));
    // Fatal, because the checks below index the first message. No print dialog was requested, so
    // the single step is there for the message box.
    ASSERT_EQ(answerer.Messages().size(), 1);
    EXPECT_TRUE(answerer.Messages()[0].contains("could not be opened"))
        << answerer.Messages()[0].toStdString();
    EXPECT_TRUE(answerer.Messages()[0].contains(unreachable))
        << answerer.Messages()[0].toStdString();
    EXPECT_EQ(std::count(printout.log.begin(), printout.log.end(), "PrintPage 1"), 0);
}

TEST_F(PrintTest, CancelInTheProgressWindowStopsTheJobAndLeavesNoFile) {
    TPrinter printer;
    PrintToFile(printer, Pdf());
    LoggingPrintout printout(3);
    // Cancels from inside the first page, while the progress window is the active modal widget.
    // The cast of a null or different widget gives null, which the assertion reports.
    printout.onPage = [](int) {
        auto* progress = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(progress, nullptr);
        progress->cancel();
    };
    ModalAnswerer answerer({ModalAnswerer::Accept()});
    EXPECT_FALSE(printer.Print(nullptr, printout, false));
    // The cancel must take effect before the next page is asked for, and the partly written file
    // must be gone at the end.
    EXPECT_EQ(std::count(printout.log.begin(), printout.log.end(), "PrintPage 2"), 0);
    EXPECT_EQ(answerer.Messages(), QStringList({"Printing was cancelled."}));
    EXPECT_FALSE(QFile::exists(Pdf()));
}

struct PaperCase {
    const char* locale;
    bool letter;
};

// The country decides, not the language: fr_CA expects Letter but fr_FR expects A4. The C locale
// names no country and falls to A4.
TEST(DefaultPaper, LetterWhereTheLocalesCountryUsesItA4Elsewhere) {
    const PaperCase cases[] = {
        {"en_US", true},  {"es_US", true},  {"en_CA", true},  {"fr_CA", true},  {"es_MX", true},
        {"en_PH", true},  {"es_CL", true},  {"en_GB", false}, {"de_DE", false}, {"fr_FR", false},
        {"pt_BR", false}, {"en_AU", false}, {"ja_JP", false}, {"C", false}};
    for (const PaperCase& c : cases)
        EXPECT_EQ(LocaleUsesLetter(QLocale(QString::fromLatin1(c.locale))), c.letter) << c.locale;
}

}  // namespace
