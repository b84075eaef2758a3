#include "book/EmployeeEdits.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "book/BookSchema.h"
#include "book/CellList.h"
#include "book/LoggedCells.h"
#include "book/SqlStatement.h"
#include "book/WeekRoster.h"
#include "engine/ValueTable.h"
#include "payrun/MessageText.h"

namespace {
BookError Refused(std::string why) { return BookError{BookError::Refused, std::move(why), {}}; }

BookError Done(const Book& book, int result) {
    return result == SQLITE_DONE ? BookError{} : SqlError(book.Db(), result);
}

std::string WeekWhat(std::int64_t week, const std::string& key, const std::string& what) {
    return "week " + std::to_string(week) + " " + key + " " + what;
}

BookError EmployeeId(const Book& book, const std::string& key, std::int64_t& id) {
    SqlStatement query(book.Db(), "SELECT id FROM employees WHERE key = ?");
    query.BindText(1, key);
    const int result = query.Step();
    if (result == SQLITE_DONE) return BookError{BookError::UnknownEmployee, key, {}};
    if (result != SQLITE_ROW) return SqlError(book.Db(), result);
    id = query.Int(0);
    return {};
}

// Which open weeks a change of employee `id` reaches.
enum class Reach {
    Holding,         // every open week with a row of the employee
    HoldingRegular,  // those of them that are no off-cycle week, which keeps whom it was made for
    Lacking,         // the open weeks of every active employee without a row of the employee
};

BookError OpenWeeks(const Book& book, std::int64_t id, Reach reach,
                    std::vector<std::int64_t>& weeks) {
    std::string sql = "SELECT w.id FROM weeks w WHERE w.closed = 0";
    if (reach != Reach::Holding) sql += " AND w.corrects IS NULL";
    sql += reach == Reach::Lacking ? " AND NOT" : " AND";
    sql += " EXISTS (SELECT 1 FROM week_rows r WHERE r.week = w.id AND r.employee = ?)";
    SqlStatement query(book.Db(), sql + " ORDER BY w.id");
    query.BindInt(1, id);
    int result = 0;
    while ((result = query.Step()) == SQLITE_ROW) weeks.push_back(query.Int(0));
    return Done(book, result);
}

// A row of the standing data, hours empty, in each open week that lacks one.
BookError AddOpenWeekRows(Book& book, const std::string& key, std::int64_t id) {
    std::string sql = "INSERT INTO week_rows(week, employee, cells";
    for (const int slot : StandingInputSlots) sql += ", " + InputColumn(slot);
    sql += ") SELECT ?1, id, cells";
    for (const int slot : StandingInputSlots) sql += ", " + InputColumn(slot);
    sql += " FROM employees WHERE id = ?2";
    std::vector<std::int64_t> weeks;
    if (BookError error = OpenWeeks(book, id, Reach::Lacking, weeks)) return error;
    SqlStatement insert(book.Db(), sql);
    for (const std::int64_t week : weeks) {
        insert.BindInt(1, week);
        insert.BindInt(2, id);
        if (BookError error = Done(book, insert.Run())) return error;
        if (BookError error = book.Log(WeekWhat(week, key, "added"), "", key)) return error;
    }
    return {};
}

BookError RemoveOpenWeekRows(Book& book, const std::string& key, std::int64_t id) {
    std::vector<std::int64_t> weeks;
    if (BookError error = OpenWeeks(book, id, Reach::HoldingRegular, weeks)) return error;
    SqlStatement remove(book.Db(), "DELETE FROM week_rows WHERE week = ?1 AND employee = ?2");
    for (const std::int64_t week : weeks) {
        remove.BindInt(1, week);
        remove.BindInt(2, id);
        if (BookError error = Done(book, remove.Run())) return error;
        if (BookError error = book.Log(WeekWhat(week, key, "removed"), key, "")) return error;
    }
    return {};
}

// The employees' columns that repeat carried cells, which the import keeps too.
const char* MirrorColumn(const std::string& carried) {
    if (carried == "Name") return "name";
    if (carried == "Dept" || carried == "Department") return "dept";
    return nullptr;
}

BookError StoreNew(Book& book, const StandingEmployee& employee) {
    std::string sql = "INSERT INTO employees(key, cells, active";
    for (const int slot : StandingInputSlots) sql += ", " + InputColumn(slot);
    sql += ") VALUES (?1, ?2, ?3";
    for (int i = 0; i < StandingInputCount; ++i) sql += ", ?" + std::to_string(4 + i);
    SqlStatement insert(book.Db(), sql + ")");
    insert.BindText(1, employee.Key);
    insert.BindBlob(2, PackCells(employee.Cells));
    insert.BindInt(3, employee.Active ? 1 : 0);
    for (int i = 0; i < StandingInputCount; ++i) insert.BindReal(4 + i, employee.Inputs[i]);
    if (BookError error = Done(book, insert.Run())) return error;
    for (std::size_t i = 0; i < employee.Cells.size(); ++i) {
        const char* mirror = MirrorColumn(book.CarriedColumns()[i]);
        if (!mirror) continue;
        SqlStatement update(book.Db(),
                            std::string("UPDATE employees SET ") + mirror + " = ? WHERE key = ?");
        update.BindText(1, employee.Cells[i]);
        update.BindText(2, employee.Key);
        if (BookError error = Done(book, update.Run())) return error;
    }
    return {};
}

BookError CheckNew(const Book& book, const StandingEmployee& employee) {
    if (employee.Key.empty()) return Refused("the key is empty");
    if (employee.Cells.size() != book.CarriedColumns().size())
        return Refused(std::to_string(employee.Cells.size()) + " cells for " +
                       std::to_string(book.CarriedColumns().size()) + " carried columns");
    if (!std::all_of(employee.Inputs.begin(), employee.Inputs.end(),
                     [](double value) { return std::isfinite(value); }))
        return Refused("an input is not a number");
    std::int64_t id = 0;
    if (!EmployeeId(book, employee.Key, id))
        return Refused("an employee has the key " + Quoted(employee.Key) + " already");
    return {};
}

BookError SetRowInputs(Book& book, const std::string& key, std::int64_t id, int slot,
                       double value) {
    const std::string column = InputColumn(slot);
    SqlStatement read(book.Db(),
                      "SELECT " + column + " FROM week_rows WHERE week = ? AND employee = ?");
    SqlStatement update(book.Db(),
                        "UPDATE week_rows SET " + column + " = ? WHERE week = ? AND employee = ?");
    std::vector<std::int64_t> weeks;
    if (BookError error = OpenWeeks(book, id, Reach::Holding, weeks)) return error;
    for (const std::int64_t week : weeks) {
        read.BindInt(1, week);
        read.BindInt(2, id);
        if (read.Step() != SQLITE_ROW) return BookError{BookError::Corrupt, "row of " + key, {}};
        // An empty cell (NULL) of a standing input is told as none.
        const bool empty = read.IsNull(0);
        const double old = read.Real(0);
        read.Reset();
        if (!empty && old == value) continue;
        update.BindReal(1, value);
        update.BindInt(2, week);
        update.BindInt(3, id);
        if (BookError error = Done(book, update.Run())) return error;
        if (BookError error = book.Log(WeekWhat(week, key, ValueIndexName(slot)),
                                       empty ? "" : NumberText(old), NumberText(value)))
            return error;
    }
    return {};
}

BookError SetRowCells(Book& book, const std::string& key, std::int64_t id, std::size_t at,
                      const std::string& column, const std::string& value) {
    SqlStatement read(book.Db(), "SELECT cells FROM week_rows WHERE week = ? AND employee = ?");
    SqlStatement update(book.Db(),
                        "UPDATE week_rows SET cells = ? WHERE week = ? AND employee = ?");
    std::vector<std::int64_t> weeks;
    if (BookError error = OpenWeeks(book, id, Reach::Holding, weeks)) return error;
    for (const std::int64_t week : weeks) {
        read.BindInt(1, week);
        read.BindInt(2, id);
        std::vector<std::string> cells;
        if (read.Step() != SQLITE_ROW || !UnpackCells(read.TextView(0), cells))
            return BookError{BookError::Corrupt, "cells of " + key, {}};
        read.Reset();
        cells.resize(std::max(cells.size(), at + 1));
        if (cells[at] == value) continue;
        const std::string old = std::exchange(cells[at], value);
        update.BindBlob(1, PackCells(cells));
        update.BindInt(2, week);
        update.BindInt(3, id);
        if (BookError error = Done(book, update.Run())) return error;
        if (BookError error = book.Log(WeekWhat(week, key, column), LoggedCell(column, old),
                                       LoggedCell(column, value)))
            return error;
    }
    return {};
}

BookError ChangeCell(Book& book, const std::string& key, std::size_t at, const std::string& value,
                     bool applyToOpenWeek) {
    const std::string& column = book.CarriedColumns()[at];
    SqlStatement read(book.Db(), "SELECT id, cells FROM employees WHERE key = ?");
    read.BindText(1, key);
    const int found = read.Step();
    if (found == SQLITE_DONE) return BookError{BookError::UnknownEmployee, key, {}};
    if (found != SQLITE_ROW) return SqlError(book.Db(), found);
    const std::int64_t id = read.Int(0);
    std::vector<std::string> cells;
    if (!UnpackCells(read.TextView(1), cells))
        return BookError{BookError::Corrupt, "cells of " + key, {}};
    cells.resize(book.CarriedColumns().size());
    if (cells[at] != value) {
        const std::string old = std::exchange(cells[at], value);
        const char* mirror = MirrorColumn(column);
        SqlStatement update(book.Db(), std::string("UPDATE employees SET cells = ?1") +
                                           (mirror ? std::string(", ") + mirror + " = ?2" : "") +
                                           " WHERE id = ?3");
        update.BindBlob(1, PackCells(cells));
        update.BindText(2, value);
        update.BindInt(3, id);
        if (BookError error = Done(book, update.Run())) return error;
        if (BookError error = book.Log("employee " + key + " " + column, LoggedCell(column, old),
                                       LoggedCell(column, value)))
            return error;
    }
    return applyToOpenWeek ? SetRowCells(book, key, id, at, column, value) : BookError{};
}
}  // namespace

