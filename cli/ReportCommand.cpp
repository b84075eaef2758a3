/*
 * Carries out the report command, as a PDF or as plain text on standard output. The pay file and
 * the comment are loaded first, because both ways of output are handed only the date and not the
 * values. The date is read once and passed down.
 */
#include <QGuiApplication>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstring>
#include <string>

#include "cli/Commands.h"
#include "cli/ExitStatus.h"
#include "cli/PayFileAccess.h"
#include "cli/StandardOutput.h"
#include "paint/ReportPdf.h"
#include "report/CommentBuffer.h"
#include "report/Report.h"
#include "surface/RecordingSurface.h"

namespace {
// Draws the report on a recording surface and keeps only its TextOut calls, in recorded order, so
// lines and other drawing leave no trace in the listing.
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

// Qt's own notes (a missing runtime folder, font fallbacks) are no concern of
// a script; only its serious complaints are passed on.
void PassOnSeriousQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "quorvel-cli: %s\n", message.toLocal8Bit().constData());
}

int WritePdf(const std::string& path, const TDate& date) {
    // Installed before the application is built, so that messages from its start are filtered too.
    qInstallMessageHandler(PassOnSeriousQtMessages);
    // The PDF writer needs a GUI application, but never a display.
    char program[] = "quorvel-cli";
    char platformOption[] = "-platform";
    char platform[] = "offscreen";
    char* argv[] = {program, platformOption, platform, nullptr};
    // Counts the three arguments without the closing nullptr. QGuiApplication holds on to argc and
    // argv, so both are declared before it and outlive it.
    int argc = 3;
    QGuiApplication application(argc, argv);
    const int error = WriteReportPdf(path, date);
    if (error == 0) return ExitSuccess;
    std::fprintf(stderr, "quorvel-cli: cannot write \"%s\": %s\n", path.c_str(),
                 std::strerror(error));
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
