/*
 * Runs a print job on one QPrinter, created on first use and kept so that settings carry over
 * between jobs. Print asks the printout for its page range, optionally lets the user change
 * printer and range, then takes one of two routes: a PDF with a file name is drawn into memory and
 * saved through SafeFile, while anything else is painted straight on the printer. Both routes
 * share DrawPages, which drives the printout's callbacks and returns how the page loop ended. The
 * caller must still end the painter and turn that outcome into a message and a result.
 */
#include "platform/Printer.h"

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressDialog>
#include <algorithm>
#include <cmath>
#include <string_view>
#include <system_error>

#include "fileio/SafeFile.h"
#include "paint/PainterSurface.h"
#include "platform/ChosenPaper.h"
#include "platform/PrinterSetupDialog.h"

namespace {

// With no page range offered, pages are asked for up to this one.
constexpr int LastPossiblePage = 32767;

const QString ServiceCaption = QStringLiteral("Print");

void ReportFailure(QWidget* owner, const QString& text) {
    QMessageBox box(QMessageBox::Warning, ServiceCaption, text, QMessageBox::Ok, owner);
    box.exec();
}

QString DeviceName(const QPrinter& printer) {
    return printer.outputFileName().isEmpty()
               ? QStringLiteral("the printer \"%1\"").arg(printer.printerName())
               : QStringLiteral("the file \"%1\"").arg(printer.outputFileName());
}

// The factor, at most 1, by which the page is shrunk so that `extent`
// (hundredths of an inch) fits the printable area of `device`.
double ShrinkToFit(const QPaintDevice& device, TSize extent) {
    // An extent of zero means the printout gave none; returning early also keeps zero out of the
    // divisors below.
    if (extent.cx <= 0 || extent.cy <= 0) return 1.0;
    const double neededX = extent.cx / 100.0 * device.logicalDpiX();
    const double neededY = extent.cy / 100.0 * device.logicalDpiY();
    // The tighter direction decides, and the 1.0 keeps a small drawing from being enlarged. At 600
    // dpi an extent of {1600, 800} needs 9600 by 4800 pixels; a device of 4800 by 6600 gives 0.5
    // and 1.375, so the factor is 0.5.
    return std::min({1.0, device.width() / neededX, device.height() / neededY});
}

QPageSize DefaultPaper() {
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (!printer.isNull() && printer.defaultPageSize().isValid()) return printer.defaultPageSize();
    return QPageSize(LocaleUsesLetter(QLocale::system()) ? QPageSize::Letter : QPageSize::A4);
}

struct TPageRange {
    int First = 0;
    int Last = 0;
};

// The print dialog; `pages` is the range it offers and receives, or nullptr
// to offer none. Returns false when cancelled.
bool AskForJob(QPrinter& printer, QWidget* owner, TPageRange* pages) {
    // The dialog proposes its file from the printer's; without one it would
    // propose a folder.
    if (printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty())
        printer.setOutputFileName(QDir::home().filePath(printer.docName() + ".pdf"));
    QPrintDialog dialog(&printer, owner);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, pages != nullptr);
    if (pages) {
        dialog.setMinMax(pages->First, pages->Last);
    } else if (auto* range = dialog.findChild<QWidget*>(QStringLiteral("gbPrintRange"))) {
        // Qt's own dialog keeps its "Pages from" choice enabled whatever the
        // options say.
        range->setEnabled(false);
    }
    TChosenPaper paper(printer, dialog);
    if (dialog.exec() != QDialog::Accepted) return false;
    paper.KeepAfterOk();
    // When the user chose something other than a page range these numbers may be 0, so Print
    // checks printRange() before it uses them.
    if (pages) *pages = {printer.fromPage(), printer.toPage()};
    return true;
}

enum class JobOutcome { Printed, Cancelled, PageFailed };

