#pragma once
// Checks of a printed pay report against what the report draws, dated
// today, for a value table and a comment.

#include <QImage>
#include <QPointF>
#include <QRectF>

#include "engine/ValueTable.h"
#include "report/CommentBuffer.h"
#include "tests/qt/PdfProbe.h"

// Points per hundredth of an inch of the report on a printable area given in
// points: the printer shrinks the report evenly when its 8.00 x 5.50 in do
// not fit.
double ReportScale(const QRectF& printable);

// Every text of the report of `values` and `comment` stands on the page, in
// drawing order, where the report puts it: `origin` is the printable area's
// corner in points, `scale` the points per hundredth of an inch after any
// shrinking.
void ExpectReportOnPage(const PdfPage& page, QPointF origin, double scale,
                        const TValueTable& values, const TTransferBuffer& comment);

// Both frames of the report are drawn whole, inside the printable area, on
// the page rendered at `dpi`.
void ExpectFramesWhole(const QImage& image, int dpi, QPointF origin, double scale,
                       const QRectF& printable);
