#include "paint/ReportPdf.h"

#include <QBuffer>
#include <QByteArray>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QString>

#include "paint/PainterSurface.h"

namespace {

constexpr int PdfResolution = 1200;

// The report is 8.00 in wide; margins of 0.25 in leave exactly that much of
// the Letter page's 8.50 in.
bool RenderReport(QBuffer& buffer, const TDate& date) {
    QPdfWriter writer(&buffer);
    writer.setTitle(QStringLiteral("Quorvel"));
    writer.setCreator(QStringLiteral("Quorvel 95"));
    writer.setResolution(PdfResolution);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                     QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch));
    QPainter painter;
    if (!painter.begin(&writer)) return false;
    {
        TPainterDC dc(painter);
        ReportPrint(dc, date);
    }
    return painter.end();
}

void SetError(std::string* error, const std::string& path, const QString& reason) {
    if (!error) return;
    *error = "The report could not be written to \"" + path + "\"";
    *error += reason.isEmpty() ? std::string(".") : ": " + reason.toStdString() + ".";
}

}  // namespace

bool WriteReportPdf(const std::string& path, const TDate& date, std::string* error) {
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    if (!RenderReport(buffer, date)) {
        SetError(error, path, QStringLiteral("the page could not be drawn"));
        return false;
    }
    buffer.close();

    // Written beside the target and renamed over it at the end, so a failed
    // write leaves a file that was there before untouched.
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly)) {
        SetError(error, path, file.errorString());
        return false;
    }
    if (file.write(pdf) != pdf.size() || !file.commit()) {
        SetError(error, path, file.errorString());
        return false;
    }
    return true;
}