BookError AddEmployee(Book& book, const StandingEmployee& employee, bool applyToOpenWeek) {
    return book.Change([&]() -> BookError {
        if (BookError error = CheckNew(book, employee)) return error;
        if (BookError error = StoreNew(book, employee)) return error;
        if (BookError error = book.Log("employee " + employee.Key + " added", "",
                                       LoggedCells(book.CarriedColumns(), employee.Cells)))
            return error;
        if (!applyToOpenWeek || !employee.Active) return {};
        std::int64_t id = 0;
        if (BookError error = EmployeeId(book, employee.Key, id)) return error;
        return AddOpenWeekRows(book, employee.Key, id);
    });
}

BookError ChangeStandingInput(Book& book, const std::string& key, int slot, double value,
                              bool applyToOpenWeek) {
    if (!IsStandingInput(slot)) return Refused("no standing input");
    if (!std::isfinite(value)) return Refused("the input is not a number");
    return book.Change([&]() -> BookError {
        const std::string column = InputColumn(slot);
        SqlStatement read(book.Db(), "SELECT id, " + column + " FROM employees WHERE key = ?");
        read.BindText(1, key);
        const int found = read.Step();
        if (found == SQLITE_DONE) return BookError{BookError::UnknownEmployee, key, {}};
        if (found != SQLITE_ROW) return SqlError(book.Db(), found);
        const std::int64_t id = read.Int(0);
        const double old = read.Real(1);
        if (old != value) {
            SqlStatement update(book.Db(), "UPDATE employees SET " + column + " = ? WHERE id = ?");
            update.BindReal(1, value);
            update.BindInt(2, id);
            if (BookError error = Done(book, update.Run())) return error;
            if (BookError error = book.Log("employee " + key + " " + ValueIndexName(slot),
                                           NumberText(old), NumberText(value)))
                return error;
        }
        return applyToOpenWeek ? SetRowInputs(book, key, id, slot, value) : BookError{};
    });
}

