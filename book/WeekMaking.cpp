#include "book/WeekMaking.h"

#include <fcntl.h>

#include <map>
#include <utility>

#include "book/BookSchema.h"
#include "book/SqlStatement.h"
#include "book/WeekContent.h"
#include "book/WeekRoster.h"
#include "engine/ReadNumber.h"
#include "engine/ValueTable.h"
#include "fileio/FileDescriptor.h"
#include "payrun/CsvReader.h"
#include "payrun/MessageText.h"
#include "payrun/RosterRow.h"
#include "text/Blanks.h"

namespace {
using Hours = std::map<int, std::optional<double>>;  // by slot

int InputIndex(int slot) {
    for (int i = 0; i < WeekInputCount; ++i)
        if (WeekInputSlots[i] == slot) return i;
    return -1;
}

Finding Problem(long line, std::string what) {
    Finding finding;
    finding.Line = line;
    finding.What = std::move(what);
    return finding;
}

// The time sheet's hours by key: its key column, and each column named like
// a week's input that is not a standing one.
BookError ReadTimeSheet(const std::string& path, const std::string& keyColumn,
                        std::map<std::string, Hours>& sheet, WeekMade& made) {
    const FileDescriptor fd(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.IsOpen()) return BookError{BookError::CannotOpen, path, LastSystemError()};
    CsvReader csv(fd.Get(), {});
    if (csv.Next() != RecordSource::Record) return BookError{BookError::Refused, "no header", {}};
    int keyAt = -1;
    std::vector<std::pair<int, int>> inputs;  // column, slot
    for (std::size_t i = 0; i < csv.Cells().size(); ++i) {
        const std::string_view name = csv.Cells()[i];
        const int slot = ValueIndexFromName(name);
        if (name == keyColumn)
            keyAt = static_cast<int>(i);
        else if (InputIndex(slot) >= 0 && !IsStandingInput(slot))
            inputs.emplace_back(static_cast<int>(i), slot);
    }
    if (keyAt < 0) return BookError{BookError::Refused, "no column " + keyColumn, {}};
    RecordSource::Result next;
    while ((next = csv.Next()) == RecordSource::Record) {
        const std::vector<std::string_view>& cells = csv.Cells();
        if (IsBlankRow(cells)) continue;
        const std::string key(TrimmedCell(cells[keyAt]));
        Hours& hours = sheet[key];
        for (const auto& [column, slot] : inputs) {
            const std::string_view cell = TrimmedCell(cells[column]);
            double value = 0;
            if (cell.empty())
                hours[slot] = std::nullopt;
            else if (ReadNumber(cell, value))
                hours[slot] = value;
            else
                made.Findings.push_back(Problem(csv.Line(), std::string(ValueIndexName(slot)) +
                                                                ": " + ShownCell(cell) +
                                                                " is not a number"));
        }
    }
    if (next != RecordSource::End) made.Findings.push_back(Problem(csv.Line(), csv.Problem()));
    return {};
}

std::string InsertRowSql() {
    std::string sql = "INSERT INTO week_rows(week, employee, cells";
    for (const int slot : WeekInputSlots) sql += ", " + InputColumn(slot);
    sql += ") SELECT ?1, id, cells";
    for (const int slot : WeekInputSlots)
        sql += IsStandingInput(slot) ? ", " + InputColumn(slot) : ", NULL";
    sql += " FROM employees WHERE ";
    return sql;
}

BookError SetHours(Book& book, std::int64_t week, const std::string& key, const Hours& hours) {
    for (const auto& [slot, value] : hours)
        if (BookError error = EditWeekInput(book, week, key, slot, value)) return error;
    return {};
}

// The last week's hours, for the rows of `week` whose employees it paid.
BookError CopyLastHours(Book& book, std::int64_t week) {
    SqlStatement last(book.Db(),
                      "SELECT id FROM weeks WHERE id <> ?1 AND corrects IS NULL"
                      " ORDER BY pay_date DESC, id DESC LIMIT 1");
    last.BindInt(1, week);
    if (last.Step() != SQLITE_ROW) return {};
    std::string sql = "UPDATE week_rows AS r SET ";
    bool first = true;
    for (const int slot : WeekInputSlots) {
        if (IsStandingInput(slot)) continue;
        sql += (first ? "" : ", ") + InputColumn(slot) + " = p." + InputColumn(slot);
        first = false;
    }
    sql += " FROM week_rows AS p WHERE r.week = ?1 AND p.week = ?2 AND p.employee = r.employee";
    SqlStatement copy(book.Db(), sql);
    copy.BindInt(1, week);
    copy.BindInt(2, last.Int(0));
    const int result = copy.Run();
    return result == SQLITE_DONE ? BookError{} : SqlError(book.Db(), result);
}

BookError InsertWeek(Book& book, const NewWeek& week, std::int64_t& id) {
    SqlStatement insert(book.Db(),
                        "INSERT INTO weeks(pay_date, comment, group_column, corrects)"
                        " VALUES (?, ?, ?, ?)");
    insert.BindText(1, week.PayDate);
    insert.BindText(2, week.Comment);
    if (week.GroupColumn) insert.BindText(3, *week.GroupColumn);
    if (week.Corrects) insert.BindInt(4, *week.Corrects);
    if (const int result = insert.Run(); result != SQLITE_DONE) return SqlError(book.Db(), result);
    id = sqlite3_last_insert_rowid(book.Db());
    return book.Log("week " + std::to_string(id) + " made", "", week.PayDate);
}

BookError FillWeek(Book& book, const NewWeek& week, WeekMade& made) {
    std::map<std::string, Hours> sheet;
    if (week.TimeSheet)
        if (BookError error = ReadTimeSheet(*week.TimeSheet, book.KeyColumn(), sheet, made))
            return error;
    if (week.Corrects) {
        WeekInfo corrected;
        if (BookError error = ReadWeekInfo(book, *week.Corrects, corrected)) return error;
        if (!corrected.Closed) return BookError{BookError::Refused, "corrects an open week", {}};
    }
    if (BookError error = InsertWeek(book, week, made.Id)) return error;
    // The chosen employees of an off-cycle week have rows, hours or not.
    if (week.Corrects)
        for (const std::string& key : week.Employees) sheet.try_emplace(key);
    SqlStatement known(book.Db(), "SELECT active FROM employees WHERE key = ?");
    for (const auto& [key, hours] : sheet) {
        known.BindText(1, key);
        const bool found = known.Step() == SQLITE_ROW && known.Int(0) == 1;
        known.Reset();
        if (!found)
            made.Findings.push_back(Problem(
                0, book.KeyColumn() + ": " + Quoted(key) + " is no active employee of the book"));
    }
    if (!made.Findings.empty()) return BookError{BookError::Problems, {}, {}};
    SqlStatement rows(book.Db(), InsertRowSql() + (week.Corrects ? "key = ?2" : "active = 1"));
    rows.BindInt(1, made.Id);
    if (week.Corrects) {
        for (const auto& each : sheet) {
            rows.BindInt(1, made.Id);
            rows.BindText(2, each.first);
            if (const int result = rows.Run(); result != SQLITE_DONE)
                return SqlError(book.Db(), result);
        }
    } else if (const int result = rows.Run(); result != SQLITE_DONE) {
        return SqlError(book.Db(), result);
    }
    if (week.CopyHours)
        if (BookError error = CopyLastHours(book, made.Id)) return error;
    for (const auto& [key, hours] : sheet)
        if (BookError error = SetHours(book, made.Id, key, hours)) return error;
    if (week.TimeSheet && !week.Corrects) {
        SqlStatement active(book.Db(), "SELECT key FROM employees WHERE active = 1 ORDER BY id");
        while (active.Step() == SQLITE_ROW)
            if (!sheet.count(active.Text(0))) made.WithoutHours.push_back(active.Text(0));
    }
    return {};
}
}  // namespace