// Hands the surface to the printout and has it draw its pages on `device`,
// the printer or a PDF document, with a progress window whose Cancel stops
// the job between pages.
JobOutcome DrawPages(QPagedPaintDevice& device, const QString& docName, QPainter& painter,
                     TPrintout& printout, TPageRange pages, QWidget* owner) {
    const double shrink = ShrinkToFit(device, printout.DrawingExtent);
    // Scaling the painter and dividing the page size by the same factor cancel out: at 0.5 a
    // device of 4800 by 6600 is presented as 9600 by 13200, so the printout draws at its usual
    // scale and still lands inside the printable area.
    painter.scale(shrink, shrink);
    TPainterDC dc(painter);
    const TSize pageSize{int(std::floor(device.width() / shrink)),
                         int(std::floor(device.height() / shrink))};
    printout.SetPrintParams(&dc, pageSize);

    QProgressDialog progress(owner);
    progress.setWindowTitle(ServiceCaption);
    progress.setLabelText(QStringLiteral("Printing \"%1\"...").arg(docName));
    progress.setRange(0, 0);
    progress.setWindowModality(Qt::ApplicationModal);
    progress.show();

    JobOutcome outcome = JobOutcome::Printed;
    printout.BeginPrinting();
    printout.BeginDocument(pages.First, pages.Last, 0);
    // HasPage is asked before newPage, so a printout that runs out of pages leaves no blank sheet
    // behind.
    for (int page = pages.First; page <= pages.Last && printout.HasPage(page); ++page) {
        // The loop occupies the user interface thread, so a click on Cancel needs this call to get
        // through.
        QCoreApplication::processEvents();
        if (progress.wasCanceled()) {
            outcome = JobOutcome::Cancelled;
            break;
        }
        // Beginning the painter already opened the first page, so only later ones need a page
        // break; for pages 3 to 5, newPage runs before 4 and 5.
        if (page > pages.First && !device.newPage()) {
            outcome = JobOutcome::PageFailed;
            break;
        }
        TRect rect{0, 0, pageSize.cx, pageSize.cy};
        printout.PrintPage(page, rect, 0);
    }
    // Reached after a cancel or a failed page too, so that each Begin call has its End call.
    printout.EndDocument();
    printout.EndPrinting();
    // The surface is local to this function, so the printout must not keep a pointer to it.
    printout.DC = nullptr;
    QCoreApplication::processEvents();
    // Catches a Cancel pressed while the last page was being drawn, after the loop's final check.
    if (outcome == JobOutcome::Printed && progress.wasCanceled()) outcome = JobOutcome::Cancelled;
    return outcome;
}

// Qt's own PDF output through a printer empties the file when the job
// begins and does not report a failed write. The document is made in memory
// instead, on the printer's page layout, and saved as every file is: a file
// that was there stays whole unless the new one was written completely.
bool PrintIntoPdfFile(QPrinter& printer, TPrintout& printout, TPageRange pages, QWidget* owner) {
    const QString name = printer.outputFileName();
    // Opened before drawing, so that a file that cannot be opened is reported without rendering
    // the whole document first.
    SafeFile file(QFile::encodeName(name).toStdString());
    if (file.Error()) {
        ReportFailure(owner, QStringLiteral("Printing is not possible: the file \"%1\" could not "
                                            "be opened: %2.")
                                 .arg(name, QString::fromLocal8Bit(file.Error().message())));
        return false;
    }
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(printer.resolution());
    writer.setPageLayout(printer.pageLayout());
    writer.setPdfVersion(printer.pdfVersion());
    writer.setTitle(printer.docName());
    writer.setCreator(printer.creator());
    QPainter painter;
    if (!painter.begin(&writer)) {
        ReportFailure(owner, QStringLiteral("The document could not be drawn."));
        return false;
    }
    const JobOutcome outcome =
        DrawPages(writer, printer.docName(), painter, printout, pages, owner);
    // Ending the painter completes the PDF in the buffer, so it has to come before the bytes are
    // read.
    const bool ended = painter.end();
    if (outcome == JobOutcome::Cancelled) {
        ReportFailure(owner, QStringLiteral("Printing was cancelled."));
        return false;
    }
    if (outcome == JobOutcome::PageFailed || !ended) {
        ReportFailure(owner, QStringLiteral("The document could not be drawn."));
        return false;
    }
    file.Append(std::string_view(pdf.constData(), static_cast<size_t>(pdf.size())));
    if (const std::error_code error = file.Commit()) {
        ReportFailure(owner, QStringLiteral("The document could not be saved in the file \"%1\": "
                                            "%2.")
                                 .arg(name, QString::fromLocal8Bit(error.message())));
        return false;
    }
    return true;
}

}  // namespace

