#include "payrun/HeldRoster.h"

#include <utility>

CellRoster::CellRoster(std::vector<std::string> names, long headerLine)
    : names_(std::move(names)), headerLine_(headerLine) {}

void CellRoster::AddRow(long line, std::vector<std::string> cells) {
    rows_.push_back({line, std::move(cells)});
}

void CellRoster::RowCells(std::size_t row, std::vector<std::string_view>& cells) const {
    const std::vector<std::string>& held = rows_[row].Cells;
    cells.assign(held.begin(), held.end());
}

RecordSource::Result HeldRecords::Next() {
    if (next_ > roster_.RowCount()) return End;
    if (next_ == 0) {
        line_ = roster_.HeaderLine();
        cells_.assign(roster_.Names().begin(), roster_.Names().end());
    } else {
        line_ = roster_.RowLine(next_ - 1);
        roster_.RowCells(next_ - 1, cells_);
    }
    ++next_;
    return Record;
}