BookError ChangeCarriedCell(Book& book, const std::string& key, const std::string& column,
                            const std::string& value, bool applyToOpenWeek) {
    const std::vector<std::string>& carried = book.CarriedColumns();
    const auto at = std::find(carried.begin(), carried.end(), column);
    if (at == carried.end()) return Refused("no carried column " + Quoted(column));
    return book.Change([&]() {
        return ChangeCell(book, key, static_cast<std::size_t>(at - carried.begin()), value,
                          applyToOpenWeek);
    });
}

BookError SetEmployeeActive(Book& book, const std::string& key, bool active, bool applyToOpenWeek) {
    return book.Change([&]() -> BookError {
        SqlStatement read(book.Db(), "SELECT id, active FROM employees WHERE key = ?");
        read.BindText(1, key);
        const int found = read.Step();
        if (found == SQLITE_DONE) return BookError{BookError::UnknownEmployee, key, {}};
        if (found != SQLITE_ROW) return SqlError(book.Db(), found);
        const std::int64_t id = read.Int(0);
        if ((read.Int(1) != 0) != active) {
            SqlStatement update(book.Db(), "UPDATE employees SET active = ? WHERE id = ?");
            update.BindInt(1, active ? 1 : 0);
            update.BindInt(2, id);
            if (BookError error = Done(book, update.Run())) return error;
            if (BookError error = active
                                      ? book.Log("employee " + key + " back", "inactive", "active")
                                      : book.Log("employee " + key + " left", "active", "inactive"))
                return error;
        }
        if (!applyToOpenWeek) return {};
        return active ? AddOpenWeekRows(book, key, id) : RemoveOpenWeekRows(book, key, id);
    });
}

BookError ApplyEmployeeChange(Book& book, const EmployeeChange& change) {
    switch (change.Kind) {
        case EmployeeChange::Cell:
            return ChangeCarriedCell(book, change.Key, change.Column, change.Text,
                                     change.ApplyToOpenWeek);
        case EmployeeChange::Input:
            return ChangeStandingInput(book, change.Key, change.Slot, change.Number,
                                       change.ApplyToOpenWeek);
        case EmployeeChange::Employment:
            return SetEmployeeActive(book, change.Key, change.Active, change.ApplyToOpenWeek);
    }
    return Refused("no such change");
}
