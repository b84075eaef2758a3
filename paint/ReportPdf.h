#pragma once
// The pay report as a one-page PDF file (Letter, portrait). Needs a
// QGuiApplication to exist.

#include <string>

#include "report/Report.h"

// Writes the report of V and TCommentTransferBuffer, dated `date`, to `path`.
// On failure returns false and, when `error` is given, a message for the user.
bool WriteReportPdf(const std::string& path, const TDate& date, std::string* error);
