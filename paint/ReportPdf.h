#pragma once
// The pay report as a one-page PDF (Letter, portrait). Needs a
// QGuiApplication to exist.

#include <QByteArray>
#include <string>
#include <system_error>
#include <vector>

#include "report/Report.h"

class QPdfWriter;
class SafeFile;

// Sets up `writer` for the report's pages: Letter, portrait, margins of
// 0.25 in that leave the report's 8.00 in of width, at 1200 dots per inch,
// titled "Quorvel".
void SetUpReportPdf(QPdfWriter& writer);

// The report of `values` and `comment`, dated `date`, as the bytes of a PDF
// file; empty when the page could not be drawn.
QByteArray ReportPdf(const TDate& date, const TValueTable& values, const TTransferBuffer& comment);

// The reports of `values` with `comments` (as many), dated `date`, as the
// bytes of one PDF file, a page each; empty when they could not be drawn.
QByteArray ReportsPdf(const TDate& date, const std::vector<const TValueTable*>& values,
                      const std::vector<const TTransferBuffer*>& comments);

// Writes that report as the new content of `file` and commits it
// (fileio/SafeFile.h): a file that was there stays whole unless every byte
// was written, and a device or pipe is written in place. The caller opens
// the file first, so that a path that cannot be written costs no drawing,
// and keeps it to say what blocked it. Returns the failure that says why
// the report was not written, if any (EIO when the page could not be drawn).
std::error_code WriteReportPdf(SafeFile& file, const TDate& date, const TValueTable& values,
                               const TTransferBuffer& comment);
