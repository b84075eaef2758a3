// The payroll book's speed at a firm's size: a book of 10,000 employees
// (a generated roster, its name, department and location carried) whose
// 52nd week is made and closed after 51 closed ones, then opened again to
// that week's table, verified and written as a roster; a cell typed into the
// window's table of that week, to its row's values and the totals updated;
// each time printed beside its goal, and the file's bytes for each week
// row. Figures only.
//
//   book-speed [EMPLOYEES]     EMPLOYEES: default 10000

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench/GeneratedRoster.h"
#include "book/Book.h"
#include "book/BookVerify.h"
#include "book/EmployeeImport.h"
#include "book/WeekClose.h"
#include "book/WeekContent.h"
#include "book/WeekMaking.h"
#include "book/WeekRoster.h"
#include "payrunwindow/bookwindow/WeekTableModel.h"
#include "tests/fixtures/ScratchDirectory.h"

namespace {
constexpr int Weeks = 52;
using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void PrintTime(const char* what, double seconds, double goal) {
    std::printf("%-44s %8.3f s   goal <= %.1f s\n", what, seconds, goal);
}

// Fridays a week apart from 2024-01-05, as YYYY-MM-DD.
std::string PayDate(int week) {
    constexpr std::time_t FirstFriday = 1704412800;
    const std::time_t day = FirstFriday + static_cast<std::time_t>(week) * 7 * 86400;
    std::tm date{};
    gmtime_r(&day, &date);
    char text[11];
    std::strftime(text, sizeof text, "%Y-%m-%d", &date);
    return text;
}

bool Failed(const BookError& error, const char* doing) {
    if (error) std::fprintf(stderr, "book-speed: %s: %s\n", doing, error.What.c_str());
    return static_cast<bool>(error);
}

// Week `week`: the roster's hours for the first, last week's after it.
bool MakeDatedWeek(Book& book, int week, const std::string& roster, std::int64_t& id) {
    NewWeek made;
    made.PayDate = PayDate(week);
    if (week == 0)
        made.TimeSheet = roster;
    else
        made.CopyHours = true;
    const WeekMade result = MakeWeek(book, made);
    id = result.Id;
    return !Failed(result.Error, "new week");
}

bool CloseAccepted(Book& book, std::int64_t id) {
    return !Failed(CloseWeek(book, id, true, "book-speed").Error, "close");
}

// The book with `Weeks` - 1 closed weeks of the roster's employees.
std::unique_ptr<Book> MakeBook(const std::string& path, const std::string& roster) {
    BookOpening opening = CreateBook(path, "Generated Works");
    if (Failed(opening.Error, "create")) return nullptr;
    ImportChoices choices;
    choices.KeyColumn = "Id";
    choices.Settings.CarriedColumns = {"Name", "Department", "Location"};
    if (Failed(ImportEmployees(*opening.Opened, roster, choices).Error, "import")) return nullptr;
    for (int week = 0; week + 1 < Weeks; ++week) {
        std::int64_t id = 0;
        if (!MakeDatedWeek(*opening.Opened, week, roster, id) ||
            !CloseAccepted(*opening.Opened, id))
            return nullptr;
    }
    return std::move(opening.Opened);
}

// The last week made and closed, timed.
bool TimeLastWeek(Book& book, const std::string& roster) {
    Clock::time_point start = Clock::now();
    std::int64_t id = 0;
    if (!MakeDatedWeek(book, Weeks - 1, roster, id)) return false;
    PrintTime("new week", SecondsSince(start), 0.3);
    start = Clock::now();
    if (!CloseAccepted(book, id)) return false;
    PrintTime("close with sealing", SecondsSince(start), 1);
    return true;
}

// Opened as a clerk opens it: the latest week's rows read, each paid, and
// the window's table model holding them with their totals.
std::unique_ptr<Book> TimeOpen(const std::string& path, WeekContent& week) {
    const Clock::time_point start = Clock::now();
    BookOpening opening = OpenBook(path, BookAccess::Write);
    if (Failed(opening.Error, "open")) return nullptr;
    std::vector<WeekInfo> weeks;
    if (Failed(ReadWeeks(*opening.Opened, weeks), "weeks")) return nullptr;
    if (weeks.empty() || Failed(ReadWeek(*opening.Opened, weeks.back().Id, week), "week"))
        return nullptr;
    WeekTableModel model;
    model.SetWeek(std::make_shared<const WeekContent>(week), PayRows(week), false);
    PrintTime("open to the latest week's table", SecondsSince(start), 0.3);
    return std::move(opening.Opened);
}

bool TimeVerify(const Book& book) {
    const Clock::time_point start = Clock::now();
    const BookVerified verified = VerifyBook(book);
    if (Failed(verified.Error, "verify")) return false;
    const double seconds = SecondsSince(start);
    if (!verified.Agree || verified.Weeks.size() != Weeks) {
        std::fprintf(stderr, "book-speed: verify: week %lld differs\n",
                     static_cast<long long>(verified.Week));
        return false;
    }
    PrintTime("verify of the closed weeks", seconds, 3);
    return true;
}

void TimeRoster(const WeekContent& week, const std::string& path) {
    const Clock::time_point start = Clock::now();
    std::ofstream(path, std::ios::binary | std::ios::trunc) << WeekRosterCsv(week);
    PrintTime("the week written as a roster", SecondsSince(start), 0.1);
}
// The slowest of a hundred cells typed into the week's table, each from
// setData to its row paid again and the totals moved.
void TimeTypedCell(const WeekContent& week) {
    constexpr int Typed = 100;
    WeekTableModel model;
    model.SetWeek(std::make_shared<const WeekContent>(week), PayRows(week), true);
    if (model.EmployeeCount() == 0) return;
    double slowest = 0;
    for (int i = 0; i < Typed; ++i) {
        const int row = (i * 97) % model.EmployeeCount();
        const QModelIndex cell = model.index(row, model.InputColumn(0));
        const QString hours = QString::number(30 + i % 11);
        const Clock::time_point start = Clock::now();
        model.setData(cell, hours);
        slowest = std::max(slowest, SecondsSince(start));
    }
    std::printf("%-44s %8.3f ms  goal <= 16 ms\n", "a typed cell to its row and the totals",
                slowest * 1000);
}
}  // namespace

int main(int argc, char** argv) {
    const long employees = argc > 1 ? std::atol(argv[1]) : 10000;
    const ScratchDirectory directory;
    const std::string roster = directory / "roster.csv";
    const std::string path = directory / "book.qbook";
    WriteGeneratedRoster(roster, employees);
    std::printf("a book of %ld employees and %d closed weeks\n", employees, Weeks);
    {
        const std::unique_ptr<Book> book = MakeBook(path, roster);
        if (!book || !TimeLastWeek(*book, roster)) return 1;
    }
    WeekContent week;
    const std::unique_ptr<Book> book = TimeOpen(path, week);
    if (!book || !TimeVerify(*book)) return 1;
    TimeRoster(week, directory / "week.csv");
    TimeTypedCell(week);
    const double rows = static_cast<double>(employees) * Weeks;
    std::printf("%-44s %8.1f     goal <= 400\n", "bytes a week row",
                static_cast<double>(std::filesystem::file_size(path)) / rows);
    return 0;
}
