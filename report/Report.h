#pragma once
// The one-page pay report: a framed heading with the title and the date, the
// 25 printed values on 23 numbered lines in two columns, and the comment in a
// second frame. Laid out in hundredths of an inch from the top-left corner of
// the printable area.

#include <string>

#include "engine/ValueTable.h"
#include "report/CommentBuffer.h"
#include "surface/DrawingSurface.h"

struct TDate {
    int Day;    // 1-31
    int Month;  // 1-12
    int Year;
};

// Today by the local clock, read afresh on every call.
TDate CurrentLocalDate();

// "05 SEPT 1995 ": two-digit day, month abbreviation, year, a final blank.
std::string ReportDateText(const TDate& date);

// Draws the whole report of `values` and `comment`, dated `date`. A printed
// band gets the whole page too: the surface's clip keeps what belongs to it.
void ReportPrint(TDC& dc, const TDate& date, const TValueTable& values,
                 const TTransferBuffer& comment);
