// Printing into a PDF file is saving a file: a failed write is reported
// under "Print", and a PDF that was there stays whole unless the new one
// was written completely.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QFile>
#include <QProgressDialog>
#include <QString>
#include <string>

#include "platform/Printer.h"
#include "platform/Printout.h"
#include "tests/fixtures/Files.h"
#include "tests/fixtures/FullDevice.h"
#include "tests/fixtures/SmallDisk.h"
#include "tests/qt/PdfProbe.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/PdfPrinting.h"

namespace {

using PrintToPdfFileTest = PdfPrintingTest;

// Two pages, each with one line; Cancel in the progress window on the first
// page when `CancelOnFirstPage`.
class TwoPages : public TPrintout {
  public:
    TwoPages() : TPrintout("Quorvel") {}
    // True for any number up to 2, so the job ends after page 2; a finished file therefore counts
    // "2" pages in the disk test below.
    bool HasPage(int page) override { return page <= 2; }
    void PrintPage(int page, TRect&, unsigned) override {
        DC->TextOut(100, 100, ("Page " + std::to_string(page)).c_str());
        if (!CancelOnFirstPage) return;
        // While a page is printed the progress window is the active modal widget, so it can be
        // reached from here without a pointer to it. If it is not up, the assertion leaves this
        // function before `cancel()` is called on null.
        auto* progress = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(progress, nullptr);
        progress->cancel();
    }

    bool CancelOnFirstPage = false;
};

// It is only compared byte for byte and never read as a PDF, so the text need not be a valid
// document.
const std::string OldPdf = "%PDF-1.4 the report printed last week";

TEST_F(PrintToPdfFileTest, FullDeviceIsReportedUnderPrint) {
    const FullDevice device(dir_.path().toStdString());
    if (!device.Available()) GTEST_SKIP() << "no full device here";
    TPrinter printer;
    PrintIntoPdf(printer, QString::fromStdString(device.Path()));
    TwoPages printout;
    // The one answer is for the error message: with `false` as its last argument, Print shows no
    // print dialog first.
    ModalAnswerer answerer({ModalAnswerer::Accept()});
    EXPECT_FALSE(printer.Print(nullptr, printout, false));
    ASSERT_EQ(answerer.Seen().size(), 1u);
    EXPECT_EQ(answerer.Seen()[0].Title, "Print");
    EXPECT_EQ(answerer.Seen()[0].Message, "The document could not be saved in the file \"" +
                                              QString::fromStdString(device.Path()) +
                                              "\": No space left on device.");
    // The path must still name a character device afterwards. A save that moved a finished file
    // over it would leave a regular file there.
    struct stat status;
    ASSERT_EQ(::stat(device.Path().c_str(), &status), 0);
    EXPECT_TRUE(S_ISCHR(status.st_mode));
}

TEST_F(PrintToPdfFileTest, FullDiskKeepsTheOldPdf) {
    SmallDisk disk(dir_.filePath("disk").toStdString());
    if (!disk.Mounted()) GTEST_SKIP() << "cannot mount a small file system here (needs root)";
    const QString pdf = dir_.filePath("disk/page.pdf");
    WriteBytes(pdf.toStdString(), OldPdf);
    // The old PDF is written before the disk is filled, as it needs room of its own.
    disk.Fill();
    TPrinter printer;
    PrintIntoPdf(printer, pdf);
    TwoPages printout;
    ModalAnswerer answerer({ModalAnswerer::Accept()});
    EXPECT_FALSE(printer.Print(nullptr, printout, false));
    ASSERT_EQ(answerer.Messages().size(), 1);
    EXPECT_TRUE(answerer.Messages()[0].endsWith("\": No space left on device."))
        << answerer.Messages()[0].toStdString();
    EXPECT_EQ(ReadBytes(pdf.toStdString()), OldPdf);

    // With room again, the same printer and printout must succeed, which shows that the failed job
    // left nothing behind in either. `none` holds no answers and must see no window.
    disk.Free();
    ModalAnswerer none;
    EXPECT_TRUE(printer.Print(nullptr, printout, false));
    EXPECT_EQ(ReadPdfInfo(pdf).value("Pages"), "2");
    EXPECT_TRUE(none.Seen().empty());
}

TEST_F(PrintToPdfFileTest, CancelledJobKeepsTheOldPdf) {
    WriteBytes(Pdf().toStdString(), OldPdf);
    TPrinter printer;
    PrintIntoPdf(printer, Pdf());
    TwoPages printout;
    // The cancel comes during page 1, when the job has begun but the new PDF cannot be complete.
    printout.CancelOnFirstPage = true;
    ModalAnswerer answerer({ModalAnswerer::Accept()});
    EXPECT_FALSE(printer.Print(nullptr, printout, false));
    EXPECT_EQ(answerer.Messages(), QStringList({"Printing was cancelled."}));
    EXPECT_EQ(ReadBytes(Pdf().toStdString()), OldPdf);
}

}  // namespace
