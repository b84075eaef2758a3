#include "book/WeekContent.h"

#include <utility>

#include "book/CellList.h"
#include "book/SqlStatement.h"

namespace {
constexpr const char* KWeekColumns =
    "SELECT id, pay_date, comment, group_column, closed, corrects, seal, closed_by FROM weeks";

WeekInfo InfoOf(const SqlStatement& row) {
    WeekInfo info;
    info.Id = row.Int(0);
    info.PayDate = row.Text(1);
    info.Comment = row.Text(2);
    if (!row.IsNull(3)) info.GroupColumn = row.Text(3);
    info.Closed = row.Int(4) != 0;
    if (!row.IsNull(5)) info.Corrects = row.Int(5);
    info.Seal = row.Text(6);
    info.ClosedBy = row.Text(7);
    return info;
}

std::string RowsQuery() {
    std::string sql = "SELECT r.employee, e.key, r.cells, r.comment";
    for (const int slot : WeekInputSlots) sql += ", r." + InputColumn(slot);
    for (int slot = 0; slot < ValueCount; ++slot) sql += ", r." + PaidColumn(slot);
    sql +=
        " FROM week_rows r JOIN employees e ON e.id = r.employee WHERE r.week = ?"
        " ORDER BY r.employee";
    return sql;
}

bool ReadRow(const SqlStatement& query, WeekRow& row) {
    row.Employee = query.Int(0);
    row.Key = query.Text(1);
    if (!UnpackCells(query.TextView(2), row.Cells)) return false;
    row.Comment = query.Text(3);
    int column = 4;
    for (std::optional<double>& input : row.Inputs) input = query.OptionalReal(column++);
    for (double& value : row.Paid) value = query.Real(column++);
    return true;
}
}  // namespace

BookError ReadWeeks(const Book& book, std::vector<WeekInfo>& weeks) {
    weeks.clear();
    SqlStatement query(book.Db(), std::string(KWeekColumns) + " ORDER BY pay_date, id");
    int result;
    while ((result = query.Step()) == SQLITE_ROW) weeks.push_back(InfoOf(query));
    return result == SQLITE_DONE ? BookError{} : SqlError(book.Db(), result);
}

BookError ReadWeekInfo(const Book& book, std::int64_t id, WeekInfo& info) {
    SqlStatement query(book.Db(), std::string(KWeekColumns) + " WHERE id = ?");
    query.BindInt(1, id);
    const int result = query.Step();
    if (result == SQLITE_DONE) return BookError{BookError::UnknownWeek, std::to_string(id), {}};
    if (result != SQLITE_ROW) return SqlError(book.Db(), result);
    info = InfoOf(query);
    return {};
}

BookError ReadWeek(const Book& book, std::int64_t id, WeekContent& week) {
    if (BookError error = ReadWeekInfo(book, id, week.Info)) return error;
    week.KeyColumn = book.KeyColumn();
    week.CarriedColumns = book.CarriedColumns();
    week.Rows.clear();
    SqlStatement query(book.Db(), RowsQuery());
    query.BindInt(1, id);
    int result;
    while ((result = query.Step()) == SQLITE_ROW) {
        week.Rows.emplace_back();
        if (!ReadRow(query, week.Rows.back())) return BookError{BookError::Corrupt, {}, {}};
    }
    return result == SQLITE_DONE ? BookError{} : SqlError(book.Db(), result);
}

BookError FindWeek(const Book& book, const WeekName& name, std::int64_t& id) {
    if (name.Id) {
        WeekInfo info;
        if (BookError error = ReadWeekInfo(book, *name.Id, info)) return error;
        id = *name.Id;
        return {};
    }
    SqlStatement query(book.Db(), "SELECT id FROM weeks WHERE pay_date = ? ORDER BY id");
    query.BindText(1, name.PayDate.value_or(""));
    std::vector<std::int64_t> ids;
    int result;
    while ((result = query.Step()) == SQLITE_ROW) ids.push_back(query.Int(0));
    if (result != SQLITE_DONE) return SqlError(book.Db(), result);
    if (ids.empty()) return BookError{BookError::UnknownWeek, name.PayDate.value_or(""), {}};
    if (ids.size() > 1) {
        std::string list;
        for (const std::int64_t each : ids)
            list += (list.empty() ? "" : ", ") + std::to_string(each);
        return BookError{BookError::SeveralWeeks, std::move(list), {}};
    }
    id = ids.front();
    return {};
}

BookError PreviousClosedWeek(const Book& book, std::int64_t id,
                             std::optional<std::int64_t>& previous) {
    previous.reset();
    SqlStatement query(book.Db(),
                       "SELECT w.id FROM weeks w, weeks this WHERE this.id = ?1 AND w.closed = 1"
                       " AND w.corrects IS NULL AND w.id <> this.id AND (w.pay_date < this.pay_date"
                       " OR (w.pay_date = this.pay_date AND w.id < this.id))"
                       " ORDER BY w.pay_date DESC, w.id DESC LIMIT 1");
    query.BindInt(1, id);
    const int result = query.Step();
    if (result == SQLITE_ROW) previous = query.Int(0);
    return result == SQLITE_ROW || result == SQLITE_DONE ? BookError{}
                                                         : SqlError(book.Db(), result);
}
