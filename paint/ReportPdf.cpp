/*
 * Draws pay reports into a PDF held in memory and, in WriteReportPdf, hands the finished bytes to
 * a file. ReportPdf is the one-page case of ReportsPdf, where a QPainter draws through a
 * QPdfWriter into a buffer over the result. A failure to draw comes back as an empty array, which
 * WriteReportPdf turns into EIO.
 */
#include "paint/ReportPdf.h"

#include <QBuffer>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QString>
#include <cerrno>
#include <cstddef>
#include <string_view>
#include <system_error>

#include "fileio/SafeFile.h"
#include "fileio/SystemError.h"
#include "paint/PainterSurface.h"

namespace {

constexpr int PdfResolution = 1200;

}  // namespace

void SetUpReportPdf(QPdfWriter& writer) {
    writer.setTitle(QStringLiteral("Quorvel"));
    writer.setCreator(QStringLiteral("Quorvel 95"));
    writer.setResolution(PdfResolution);
    // The report is 8.00 in wide; margins of 0.25 in leave exactly that
    // much of the Letter page's 8.50 in.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                     QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch));
}

QByteArray ReportPdf(const TDate& date, const TValueTable& values, const TTransferBuffer& comment) {
    return ReportsPdf(date, {&values}, {&comment});
}

QByteArray ReportsPdf(const TDate& date, const std::vector<const TValueTable*>& values,
                      const std::vector<const TTransferBuffer*>& comments) {
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    SetUpReportPdf(writer);
    QPainter painter;
    if (!painter.begin(&writer)) return {};
    for (std::size_t page = 0; page < values.size(); ++page) {
        if (page > 0 && !writer.newPage()) return {};
        // A new surface for each page starts again from the default font, pen, brush and mapping,
        // and its destructor restores states still saved before the next page begins.
        TPainterDC dc(painter);
        ReportPrint(dc, date, *values[page], *comments[page]);
    }
    // Ending the painter makes the writer finish the document, so `pdf` is complete only after
    // this.
    if (!painter.end()) return {};
    return pdf;
}

std::error_code WriteReportPdf(SafeFile& file, const TDate& date, const TValueTable& values,
                               const TTransferBuffer& comment) {
    if (file.Error()) return file.Error();
    const QByteArray pdf = ReportPdf(date, values, comment);
    if (pdf.isEmpty()) return SystemError(EIO);
    // The length is passed along because a PDF's bytes can include zeros.
    file.Append(std::string_view(pdf.constData(), static_cast<size_t>(pdf.size())));
    return file.Commit();
}
