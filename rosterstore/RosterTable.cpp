#include "rosterstore/RosterTable.h"

#include "engine/ReadNumber.h"
#include "engine/TextRules.h"
#include "payrun/BankColumns.h"
#include "text/Blanks.h"

namespace {
constexpr int LateInputs[] = {OtherPay, DoubleTimeHours, HolidayHoursWorked};
}  // namespace

bool ReadsAsNumber(std::string_view cell, double& number) {
    return ReadNumber(TrimmedCell(cell), number);
}

RosterTable::RosterTable(const PaidRoster& roster) : roster_(roster) {
    for (std::size_t i = 0; i < roster.CarriedColumns().size(); ++i)
        columns_.push_back({ShownColumn::Carried, static_cast<int>(i)});
    for (int slot = FirstInput; slot <= LastInput; ++slot)
        columns_.push_back({ShownColumn::Value, slot});
    for (const int slot : LateInputs) columns_.push_back({ShownColumn::Value, slot});
    for (const int slot : ShownResults) columns_.push_back({ShownColumn::Value, slot});
}

std::string_view RosterTable::Header(std::size_t column) const {
    const ShownColumn& shown = columns_[column];
    if (shown.Kind == ShownColumn::Value) return ValueIndexName(shown.Index);
    return roster_.Names()[roster_.CarriedColumns()[static_cast<std::size_t>(shown.Index)]];
}

int RosterTable::ShownColumnOf(int rosterColumn) const {
    if (rosterColumn < 0) return -1;
    const RosterColumn& kind = roster_.Columns()[static_cast<std::size_t>(rosterColumn)];
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        const ShownColumn& shown = columns_[i];
        const bool same = shown.Kind == ShownColumn::Value
                              ? kind.Kind == RosterColumn::Input && kind.Slot == shown.Index
                              : roster_.CarriedColumns()[static_cast<std::size_t>(shown.Index)] ==
                                    static_cast<std::size_t>(rosterColumn);
        if (same) return static_cast<int>(i);
    }
    return -1;
}

std::string_view RosterTable::WrittenText(RowIndex row, std::size_t column) const {
    const ShownColumn& shown = columns_[column];
    if (shown.Kind == ShownColumn::Carried)
        return roster_.CarriedCell(row, static_cast<std::size_t>(shown.Index));
    const int rosterColumn = roster_.InputColumn(shown.Index);
    if (roster_.Paid(row) || rosterColumn < 0) return {};
    return roster_.UnpaidCell(row, static_cast<std::size_t>(rosterColumn));
}

std::string RosterTable::Text(RowIndex row, std::size_t column) const {
    const ShownColumn& shown = columns_[column];
    if (shown.Kind == ShownColumn::Value && roster_.Paid(row))
        return ReportValueText(shown.Index,
                               roster_.Values(row)[static_cast<std::size_t>(shown.Index)]);
    const std::string_view written = WrittenText(row, column);
    // The window shows an account, and copies it, only masked.
    if (shown.Kind == ShownColumn::Carried) return ShownBankCell(Header(column), written);
    return std::string(written);
}

bool RosterTable::CellNumber(RowIndex row, std::size_t column, double& number) const {
    const ShownColumn& shown = columns_[column];
    if (shown.Kind == ShownColumn::Value && roster_.Paid(row)) {
        number = roster_.Values(row)[static_cast<std::size_t>(shown.Index)];
        return true;
    }
    // A masked account is text: read as a number it would stand apart from
    // the accounts written with hyphens, and sort by what it hides.
    if (shown.Kind == ShownColumn::Carried && Header(column) == AccountNumberColumn) return false;
    return ReadsAsNumber(WrittenText(row, column), number);
}
