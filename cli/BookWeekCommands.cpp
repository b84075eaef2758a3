// The book's commands on one week: new, roster, pay, close and variance.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "book/Prenotes.h"
#include "book/WeekClose.h"
#include "book/WeekContent.h"
#include "book/WeekMaking.h"
#include "book/WeekRoster.h"
#include "book/WeekVariance.h"
#include "cli/BookOutput.h"
#include "cli/BookWords.h"
#include "cli/Commands.h"
#include "cli/ExitStatus.h"
#include "cli/HelpText.h"
#include "cli/Messages.h"
#include "cli/PlanOutputs.h"
#include "cli/RosterInput.h"
#include "cli/StandardOutput.h"
#include "payrun/BankColumns.h"

namespace {
// The week the command line names, read whole; the exit status when it
// cannot be, said.
int ReadNamedWeek(const Book& book, const Invocation& invocation, WeekContent& week) {
    std::int64_t id = 0;
    int status = ExitSuccess;
    if (!FindNamedWeek(book, invocation, id, status)) return status;
    if (const BookError error = ReadWeek(book, id, week)) return SayBookError(error, book.Path());
    return ExitSuccess;
}

void SayFindings(const std::string& name, const std::vector<Finding>& findings) {
    for (const Finding& finding : findings) SayError(FindingText(name, finding));
}

int SayCloseRefused(const Book& book, std::int64_t id, const std::vector<Finding>& findings) {
    SayFindings(WeekRosterName(book.Path(), id), findings);
    long problems = 0;
    for (const Finding& finding : findings) problems += finding.Warning || finding.Note ? 0 : 1;
    const std::string what = "cannot close week " + std::to_string(id) + ": ";
    if (problems > 0)
        SayError(what + std::to_string(problems) +
                 (problems == 1 ? " problem remains" : " problems remain"));
    else
        SayError(what + "its warnings stand; --accept-warnings closes it all the same");
    return ExitUsage;
}
}  // namespace

int RunBookWeekNew(const Invocation& invocation) {
    const std::unique_ptr<Book> book = OpenBookSaying(*invocation.File, BookAccess::Write);
    if (!book) return ExitFailure;
    NewWeek week;
    week.PayDate = *invocation.PayDate;
    week.CopyHours = invocation.CopyHours;
    week.TimeSheet = invocation.TimeSheet;
    week.Corrects = invocation.Corrects;
    const WeekMade made = MakeWeek(*book, week);
    if (invocation.TimeSheet) SayFindings(RosterName(*invocation.TimeSheet), made.Findings);
    if (made.Error.Kind == BookError::Problems) {
        SayError("no week was made from " + Quoted(*invocation.TimeSheet) +
                 ": the book is as it was");
        return ExitUsage;
    }
    if (made.Error) return SayBookError(made.Error, book->Path());
    for (const std::string& key : made.WithoutHours)
        SayError("week " + std::to_string(made.Id) + ": no hours for " + Quoted(key));
    WriteStandardOutput(std::to_string(made.Id) + '\n');
    return ExitSuccess;
}

int RunBookWeekRoster(const Invocation& invocation) {
    const std::unique_ptr<Book> book = OpenBookSaying(*invocation.File, BookAccess::Read);
    if (!book) return ExitFailure;
    WeekContent week;
    if (const int status = ReadNamedWeek(*book, invocation, week)) return status;
    // The roster holds the bank details whole, as batch reads them back.
    const bool bank = std::any_of(week.CarriedColumns.begin(), week.CarriedColumns.end(),
                                  [](const std::string& name) { return IsBankColumn(name); });
    return WriteBookOutput(invocation.Output, WeekRosterCsv(week), book->Path(), bank);
}

namespace {
// The prenotes written, kept in the book. The file is with the bank's
// files already, so a book that cannot keep them says so: the next
// prenotes test those accounts again.
int KeepPrenotes(Book& book, const RunOutcome& outcome, const std::string& bankFile) {
    if (const BookError error = RecordPrenotes(book, outcome.Prenoted)) {
        SayBookError(error, book.Path());
        SayError("the prenotes of " + Quoted(bankFile) +
                 " are written, but the book does not know them: the next prenotes test those "
                 "accounts again");
        return ExitFailure;
    }
    return ExitSuccess;
}
}  // namespace

// The week is paid as batch pays its roster, with batch's outputs; none
// of them may be the book. Prenotes leave out the accounts the book has
// prenoted, and the book keeps those they test, so it is opened to write.
int RunBookWeekPay(const Invocation& invocation, ReportPages* pages) {
    const bool prenotes = invocation.Ach && invocation.AchPrenote;
    const std::unique_ptr<Book> book =
        OpenBookSaying(*invocation.File, prenotes ? BookAccess::Write : BookAccess::Read);
    if (!book) return ExitFailure;
    WeekContent week;
    if (const int status = ReadNamedWeek(*book, invocation, week)) return status;
    const CellRoster roster = WeekRoster(week);
    RunPlan plan = WeekPlan(week, roster);
    plan.HeldFrom = book->Path();
    plan.Settings.Results = invocation.Results;
    if (invocation.GroupBy) plan.GroupColumn = invocation.GroupBy;
    BookPart part;
    if (const BookError error = ReadCompanySettings(*book, part.Kept))
        return SayBookError(error, book->Path());
    if (prenotes) {
        if (const BookError error = ReadPrenotes(*book, part.Prenoted))
            return SayBookError(error, book->Path());
        part.Committed = [&book, &invocation](const RunOutcome& outcome) {
            return KeepPrenotes(*book, outcome, *invocation.Ach);
        };
    }
    return RunWithOutputs(std::move(plan), invocation, book->Path(), pages, &part);
}

int RunBookWeekClose(const Invocation& invocation) {
    const std::unique_ptr<Book> book = OpenBookSaying(*invocation.File, BookAccess::Write);
    if (!book) return ExitFailure;
    std::int64_t id = 0;
    int status = ExitSuccess;
    if (!FindNamedWeek(*book, invocation, id, status)) return status;
    const WeekClosing closing = CloseWeek(*book, id, invocation.AcceptWarnings, ProgramVersion());
    if (closing.Error.Kind == BookError::Problems)
        return SayCloseRefused(*book, id, closing.Findings);
    if (closing.Error) return SayBookError(closing.Error, book->Path());
    WriteStandardOutput(closing.Seal + '\n');
    return ExitSuccess;
}

int RunBookWeekVariance(const Invocation& invocation) {
    const std::unique_ptr<Book> book = OpenBookSaying(*invocation.File, BookAccess::Read);
    if (!book) return ExitFailure;
    std::int64_t id = 0;
    int status = ExitSuccess;
    if (!FindNamedWeek(*book, invocation, id, status)) return status;
    const WeekVariance variance = VarianceOf(*book, id, invocation.Threshold);
    if (variance.Error) return SayBookError(variance.Error, book->Path());
    if (!variance.Previous)
        SayError("week " + std::to_string(id) + ": no closed week comes before it");
    return WriteBookOutput(invocation.Output, VarianceCsv(variance.Lines), book->Path());
}
