#include "cli/pdf/DrawingCommands.h"

#include <optional>

#include "cli/Commands.h"
#include "cli/StandardOutput.h"
#include "cli/pdf/OffscreenApplication.h"
#include "cli/pdf/ReportCommand.h"
#include "pdfpages/PdfPages.h"

int DrawWithQt(const Invocation& invocation, char**) {
    if (invocation.Subcommand == Command::Report)
        return FinishStandardOutput(RunReport(invocation));
    // Started on the first page only, so that a run refused before it draws
    // costs no Qt; it outlives the pages drawn with it.
    std::optional<OffscreenApplication> application;
    PdfPages pages([&application] {
        if (!application) application.emplace();
    });
    if (invocation.Subcommand == Command::BookWeekPay)
        return FinishStandardOutput(RunBookWeekPay(invocation, &pages));
    return FinishStandardOutput(RunBatch(invocation, &pages));
}
