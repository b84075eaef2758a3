#pragma once
// Reads a printed PDF back through poppler-utils: the words on each page with
// their boxes in drawing order (pdftotext -bbox -raw), the document's properties (pdfinfo) and a
// page as a picture (pdftoppm).

#include <QImage>
#include <QMap>
#include <QString>
#include <vector>

struct PdfWord {
    QString Text;
    double XMin, YMin, XMax, YMax;  // points from the page's top-left corner
};

struct PdfPage {
    double Width = 0;  // points
    double Height = 0;
    std::vector<PdfWord> Words;  // in the order they were drawn
};

std::vector<PdfPage> ReadPdfWords(const QString& path);
// "Title", "Pages", "Page size", ... as pdfinfo lists them.
QMap<QString, QString> ReadPdfInfo(const QString& path);
// The first page at `dpi`.
QImage RenderPdfPage(const QString& path, int dpi);
