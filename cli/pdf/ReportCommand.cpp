/*
 * Prints one pay file's report, either as a PDF or as a plain listing of its texts. The file is
 * opened and its values checked first, so a problem there ends the run with a message and
 * ExitFailure before anything is drawn. Both outputs are then made from the same date, values and
 * comment.
 */
#include "cli/pdf/ReportCommand.h"

#include <QByteArray>
#include <cerrno>
#include <cstddef>
#include <string>
#include <string_view>
#include <system_error>

#include "cli/ExitStatus.h"
#include "cli/Messages.h"
#include "cli/PayFileAccess.h"
#include "cli/StandardOutput.h"
#include "cli/pdf/OffscreenApplication.h"
#include "fileio/SafeFile.h"
#include "fileio/SystemError.h"
#include "paint/ReportPdf.h"
#include "payrun/MessageText.h"
#include "payrun/SaveFailure.h"
#include "report/CommentBuffer.h"
#include "report/Report.h"
#include "surface/RecordingSurface.h"

namespace {
// Runs the ordinary report drawing against a surface that records its calls, then keeps the text
// ones, one per line, so the listing follows the report's own drawing code.
void ListReportTexts(const TDate& date, const TValueTable& values, const TTransferBuffer& comment) {
    TRecordingDC dc;
    ReportPrint(dc, date, values, comment);
    std::string listing;
    for (const TSurfaceCall& call : dc.Calls()) {
        if (call.Kind != TSurfaceCall::TextOut) continue;
        listing += call.Text;
        listing += '\n';
    }
    WriteStandardOutput(listing);
}

// With the file at hand, to say what blocked it.
int WritePdf(const std::string& path, const TDate& date, const TValueTable& values,
             const TTransferBuffer& comment) {
    const OffscreenApplication application;
    // For "-" the whole PDF is built in memory first, so a failed drawing puts no partial document
    // on standard output.
    if (path == "-") {
        const QByteArray pdf = ReportPdf(date, values, comment);
        // The bytes come without an error code, so an empty result marks the failure and EIO
        // stands for it.
        if (pdf.isEmpty()) {
            SayError(CannotWrite(path, SystemError(EIO)));
            return ExitFailure;
        }
        WriteStandardOutput(
            std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
        return ExitSuccess;
    }
    SafeFile file(path);
    const std::error_code error = WriteReportPdf(file, date, values, comment);
    if (!error) return ExitSuccess;
    SayError(CannotSave(path, error, file.Blocker()));
    return ExitFailure;
}
}  // namespace

int RunReport(const Invocation& invocation) {
    TValueTable values{};
    if (const Problem problem = OpenPayFile(*invocation.File, values)) {
        SayError(*problem);
        return ExitFailure;
    }
    if (const Problem problem = NotFiniteProblem(
            values, Escaped(*invocation.File) + ": the report cannot be printed")) {
        SayError(*problem);
        return ExitFailure;
    }
    TTransferBuffer comment{};
    StoreComment(comment, invocation.Comment);
    const TDate date = invocation.Date ? *invocation.Date : CurrentLocalDate();
    if (invocation.Pdf) return WritePdf(*invocation.Pdf, date, values, comment);
    ListReportTexts(date, values, comment);
    return ExitSuccess;
}
