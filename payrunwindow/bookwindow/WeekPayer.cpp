#include "payrunwindow/bookwindow/WeekPayer.h"

#include "book/WeekRoster.h"

WeekPayer::WeekPayer(const WeekContent& week) : settings_(WeekSettings(week)) {
    const std::vector<std::string> names = WeekRosterHeader(week.KeyColumn, week.CarriedColumns);
    const std::vector<std::string_view> header(names.begin(), names.end());
    if (ReadRosterHeader(header, settings_, columns_)) return;
    auto row = std::make_unique<RosterRow>(columns_, settings_, true);
    if (row->ReadCommentTemplate(header)) return;
    row_ = std::move(row);
}

bool WeekPayer::Pay(const WeekRow& row, TValueTable& values, std::string* comment) {
    if (!row_) return false;
    cells_ = WeekRowCells(row);
    views_.assign(cells_.begin(), cells_.end());
    if (row_->Pay(views_)) return false;
    values = row_->Values();
    if (comment) *comment = row_->Comment().Edit;
    return true;
}

PaidRows PayRows(const WeekContent& week) {
    PaidRows paid;
    paid.Values.resize(week.Rows.size());
    paid.Paid.resize(week.Rows.size());
    WeekPayer payer(week);
    for (std::size_t i = 0; i < week.Rows.size(); ++i)
        paid.Paid[i] = payer.Pay(week.Rows[i], paid.Values[i]) ? 1 : 0;
    return paid;
}