bool LocaleUsesLetter(const QLocale& locale) {
    static const QLocale::Territory LetterTerritories[] = {
        QLocale::UnitedStates, QLocale::Canada,        QLocale::Mexico,
        QLocale::Belize,       QLocale::Chile,         QLocale::Colombia,
        QLocale::CostaRica,    QLocale::ElSalvador,    QLocale::Guatemala,
        QLocale::Nicaragua,    QLocale::Panama,        QLocale::Philippines,
        QLocale::PuertoRico,   QLocale::Venezuela,     QLocale::UnitedStatesVirginIslands,
        QLocale::Guam,         QLocale::AmericanSamoa, QLocale::NorthernMarianaIslands,
    };
    // The measurement system alone would miss places such as Mexico, which is metric but uses
    // Letter; the list alone would miss a system set to US units under another territory.
    return locale.measurementSystem() == QLocale::ImperialUSSystem ||
           std::find(std::begin(LetterTerritories), std::end(LetterTerritories),
                     locale.territory()) != std::end(LetterTerritories);
}

std::vector<TSystemPrinter> SystemPrinters() {
    std::vector<TSystemPrinter> printers;
    for (const QPrinterInfo& info : QPrinterInfo::availablePrinters())
        printers.push_back({info.printerName(), info.isDefault(), info.supportedPageSizes(),
                            info.defaultPageSize()});
    return printers;
}

// Stores the function rather than its result, so the printers are looked up when Setup opens.
TPrinter::TPrinter() : listPrinters_(SystemPrinters) {}

// Defined here, where QPrinter is a complete type, as the unique_ptr member needs in order to
// delete it.
TPrinter::~TPrinter() = default;

QPrinter& TPrinter::Device() {
    if (!device_) {
        device_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        device_->setPageSize(DefaultPaper());
    }
    return *device_;
}

void TPrinter::ListPrintersWith(const TPrinterList& list) { listPrinters_ = list; }

void TPrinter::Setup(QWidget* owner) {
    TPrinterSetupDialog dialog(Device(), listPrinters_(), owner);
    dialog.exec();
}

bool TPrinter::Print(QWidget* owner, TPrintout& printout, bool prompt) {
    QPrinter& printer = Device();
    TPageRange pages;
    int selFromPage = 0;
    int selToPage = 0;
    printout.GetDialogInfo(pages.First, pages.Last, selFromPage, selToPage);
    // A range of 0 to 0 means the printout offers none; 1 to 1 already counts as a range.
    const bool offersPages = pages.First > 0 && pages.Last >= pages.First;

    // Comes before the dialog, which builds its proposed PDF file name from the document name.
    printer.setDocName(QString::fromStdString(printout.Title));
    // The printer outlives a job, so a page range from the previous one would otherwise still be
    // set.
    printer.setPrintRange(QPrinter::AllPages);
    if (prompt && !AskForJob(printer, owner, offersPages ? &pages : nullptr)) return false;
    // A chosen range of 3 to 5 is kept. For all pages the end is left open, and HasPage stops the
    // loop.
    if (!offersPages || printer.printRange() != QPrinter::PageRange) pages = {1, LastPossiblePage};
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        return PrintIntoPdfFile(printer, printout, pages, owner);

    QPainter painter;
    if (!painter.begin(&printer)) {
        ReportFailure(owner, QStringLiteral("Printing is not possible: %1 could not be opened.")
                                 .arg(DeviceName(printer)));
        return false;
    }
    const JobOutcome outcome =
        DrawPages(printer, printer.docName(), painter, printout, pages, owner);
    // Aborting must come before the painter ends, since ending it would finish the job normally.
    if (outcome == JobOutcome::Cancelled) printer.abort();
    const bool ended = painter.end();
    if (outcome == JobOutcome::Cancelled) {
        // Qt cannot take back a PDF file it has begun: remove the file instead.
        if (!printer.outputFileName().isEmpty()) QFile::remove(printer.outputFileName());
        ReportFailure(owner, QStringLiteral("Printing was cancelled."));
        return false;
    }
    if (outcome == JobOutcome::PageFailed || !ended || printer.printerState() == QPrinter::Error) {
        ReportFailure(
            owner,
            QStringLiteral("The document could not be printed on %1.").arg(DeviceName(printer)));
        return false;
    }
    return true;
}
