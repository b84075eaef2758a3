#include "cli/Commands.h"
#include "cli/StandardOutput.h"
#include "cli/pdf/PdfPages.h"

int RunDrawingCommand(const Invocation& invocation, char**) {
    if (invocation.Subcommand == Command::Report)
        return FinishStandardOutput(RunReport(invocation));
    PdfPages pages;
    return FinishStandardOutput(RunBatch(invocation, &pages));
}
