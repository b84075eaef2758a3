#include "payrunwindow/commands/StubPrinting.h"

#include <QCoreApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <vector>

#include "paint/PainterSurface.h"
#include "payrunwindow/commands/ProblemsLeft.h"

namespace {

QString Translated(const char* text) { return QCoreApplication::translate("PrintStubs", text); }

PrintedStubs Failed(const QString& why) { return {why, 0, {}}; }

StubChoice ChoiceOf(const QPrinter& printer) {
    switch (printer.printRange()) {
        case QPrinter::Selection:
            return {StubChoice::Selected};
        case QPrinter::PageRange:
            return {StubChoice::Pages, printer.fromPage(), printer.toPage()};
        case QPrinter::AllPages:
        case QPrinter::CurrentPage:
            break;
    }
    return {};
}

QString NoneChosen(StubChoice::Range range) {
    if (range == StubChoice::Selected)
        return Translated("The employees selected have no stub to print.");
    if (range == StubChoice::Pages) return Translated("The pages chosen hold no stub.");
    return Translated("The table shows no paid employee to print a stub of.");
}

QString PrintPages(QPrinter& printer, const PaidRoster& roster, const std::vector<RowIndex>& pages,
                   const TDate& date) {
    // The pages of batch --pdf: Letter, portrait, 0.25 in margins.
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                      QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch));
    // The stubs are chosen here, so the printer is not to pick pages again.
    printer.setPrintRange(QPrinter::AllPages);
    QPainter painter;
    if (!painter.begin(&printer)) return Translated("The printer could not be started.");
    TTransferBuffer comment{};
    for (std::size_t page = 0; page < pages.size(); ++page) {
        if (page > 0 && !printer.newPage()) return Translated("The printer took no new page.");
        StoreComment(comment, roster.Comment(pages[page]));
        TPainterDC dc(painter);
        ReportPrint(dc, date, roster.Values(pages[page]), comment);
    }
    if (!painter.end()) return Translated("The printer could not finish the stubs.");
    return {};
}

// The print dialog's choices in the table's words, where the dialog names
// its buttons so.
void NameTheRanges(QPrintDialog& dialog) {
    if (auto* all = dialog.findChild<QRadioButton*>(QStringLiteral("printAll")))
        all->setText(Translated("All shown"));
    if (auto* selection = dialog.findChild<QRadioButton*>(QStringLiteral("printSelection")))
        selection->setText(Translated("Selected employees"));
}

}  // namespace

PrintedStubs PrintStubs(QPrinter& printer, const PaidRoster& roster, const ShownEmployees& rows,
                        const TDate& date) {
    const StubChoice choice = ChoiceOf(printer);
    const std::vector<RowIndex> pages = StubPages(roster, rows, choice);
    if (pages.empty()) return Failed(NoneChosen(choice.Rows));
    if (const QString failure = PrintPages(printer, roster, pages, date); !failure.isEmpty())
        return Failed(failure);
    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat;
    return {{}, static_cast<long>(pages.size()), toFile ? printer.outputFileName() : QString()};
}

PrintedStubs AskAndPrintStubs(QWidget* parent, const PaidRoster& roster, const ShownEmployees& rows,
                              const TDate& date) {
    // As the exports are: the stubs of a run with a bad row are not handed
    // out, or that row's employee goes without.
    if (const auto problems = static_cast<qint64>(roster.ProblemCount()); problems > 0)
        return Failed(ProblemsLeftText(
            Translated("The stubs cannot be printed while the roster has problems"), problems));
    const std::size_t stubs = PaidOf(roster, rows.Shown).size();
    if (stubs == 0) return Failed(NoneChosen(StubChoice::AllShown));
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("printStubsDialog"));
    dialog.setWindowTitle(Translated("Print Stubs"));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, !rows.Selected.empty());
    dialog.setMinMax(1, static_cast<int>(stubs));
    NameTheRanges(dialog);
    if (dialog.exec() != QDialog::Accepted) return {};
    return PrintStubs(printer, roster, rows, date);
}
