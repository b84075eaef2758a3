#include "payrun/Register.h"

#include <limits>

#include "payfile/LfNumber.h"
#include "payrun/BankColumns.h"
#include "payrun/MessageText.h"
#include "payrun/PrintedCents.h"
#include "payrun/RosterRow.h"
#include "payrun/RowAmounts.h"
#include "payrun/ValueViews.h"
#include "text/FixedText.h"

namespace {
// What WriteRegister gathers before each write: a hundred lines or so.
constexpr std::size_t WrittenPiece = std::size_t{1} << 16;

// Adds the amounts of the summed slot at `index`; false when a sum overflows.
bool Add(RegisterTotals& totals, std::size_t index, std::int64_t cents, std::int64_t millionths) {
    return !__builtin_add_overflow(totals.PrintedCents[index], cents,
                                   &totals.PrintedCents[index]) &&
           !__builtin_add_overflow(totals.ExactMillionths[index], millionths,
                                   &totals.ExactMillionths[index]);
}

// Adds a row up whose sums the register's reach holds within 64 bits.
void AddAmounts(RegisterTotals& totals, const RowAmounts& amounts) {
    for (std::size_t i = 0; i < RegisterSlots.size(); ++i) {
        totals.PrintedCents[i] += amounts.Cents[i];
        totals.ExactMillionths[i] += amounts.Millionths[i];
    }
    ++totals.Employees;
}

void AppendTotals(std::string& line, std::string_view first, const RegisterTotals& totals) {
    AppendCsvCell(line, first);
    line += ',';
    line += std::to_string(totals.Employees);
    for (std::size_t i = 0; i < RegisterSlots.size(); ++i) {
        line += ',';
        AppendFixed(line, totals.PrintedCents[i], 100, 2);
        line += ',';
        AppendFixed(line, totals.ExactMillionths[i], 1000000, 6);
    }
    line += '\n';
}
}  // namespace

Register::Register(std::optional<std::size_t> groupColumn) : groupColumn_(groupColumn) {}

std::error_code Register::Paid(long /*line*/, const std::vector<std::string_view>& cells,
                               const RosterRow& row) {
    return AddRow(GroupCell(groupColumn_, cells), row.Values());
}

std::error_code Register::AddRow(std::string_view groupCell, const TValueTable& values) {
    RegisterTotals* const group = groupColumn_ ? &groups_.Open(groupCell) : nullptr;
    RowAmounts amounts;
    if (!ReadRowAmounts(values, amounts) || __builtin_add_overflow(reach_, amounts.Reach, &reach_))
        return AddRowChecked(group, values);
    AddAmounts(total_, amounts);
    if (group) AddAmounts(*group, amounts);
    return {};
}

// Each sum checked, for the rows whose totals might not fit: the first
// amount that cannot be added up is the one named.
std::error_code Register::AddRowChecked(RegisterTotals* group, const TValueTable& values) {
    reach_ = std::numeric_limits<std::int64_t>::max();
    for (std::size_t i = 0; i < RegisterSlots.size(); ++i) {
        const double value = values[static_cast<std::size_t>(RegisterSlots[i])];
        // Most rows leave many amounts at zero, which add nothing to a sum.
        if (value == 0) continue;
        std::int64_t cents = 0;
        std::int64_t millionths = 0;
        if (!PrintedCents(value, cents) || !LfMillionths(value, millionths) ||
            !Add(total_, i, cents, millionths) || (group && !Add(*group, i, cents, millionths))) {
            failedSlot_ = RegisterSlots[i];
            return std::make_error_code(std::errc::value_too_large);
        }
    }
    ++total_.Employees;
    if (group) ++group->Employees;
    return {};
}

std::string Register::TotalName() const {
    std::string name = "Total";
    for (int clash = 1; groups_.Has(name); ++clash)
        name = clash == 1 ? "Total (run)" : "Total (run " + std::to_string(clash) + ")";
    return name;
}

std::string_view GroupCell(const std::optional<std::size_t>& groupColumn,
                           const std::vector<std::string_view>& cells) {
    // A row shorter than the header has an empty cell there, as a missing
    // input's is 0.
    if (!groupColumn || *groupColumn >= cells.size()) return {};
    return cells[*groupColumn];
}

std::optional<std::size_t> ColumnNamed(const std::vector<std::string>& names,
                                       std::string_view name) {
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return i;
    return std::nullopt;
}

Problem GroupColumnProblem(const std::vector<RosterColumn>& columns, std::size_t index,
                           std::string_view name) {
    if (IsBankColumn(name))
        return "--group-by " + Quoted(name) +
               " is a bank detail, which only the bank file holds, never the register";
    if (index < columns.size() && columns[index].Kind == RosterColumn::Carried) return std::nullopt;
    return "--group-by " + Quoted(name) +
           " is not a carried column: the register is grouped by a column carried through, "
           "not by an input or the Comment";
}

std::string TooLargeForRegister(int slot) {
    return std::string(ValueIndexName(slot)) +
           ": too large for the register, whose totals hold at most 9223372036854.775807";
}

std::string PrintedTotalText(std::int64_t cents) { return CentsText(cents); }

std::string ExactTotalText(std::int64_t millionths) {
    std::string text;
    AppendFixed(text, millionths, 1000000, 6);
    return text;
}

void WriteRegister(const Register& totals, std::string_view groupName,
                   const std::function<void(std::string_view)>& write) {
    std::string text;
    AppendCsvCell(text, groupName);
    text += ",Employees";
    for (const int slot : RegisterSlots) {
        text += ',';
        text += ValueIndexName(slot);
        text += ',';
        text += ValueIndexName(slot);
        text += " exact";
    }
    text += '\n';
    for (std::size_t i = 0; i < totals.GroupCount(); ++i) {
        const RegisterTotals group = totals.Group(i);
        AppendTotals(text, group.Group, group);
        if (text.size() >= WrittenPiece) {
            write(text);
            text.clear();
        }
    }
    AppendTotals(text, totals.TotalName(), totals.Total());
    write(text);
}

std::string RegisterText(const Register& totals, std::string_view groupName) {
    std::string text;
    WriteRegister(totals, groupName, [&text](std::string_view piece) { text += piece; });
    return text;
}
