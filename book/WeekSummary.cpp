#include "book/WeekSummary.h"

#include "book/SqlStatement.h"
#include "book/WeekPay.h"
#include "engine/ValueTable.h"
#include "payrun/PrintedCents.h"
#include "text/FixedText.h"

namespace {
// Only the two values read, as a closed week of many rows is summed at once.
BookError SummarizeClosed(const Book& book, WeekSummary& summary) {
    SqlStatement query(book.Db(), "SELECT " + PaidColumn(GrossPay) + ", " + PaidColumn(NetPay) +
                                      " FROM week_rows WHERE week = ?");
    query.BindInt(1, summary.Info.Id);
    int result = 0;
    while ((result = query.Step()) == SQLITE_ROW) {
        ++summary.Employees;
        if (!AddPrintedCents(summary.GrossCents, query.Real(0)) ||
            !AddPrintedCents(summary.NetCents, query.Real(1)))
            summary.Paid = false;
    }
    if (!summary.Paid) summary.GrossCents = summary.NetCents = 0;
    return result == SQLITE_DONE ? BookError{} : SqlError(book.Db(), result);
}

BookError SummarizeOpen(const Book& book, WeekSummary& summary) {
    WeekContent week;
    if (BookError error = ReadWeek(book, summary.Info.Id, week)) return error;
    summary.Employees = static_cast<long>(week.Rows.size());
    std::vector<TValueTable> values;
    summary.Paid = PayWeek(week, values);
    for (std::size_t i = 0; summary.Paid && i < values.size(); ++i)
        summary.Paid = AddPrintedCents(summary.GrossCents, values[i][GrossPay]) &&
                       AddPrintedCents(summary.NetCents, values[i][NetPay]);
    if (!summary.Paid) summary.GrossCents = summary.NetCents = 0;
    return {};
}
}  // namespace

BookError SummarizeWeeks(const Book& book, std::vector<WeekSummary>& summaries) {
    std::vector<WeekInfo> weeks;
    if (BookError error = ReadWeeks(book, weeks)) return error;
    summaries.clear();
    for (WeekInfo& info : weeks) {
        WeekSummary summary;
        summary.Info = std::move(info);
        BookError error =
            summary.Info.Closed ? SummarizeClosed(book, summary) : SummarizeOpen(book, summary);
        if (error) return error;
        summaries.push_back(std::move(summary));
    }
    return {};
}
