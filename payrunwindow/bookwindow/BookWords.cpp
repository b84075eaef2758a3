#include "payrunwindow/bookwindow/BookWords.h"

#include <QCoreApplication>

#include "payrunwindow/runplans/WindowWords.h"

namespace {
QString Translated(const char* text) { return QCoreApplication::translate("BookWords", text); }

QString Text(const std::string& text) { return QString::fromStdString(text); }

// "HOST PID" split; false when it is not so.
bool HostAndProcess(const std::string& holder, QString& host, QString& process) {
    const std::size_t space = holder.rfind(' ');
    if (holder.empty() || space == std::string::npos) return false;
    host = Text(holder.substr(0, space));
    process = Text(holder.substr(space + 1));
    return true;
}

QString WhereOpen(const std::string& holder) {
    QString host;
    QString process;
    if (!HostAndProcess(holder, host, process))
        return Translated("another program has it open for writing");
    return Translated("it is open for writing on %1 by process %2").arg(host, process);
}

QString OpenReason(const BookError& error) {
    switch (error.Kind) {
        case BookError::CannotOpen:
            if (error.Error) return Text(error.Error.message());
            return error.What.empty() ? Translated("no book is open") : WhereOpen(error.What);
        case BookError::Exists:
            return Translated("a file of that name is there already");
        case BookError::NotABook:
            return Translated("it is not a payroll book");
        case BookError::NewerSchema:
            return Translated("a newer version of Quorvel 95 made it");
        case BookError::Corrupt:
            return Translated("the file is damaged");
        case BookError::ReadOnly:
            return WhereOpen(error.What);
        default:
            return {};
    }
}
}  // namespace

QString BookReason(const BookError& error) {
    if (QString reason = OpenReason(error); !reason.isEmpty()) return reason;
    switch (error.Kind) {
        case BookError::DiskFull:
            return Translated("the disk is full; the book is as it was");
        case BookError::Failed:
            return Translated("%1; the book is as it was").arg(Text(error.What));
        case BookError::UnknownWeek:
            return Translated("the book has no week %1").arg(Text(error.What));
        case BookError::SeveralWeeks:
            return Translated("several weeks are paid on that date");
        case BookError::WeekClosed:
            return Translated("the week is closed and never changes");
        case BookError::NoWeek:
            return Translated("the book has no week to take that from");
        case BookError::UnknownEmployee:
            return Translated("the book has no employee “%1”").arg(Text(error.What));
        case BookError::Refused:
            return Text(error.What);
        default:
            return Translated("the week has problems");
    }
}

QString BookFailure(const QString& what, const BookError& error) {
    return Translated("%1: %2.").arg(what, BookReason(error));
}

QString ReadOnlyMessage(const std::string& holder) {
    QString host;
    QString process;
    if (!HostAndProcess(holder, host, process))
        return Translated("Another program has the book open for writing; it is shown read-only.");
    return Translated("The book is open for writing on %1 by process %2; it is shown read-only.")
        .arg(host, process);
}

QString FindingText(const Finding& finding, const QString& key) {
    QString what = Text(WindowWords(finding.Kind, finding.What));
    if (finding.Warning) what = Translated("warning: %1").arg(what);
    return key.isEmpty() ? what : Translated("%1: %2").arg(key, what);
}

long ProblemCount(const std::vector<Finding>& findings) {
    long problems = 0;
    for (const Finding& finding : findings) problems += finding.Warning ? 0 : 1;
    return problems;
}
