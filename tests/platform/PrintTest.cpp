/*
 * Prints through TPrinter into a PDF file and checks both the calls made on the printout and the
 * file that results. LoggingPrintout notes each callback in Log, so a test can compare the order
 * of calls or show that a page was never reached. Where a dialog or message is expected, a
 * ModalAnswerer must be in place before Print or Setup, since these wait for the window to close.
 * The finished file is then read back for its page count, title and paper size. The choice of
 * default paper is tested apart, from locales alone.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLocale>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QRadioButton>
#include <QSpinBox>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/Printer.h"
#include "platform/Printout.h"
#include "tests/qt/PdfProbe.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/PdfPrinting.h"

namespace {

using PrintTest = PdfPrintingTest;

// A printout of `pageCount` pages that writes down what the printer asked.
class LoggingPrintout : public TPrintout {
  public:
    explicit LoggingPrintout(int pageCount) : TPrintout("Quorvel"), PageCount(pageCount) {}

    void GetDialogInfo(int& minPage, int& maxPage, int& selFromPage, int& selToPage) override {
        // With 0 for both limits the printout offers no page range; with OffersPages set it offers
        // 1 to PageCount.
        minPage = OffersPages ? 1 : 0;
        maxPage = OffersPages ? PageCount : 0;
        selFromPage = selToPage = 0;
        Log.push_back("GetDialogInfo");
    }
    void SetPrintParams(TDC* dc, TSize pageSize) override {
        // The base class must still be called: DC, which PrintPage draws on, and PageSize, which a
        // test reads, are not set here.
        TPrintout::SetPrintParams(dc, pageSize);
        Log.push_back("SetPrintParams");
    }
    void BeginPrinting() override { Log.push_back("BeginPrinting"); }
    void BeginDocument(int, int, unsigned) override { Log.push_back("BeginDocument"); }
    // Sets the end of the job: with PageCount 3, page 4 is the first one refused.
    bool HasPage(int page) override { return page <= PageCount; }
    void PrintPage(int page, TRect& rect, unsigned) override {
        Log.push_back("PrintPage " + std::to_string(page));
        Rects.push_back(rect);
        DC->TextOut(100, 100, ("Page " + std::to_string(page)).c_str());
        // Runs in the middle of the job, which lets a test act while a page is being printed.
        if (OnPage) OnPage(page);
    }
    void EndDocument() override { Log.push_back("EndDocument"); }
    void EndPrinting() override { Log.push_back("EndPrinting"); }

    int PageCount;
    bool OffersPages = false;
    std::vector<std::string> Log;
    std::vector<TRect> Rects;
    std::function<void(int)> OnPage;
};

TEST_F(PrintTest, PrintsEveryPageTheWholeAreaAtOnceInAJobNamedByTheTitle) {
    TPrinter printer;
    PrintIntoPdf(printer, Pdf());
    printer.Device().setPageSize(QPageSize(QPageSize::Letter));
    LoggingPrintout printout(3);
    ASSERT_TRUE(printer.Print(nullptr, printout, false));

    // GetDialogInfo is called even though no dialog was asked for, and the begin and end calls
    // enclose the pages in mirrored order.
    EXPECT_EQ(printout.Log,
              (std::vector<std::string>{"GetDialogInfo", "SetPrintParams", "BeginPrinting",
                                        "BeginDocument", "PrintPage 1", "PrintPage 2",
                                        "PrintPage 3", "EndDocument", "EndPrinting"}));
    // The printable area in device pixels at the printer's resolution, the same unit the printout
    // is given.
    const QRect area = printer.Device().pageLayout().paintRectPixels(printer.Device().resolution());
    EXPECT_EQ(printout.PageSize.cx, area.width());
    EXPECT_EQ(printout.PageSize.cy, area.height());
    // Each page comes as one rectangle over the whole area, not in bands, so the page's drawing
    // runs once.
    for (const TRect& rect : printout.Rects) {
        EXPECT_EQ(rect.left, 0);
        EXPECT_EQ(rect.top, 0);
        EXPECT_EQ(rect.right, area.width());
        EXPECT_EQ(rect.bottom, area.height());
    }
    const QMap<QString, QString> info = ReadPdfInfo(Pdf());
    EXPECT_EQ(info.value("Pages"), "3");
    EXPECT_EQ(info.value("Title"), "Quorvel");
}

TEST_F(PrintTest, APrintoutThatOffersPagesGetsTheRangeChosenInTheDialog) {
    TPrinter printer;
    PrintIntoPdf(printer, Pdf());
    LoggingPrintout printout(4);
    printout.OffersPages = true;
    ModalAnswerer answerer({[](QWidget* widget) {
        QPrintDialog* dialog = PrintDialog(widget);
        auto* range = dialog->findChild<QRadioButton*>(QStringLiteral("printRange"));
        auto* from = dialog->findChild<QSpinBox*>(QStringLiteral("from"));
        auto* to = dialog->findChild<QSpinBox*>(QStringLiteral("to"));
        ASSERT_TRUE(range && from && to);
        EXPECT_TRUE(range->isEnabled());
        EXPECT_EQ(to->maximum(), 4);
        // The page numbers count only while the range button is selected, so it is clicked before
        // they are set.
        range->click();
        from->setValue(2);
        to->setValue(3);
        dialog->accept();
    }});
    ASSERT_TRUE(printer.Print(nullptr, printout, true));
    // Four calls come before the first page (GetDialogInfo, SetPrintParams, BeginPrinting,
    // BeginDocument) and two after the last, so this cut leaves just the pages.
    EXPECT_EQ(std::vector<std::string>(printout.Log.begin() + 4, printout.Log.end() - 2),
              (std::vector<std::string>{"PrintPage 2", "PrintPage 3"}));
    EXPECT_EQ(ReadPdfInfo(Pdf()).value("Pages"), "2");
}

TEST_F(PrintTest, SetupChoicesAreUsedByTheNextPrint) {
    TPrinter printer;
    PrintIntoPdf(printer, Pdf());
    // Starts from A4 so that Letter in the result can come only from the setup dialog.
    printer.Device().setPageSize(QPageSize(QPageSize::A4));
    {
        // The inner scope ends this answerer before the one for the print dialog is made.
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
    // Letter is 612 by 792 points upright; landscape swaps the two, so this one value proves both
    // choices.
    EXPECT_EQ(ReadPdfInfo(Pdf()).value("Page size"), "792 x 612 pts (letter)");
}

TEST_F(PrintTest, CancelInThePrintDialogPrintsNothingAndSaysNothing) {
    TPrinter printer;
    PrintIntoPdf(printer, Pdf());
    LoggingPrintout printout(1);
    ModalAnswerer answerer({[](QWidget* widget) { PrintDialog(widget)->reject(); }});
    EXPECT_FALSE(printer.Print(nullptr, printout, true));
    EXPECT_EQ(answerer.Classes(), QStringList({"QPrintDialog"}));
    // The page limits are needed to build the dialog, so this call comes before the user can
    // cancel; nothing after it may run.
    EXPECT_EQ(printout.Log, std::vector<std::string>{"GetDialogInfo"});
    EXPECT_FALSE(QFile::exists(Pdf()));
}

TEST_F(PrintTest, APrinterThatCannotBeOpenedIsReported) {
    TPrinter printer;
    // The folder is never created, so the PDF file cannot be made there.
    const QString unreachable = dir_.filePath("no such folder/page.pdf");
    PrintIntoPdf(printer, unreachable);
    LoggingPrintout printout(1);
    ModalAnswerer answerer({ModalAnswerer::Accept()});
    EXPECT_FALSE(printer.Print(nullptr, printout, false));
    ASSERT_EQ(answerer.Messages().size(), 1);
    EXPECT_TRUE(answerer.Messages()[0].contains("could not be opened"))
        << answerer.Messages()[0].toStdString();
    EXPECT_TRUE(answerer.Messages()[0].contains(unreachable))
        << answerer.Messages()[0].toStdString();
    EXPECT_EQ(std::count(printout.Log.begin(), printout.Log.end(), "PrintPage 1"), 0);
}

TEST_F(PrintTest, CancelInTheProgressWindowStopsTheJobAndLeavesNoFile) {
    TPrinter printer;
    PrintIntoPdf(printer, Pdf());
    LoggingPrintout printout(3);
    printout.OnPage = [](int) {
        // The progress window is the active modal window while a page prints, which is how it is
        // found here.
        auto* progress = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(progress, nullptr);
        progress->cancel();
    };
    ModalAnswerer answerer({ModalAnswerer::Accept()});
    EXPECT_FALSE(printer.Print(nullptr, printout, false));
    // Cancelling during page 1 takes effect before page 2 starts.
    EXPECT_EQ(std::count(printout.Log.begin(), printout.Log.end(), "PrintPage 2"), 0);
    EXPECT_EQ(answerer.Messages(), QStringList({"Printing was cancelled."}));
    // The part already printed must not stay behind as a file.
    EXPECT_FALSE(QFile::exists(Pdf()));
}

struct PaperCase {
    const char* Locale;
    bool Letter;
};

// The country decides, not the language: French gives Letter in Canada and A4 in France. "C" names
// no country and so falls to A4.
TEST(DefaultPaper, LetterWhereTheLocalesCountryUsesItA4Elsewhere) {
    const PaperCase cases[] = {
        {"en_US", true},  {"es_US", true},  {"en_CA", true},  {"fr_CA", true},  {"es_MX", true},
        {"en_PH", true},  {"es_CL", true},  {"en_GB", false}, {"de_DE", false}, {"fr_FR", false},
        {"pt_BR", false}, {"en_AU", false}, {"ja_JP", false}, {"C", false}};
    for (const PaperCase& c : cases)
        EXPECT_EQ(LocaleUsesLetter(QLocale(QString::fromLatin1(c.Locale))), c.Letter) << c.Locale;
}

}  // namespace
