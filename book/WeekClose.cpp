#include "book/WeekClose.h"

#include "book/SqlStatement.h"
#include "book/WeekContent.h"
#include "book/WeekPay.h"
#include "book/WeekSeal.h"

namespace {
std::string PaidUpdate() {
    std::string sql = "UPDATE week_rows SET ";
    for (int slot = 0; slot < ValueCount; ++slot)
        sql += (slot ? ", " : "") + PaidColumn(slot) + " = ?" + std::to_string(slot + 1);
    sql += " WHERE week = ?29 AND employee = ?30";
    return sql;
}

BookError KeepPaid(Book& book, const WeekContent& week) {
    SqlStatement update(book.Db(), PaidUpdate());
    for (const WeekRow& row : week.Rows) {
        for (int slot = 0; slot < ValueCount; ++slot) update.BindReal(slot + 1, row.Paid[slot]);
        update.BindInt(29, week.Info.Id);
        update.BindInt(30, row.Employee);
        if (const int result = update.Run(); result != SQLITE_DONE)
            return SqlError(book.Db(), result);
    }
    return {};
}

BookError Seal(Book& book, const WeekContent& week, const std::string& seal,
               const std::string& version) {
    SqlStatement update(book.Db(),
                        "UPDATE weeks SET closed = 1, seal = ?, closed_by = ?,"
                        " closed_at = strftime('%Y-%m-%dT%H:%M:%SZ', 'now') WHERE id = ?");
    update.BindText(1, seal);
    update.BindText(2, version);
    update.BindInt(3, week.Info.Id);
    if (const int result = update.Run(); result != SQLITE_DONE) return SqlError(book.Db(), result);
    return book.Log("week " + std::to_string(week.Info.Id) + " closed", "open", seal);
}
}  // namespace

WeekClosing CloseWeek(Book& book, std::int64_t id, bool acceptWarnings,
                      const std::string& version) {
    WeekClosing closing;
    closing.Error = book.Change([&]() -> BookError {
        WeekContent week;
        if (BookError error = ReadWeek(book, id, week)) return error;
        if (week.Info.Closed) return BookError{BookError::WeekClosed, std::to_string(id), {}};
        const RunOutcome checked = CheckWeek(week, closing.Findings);
        if (checked.Problems > 0 || (checked.Warnings > 0 && !acceptWarnings) ||
            checked.Kind != RunOutcome::Done)
            return BookError{BookError::Problems, checked.What, {}};
        std::vector<TValueTable> values;
        if (!PayWeek(week, values)) return BookError{BookError::Problems, {}, {}};
        for (std::size_t i = 0; i < values.size(); ++i) week.Rows[i].Paid = values[i];
        week.Info.Closed = true;
        week.Info.ClosedBy = version;
        closing.Seal = WeekSeal(week, version);
        if (BookError error = KeepPaid(book, week)) return error;
        return Seal(book, week, closing.Seal, version);
    });
    return closing;
}
