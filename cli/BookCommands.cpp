// The book's commands on the whole book: new, import, employees, weeks and
// verify.

#include <cstdint>
#include <string>
#include <vector>

#include "book/BookVerify.h"
#include "book/EmployeeImport.h"
#include "book/EmployeeList.h"
#include "book/WeekContent.h"
#include "book/WeekRoster.h"
#include "cli/BookWords.h"
#include "cli/Commands.h"
#include "cli/ExitStatus.h"
#include "cli/Messages.h"
#include "cli/RosterInput.h"
#include "cli/StandardOutput.h"
#include "engine/ValueTable.h"
#include "payrun/BankColumns.h"
#include "payrun/JsonText.h"
#include "payrun/ValueViews.h"

namespace {
void PrintKeys(const char* what, const std::vector<std::string>& keys) {
    std::string lines;
    for (const std::string& key : keys) lines += std::string(what) + ' ' + key + '\n';
    WriteStandardOutput(lines);
}

int Import(Book& book, const Invocation& invocation) {
    ImportChoices choices;
    choices.KeyColumn = *invocation.Key;
    choices.Settings.ColumnMaps = invocation.ColumnMaps;
    choices.Settings.CarriedColumns = invocation.CarriedColumns;
    choices.DeactivateMissing = invocation.DeactivateMissing;
    const std::string& roster = *invocation.OtherFile;
    const EmployeeImport imported = ImportEmployees(book, roster, choices);
    for (const Finding& finding : imported.Findings)
        SayError(FindingText(RosterName(roster), finding));
    if (imported.Error.Kind == BookError::Problems) {
        SayError("nobody was imported from " + Quoted(roster) + ": the book is as it was");
        return ExitUsage;
    }
    if (imported.Error) return SayBookError(imported.Error, book.Path());
    PrintKeys("added", imported.Added);
    PrintKeys("changed", imported.Changed);
    PrintKeys("unchanged", imported.Unchanged);
    PrintKeys("left", imported.Deactivated);
    return ExitSuccess;
}

// The cells under the header's `names`; a listing shows an account only
// masked, as a message does.
std::vector<std::string> EmployeeCells(const StandingEmployee& employee,
                                       const std::vector<std::string>& names) {
    std::vector<std::string> cells{employee.Key};
    cells.insert(cells.end(), employee.Cells.begin(), employee.Cells.end());
    for (const double input : employee.Inputs) cells.push_back(NumberText(input));
    cells.emplace_back(employee.Active ? "1" : "0");
    for (std::size_t i = 0; i < cells.size() && i < names.size(); ++i)
        cells[i] = ShownBankCell(names[i], cells[i]);
    return cells;
}

std::vector<std::string> EmployeeHeader(const Book& book) {
    std::vector<std::string> names{book.KeyColumn()};
    names.insert(names.end(), book.CarriedColumns().begin(), book.CarriedColumns().end());
    for (const int slot : StandingInputSlots) names.emplace_back(ValueIndexName(slot));
    names.emplace_back("Active");
    return names;
}

// One object per employee: the cells as strings, the inputs as numbers.
void AppendJsonObject(std::string& json, const std::vector<std::string>& names,
                      const StandingEmployee& employee) {
    const std::vector<std::string> cells = EmployeeCells(employee, names);
    json += '{';
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i) json += ',';
        AppendJsonString(json, names[i]);
        json += ':';
        const bool number = i > employee.Cells.size();
        if (number)
            json += cells[i];
        else
            AppendJsonString(json, cells[i]);
    }
    json += '}';
}

std::string EmployeesJson(const Book& book, const std::vector<StandingEmployee>& employees) {
    const std::vector<std::string> names = EmployeeHeader(book);
    std::string json = "[";
    for (std::size_t i = 0; i < employees.size(); ++i) {
        json += i ? ",\n" : "\n";
        AppendJsonObject(json, names, employees[i]);
    }
    return json + "\n]\n";
}

std::string WeeksCsv(const std::vector<WeekInfo>& weeks) {
    std::string csv = "Week,PayDate,Status,Corrects,Seal\n";
    for (const WeekInfo& week : weeks)
        AppendCsvLine(csv, {std::to_string(week.Id), week.PayDate, week.Closed ? "closed" : "open",
                            week.Corrects ? std::to_string(*week.Corrects) : "", week.Seal});
    return csv;
}

// diff's statuses, as verify exits.
enum VerifyStatus { Agree = 0, Differ = 1, Trouble = 2 };

std::string DifferenceText(const BookVerified& verified) {
    std::string line = "week " + std::to_string(verified.Week) + " differs";
    if (!verified.Key.empty()) line += ": employee " + Quoted(verified.Key);
    if (!verified.Value.empty()) line += ", " + verified.Value;
    if (verified.Key.empty()) line += ": its seal";
    return line + '\n';
}
}  // namespace

int RunBookNew(const Invocation& invocation) {
    const std::string& path = *invocation.File;
    BookOpening made = CreateBook(path, *invocation.Company);
    if (made.Error) {
        SayError("cannot make the book " + Quoted(path) + ": " +
                 (made.Error.Kind == BookError::Exists ? "a file of that name is there already"
                                                       : made.Error.Error.message()));
        return ExitFailure;
    }
    return invocation.OtherFile ? Import(*made.Opened, invocation) : ExitSuccess;
}

int RunBookImport(const Invocation& invocation) {
    const std::unique_ptr<Book> book = OpenBookSaying(*invocation.File, BookAccess::Write);
    return book ? Import(*book, invocation) : ExitFailure;
}

int RunBookEmployees(const Invocation& invocation) {
    const std::unique_ptr<Book> book = OpenBookSaying(*invocation.File, BookAccess::Read);
    if (!book) return ExitFailure;
    std::vector<StandingEmployee> employees;
    if (const BookError error = ReadEmployees(*book, employees))
        return SayBookError(error, book->Path());
    if (invocation.Format == OutputFormat::Json) {
        WriteStandardOutput(EmployeesJson(*book, employees));
        return ExitSuccess;
    }
    std::string csv;
    const std::vector<std::string> names = EmployeeHeader(*book);
    AppendCsvLine(csv, names);
    for (const StandingEmployee& employee : employees)
        AppendCsvLine(csv, EmployeeCells(employee, names));
    WriteStandardOutput(csv);
    return ExitSuccess;
}

int RunBookWeeks(const Invocation& invocation) {
    const std::unique_ptr<Book> book = OpenBookSaying(*invocation.File, BookAccess::Read);
    if (!book) return ExitFailure;
    std::vector<WeekInfo> weeks;
    if (const BookError error = ReadWeeks(*book, weeks)) return SayBookError(error, book->Path());
    WriteStandardOutput(WeeksCsv(weeks));
    return ExitSuccess;
}

int RunBookVerify(const Invocation& invocation) {
    const std::unique_ptr<Book> book = OpenBookSaying(*invocation.File, BookAccess::Read);
    if (!book) return Trouble;
    const BookVerified verified = VerifyBook(*book);
    if (verified.Error) {
        SayBookError(verified.Error, book->Path());
        return Trouble;
    }
    if (verified.Agree) return Agree;
    WriteStandardOutput(DifferenceText(verified));
    return Differ;
}
