#include "payrun/HeldRoster.h"

#include <utility>

HeldRoster::HeldRoster(std::vector<std::string> names, long headerLine)
    : names_(std::move(names)), headerLine_(headerLine) {}

void HeldRoster::AddRow(long line, std::vector<std::string> cells) {
    rows_.push_back({line, std::move(cells)});
}

RecordSource::Result HeldRecords::Next() {
    if (next_ > roster_.Rows().size()) return End;
    if (next_ == 0) {
        line_ = roster_.HeaderLine();
        Show(roster_.Names());
    } else {
        const HeldRoster::Row& row = roster_.Rows()[next_ - 1];
        line_ = row.Line;
        Show(row.Cells);
    }
    ++next_;
    return Record;
}

void HeldRecords::Show(const std::vector<std::string>& cells) {
    cells_.assign(cells.begin(), cells.end());
}