WeekMade MakeWeek(Book& book, const NewWeek& week) {
    WeekMade made;
    made.Error = book.Change([&]() { return FillWeek(book, week, made); });
    if (made.Error) made.Id = 0;
    return made;
}

BookError EditWeekInput(Book& book, std::int64_t id, const std::string& key, int slot,
                        std::optional<double> value) {
    if (InputIndex(slot) < 0) return BookError{BookError::Refused, "no input", {}};
    auto edit = [&]() -> BookError {
        WeekInfo info;
        if (BookError error = ReadWeekInfo(book, id, info)) return error;
        if (info.Closed) return BookError{BookError::WeekClosed, std::to_string(id), {}};
        SqlStatement update(book.Db(), "UPDATE week_rows SET " + InputColumn(slot) +
                                           " = ?1 WHERE week = ?2 AND employee ="
                                           " (SELECT id FROM employees WHERE key = ?3)");
        update.BindOptional(1, value);
        update.BindInt(2, id);
        update.BindText(3, key);
        if (const int result = update.Run(); result != SQLITE_DONE)
            return SqlError(book.Db(), result);
        if (sqlite3_changes(book.Db()) == 0) return BookError{BookError::UnknownEmployee, key, {}};
        return book.Log("week " + std::to_string(id) + " " + key + " " + ValueIndexName(slot), "",
                        value ? NumberText(*value) : "");
    };
    // Inside another change (a new week's hours) it is part of that one.
    if (!sqlite3_get_autocommit(book.Db())) return edit();
    return book.Change(edit);
}
