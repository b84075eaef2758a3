#include <string>

#include "cli/Commands.h"
#include "cli/ExitStatus.h"
#include "cli/Messages.h"
#include "cli/PayFileAccess.h"
#include "cli/StandardOutput.h"
#include "cli/pdf/OffscreenApplication.h"
#include "paint/ReportPdf.h"
#include "report/CommentBuffer.h"
#include "report/Report.h"
#include "surface/RecordingSurface.h"

namespace {
void ListReportTexts(const TDate& date) {
    TRecordingDC dc;
    ReportPrint(dc, date);
    std::string listing;
    for (const TSurfaceCall& call : dc.Calls()) {
        if (call.Kind != TSurfaceCall::TextOut) continue;
        listing += call.Text;
        listing += '\n';
    }
    WriteStandardOutput(listing);
}

int WritePdf(const std::string& path, const TDate& date) {
    const auto application = StartOffscreenApplication();
    const int error = WriteReportPdf(path, date);
    if (error == 0) return ExitSuccess;
    SayError(CannotWrite(path, error));
    return ExitFailure;
}
}  // namespace

int RunReport(const Invocation& invocation) {
    if (!OpenPayFile(*invocation.File)) return ExitFailure;
    StoreComment(TCommentTransferBuffer, invocation.Comment);
    const TDate today = CurrentLocalDate();
    if (invocation.Pdf) return WritePdf(*invocation.Pdf, today);
    ListReportTexts(today);
    return ExitSuccess;
}
