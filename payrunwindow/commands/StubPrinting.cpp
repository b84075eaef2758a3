#include "payrunwindow/commands/StubPrinting.h"

#include <QCoreApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>
#include <string>
#include <vector>

#include "paint/PainterSurface.h"
#include "payrunwindow/commands/ProblemsLeft.h"

namespace {

std::vector<RowIndex> PaidRows(const PaidRoster& roster) {
    std::vector<RowIndex> rows;
    for (RowIndex row = 0; row < roster.Rows(); ++row)
        if (roster.Paid(row)) rows.push_back(row);
    return rows;
}

QString Translated(const char* text) { return QCoreApplication::translate("PrintStubs", text); }

QString NoStubs() { return Translated("The roster has no paid employee to print a stub of."); }

}  // namespace

QString PrintStubs(QPrinter& printer, const PaidRoster& roster, const TDate& date) {
    const std::vector<RowIndex> rows = PaidRows(roster);
    if (rows.empty()) return NoStubs();
    const int last = static_cast<int>(rows.size());
    const int from = printer.fromPage() > 0 ? printer.fromPage() : 1;
    const int to = printer.toPage() > 0 ? std::min(printer.toPage(), last) : last;
    if (from > to) return Translated("The pages chosen hold no stub.");

    // The pages of batch --pdf: Letter, portrait, 0.25 in margins.
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                      QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch));
    // The range is printed here, so the printer is not to pick pages again.
    printer.setPrintRange(QPrinter::AllPages);
    QPainter painter;
    if (!painter.begin(&printer)) return Translated("The printer could not be started.");
    TTransferBuffer comment{};
    for (int page = from; page <= to; ++page) {
        if (page > from && !printer.newPage()) return Translated("The printer took no new page.");
        const RowIndex row = rows[static_cast<std::size_t>(page - 1)];
        StoreComment(comment, roster.Comment(row));
        TPainterDC dc(painter);
        ReportPrint(dc, date, roster.Values(row), comment);
    }
    if (!painter.end()) return Translated("The printer could not finish the stubs.");
    return {};
}

QString AskAndPrintStubs(QWidget* parent, const PaidRoster& roster, const TDate& date) {
    // As the exports are: the stubs of a run with a bad row are not handed
    // out, or that row's employee goes without.
    if (const auto problems = static_cast<qint64>(roster.ProblemCount()); problems > 0)
        return ProblemsLeftText(
            Translated("The stubs cannot be printed while the roster has problems"), problems);
    const std::size_t stubs = PaidRows(roster).size();
    if (stubs == 0) return NoStubs();
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(Translated("Print Stubs"));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange);
    dialog.setMinMax(1, static_cast<int>(stubs));
    if (dialog.exec() != QDialog::Accepted) return {};
    return PrintStubs(printer, roster, date);
}
