#include "cli/BookWords.h"

#include "book/WeekContent.h"
#include "cli/ExitStatus.h"
#include "cli/Messages.h"

namespace {
// "HOST PID" as the lock file has it, in words.
std::string WhereOpen(const std::string& holder) {
    const std::size_t space = holder.rfind(' ');
    if (holder.empty() || space == std::string::npos)
        return "another process has it open for writing";
    return "it is open for writing on " + Quoted(holder.substr(0, space)) + " by process " +
           holder.substr(space + 1);
}

std::string Reason(const BookError& error) {
    switch (error.Kind) {
        case BookError::CannotOpen:
            if (error.Error) return error.Error.message();
            return error.What.empty() ? "it cannot be opened" : WhereOpen(error.What);
        case BookError::Exists:
            return "a file of that name is there already";
        case BookError::NotABook:
            return "it is no payroll book";
        case BookError::NewerSchema:
            return "a newer program made it (schema " + error.What + ")";
        case BookError::Corrupt:
            return "it is damaged" + (error.What.empty() ? "" : " (" + error.What + ")");
        case BookError::ReadOnly:
            return WhereOpen(error.What);
        case BookError::DiskFull:
            return "the disk is full; the book is as it was";
        case BookError::Failed:
            return error.What + "; the book is as it was";
        case BookError::UnknownWeek:
            return "it has no week " + Quoted(error.What);
        case BookError::SeveralWeeks:
            return "several weeks are paid on that date (" + error.What + "): give --week ID";
        case BookError::WeekClosed:
            return "the week is closed and never changes";
        case BookError::NoWeek:
            return "it has no week to take that from";
        case BookError::UnknownEmployee:
            return "it has no employee " + Quoted(error.What);
        case BookError::Refused:
            return error.What;
        case BookError::Problems:
        case BookError::None:
            break;
    }
    return "the week has problems";
}

// A fault of the file itself is a failure; one of what was asked a usage error.
int StatusOf(enum BookError::Kind kind) {
    switch (kind) {
        case BookError::UnknownWeek:
        case BookError::SeveralWeeks:
        case BookError::WeekClosed:
        case BookError::NoWeek:
        case BookError::UnknownEmployee:
        case BookError::Refused:
        case BookError::Problems:
            return ExitUsage;
        default:
            return ExitFailure;
    }
}
}  // namespace

int SayBookError(const BookError& error, const std::string& path) {
    SayError("book " + Quoted(path) + ": " + Reason(error));
    return StatusOf(error.Kind);
}

std::unique_ptr<Book> OpenBookSaying(const std::string& path, BookAccess access) {
    BookOpening opening = OpenBook(path, access);
    if (!opening.Opened) {
        SayBookError(opening.Error, path);
        return nullptr;
    }
    if (access == BookAccess::Write && !opening.Opened->Writable()) {
        SayError("cannot change the book " + Quoted(path) + ": " +
                 WhereOpen(opening.Opened->Holder()));
        return nullptr;
    }
    return std::move(opening.Opened);
}

bool FindNamedWeek(const Book& book, const Invocation& invocation, std::int64_t& id, int& status) {
    const BookError error = FindWeek(book, {invocation.WeekId, invocation.PayDate}, id);
    if (!error) return true;
    status = SayBookError(error, book.Path());
    return false;
}

std::string WeekRosterName(const std::string& path, std::int64_t id) {
    return Escaped(path) + "(week " + std::to_string(id) + ")";
}
