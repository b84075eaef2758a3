#include "payrunwindow/bookwindow/WeekTableModel.h"

#include <QFont>
#include <QPalette>

#include "book/BookSchema.h"
#include "book/WeekRoster.h"
#include "engine/ReadNumber.h"
#include "engine/TextRules.h"
#include "payrun/BankColumns.h"
#include "payrun/PrintedCents.h"
#include "payrun/Register.h"
#include "rosterstore/RosterTable.h"

namespace {
constexpr int ResultCount = static_cast<int>(std::size(ShownResults));

QString InputText(const std::optional<double>& input) {
    return input ? QString::fromStdString(NumberText(*input)) : QString();
}

std::size_t At(int row) { return static_cast<std::size_t>(row); }
}  // namespace

WeekTotals SumOfRows(const PaidRows& rows) {
    WeekTotals totals{};
    for (std::size_t row = 0; row < rows.Values.size(); ++row) {
        if (!rows.Paid[row]) continue;
        for (std::size_t i = 0; i < RegisterSlots.size(); ++i) {
            std::int64_t cents = 0;
            if (PrintedCents(rows.Values[row][static_cast<std::size_t>(RegisterSlots[i])], cents))
                totals[i] += cents;
        }
    }
    return totals;
}

WeekTableModel::WeekTableModel(QObject* parent) : QAbstractTableModel(parent) {}

WeekTableModel::~WeekTableModel() = default;

void WeekTableModel::SetWeek(const std::shared_ptr<const WeekContent>& week, PaidRows paid,
                             bool editable) {
    beginResetModel();
    week_ = week ? std::make_shared<WeekContent>(*week) : nullptr;
    payer_ = week_ ? std::make_unique<WeekPayer>(*week_) : nullptr;
    paid_ = std::move(paid);
    totals_ = SumOfRows(paid_);
    pending_.clear();
    editable_ = editable;
    endResetModel();
}

int WeekTableModel::EmployeeCount() const {
    return week_ ? static_cast<int>(week_->Rows.size()) : 0;
}

int WeekTableModel::InputColumn(int input) const {
    return 1 + static_cast<int>(week_->CarriedColumns.size()) + input;
}

int WeekTableModel::InputAt(int column) const {
    const int input = column - InputColumn(0);
    return input >= 0 && input < WeekInputCount ? input : -1;
}

int WeekTableModel::ResultAt(int column) const {
    const int result = column - InputColumn(WeekInputCount) - 1;
    return result >= 0 && result < ResultCount ? ShownResults[result] : -1;
}

int WeekTableModel::SlotAt(int column) const {
    const int input = InputAt(column);
    return input >= 0 ? WeekInputSlots[input] : ResultAt(column);
}

std::optional<double> WeekTableModel::Input(int row, int input) const {
    return week_->Rows[At(row)].Inputs[static_cast<std::size_t>(input)];
}

const TValueTable* WeekTableModel::Values(int row) const {
    if (!week_ || row < 0 || row >= EmployeeCount() || !paid_.Paid[At(row)]) return nullptr;
    return &paid_.Values[At(row)];
}

std::string WeekTableModel::StubComment(int row) const {
    TValueTable values{};
    std::string comment;
    payer_->Pay(week_->Rows[At(row)], values, &comment);
    return comment;
}

bool WeekTableModel::Pending(int row, int input) const { return pending_.count({row, input}) > 0; }

void WeekTableModel::Count(int row, int sign) {
    if (!paid_.Paid[At(row)]) return;
    for (std::size_t i = 0; i < RegisterSlots.size(); ++i) {
        std::int64_t cents = 0;
        if (PrintedCents(paid_.Values[At(row)][static_cast<std::size_t>(RegisterSlots[i])], cents))
            totals_[i] += sign * cents;
    }
}

void WeekTableModel::Apply(int row, int input, std::optional<double> value, bool pending) {
    Count(row, -1);
    week_->Rows[At(row)].Inputs[static_cast<std::size_t>(input)] = value;
    paid_.Paid[At(row)] = payer_->Pay(week_->Rows[At(row)], paid_.Values[At(row)]) ? 1 : 0;
    Count(row, +1);
    if (pending) ++pending_[{row, input}];
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    emit TotalsChanged();
    emit RowPaid(row);
}

void WeekTableModel::Committed(int row, int input) {
    const auto found = pending_.find({row, input});
    if (found == pending_.end() || --found->second > 0) return;
    pending_.erase(found);
    const QModelIndex cell = index(row, InputColumn(input));
    emit dataChanged(cell, cell);
}

void WeekTableModel::Restore(int row, int input, std::optional<double> kept) {
    pending_.erase({row, input});
    Apply(row, input, kept, false);
}

int WeekTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || !week_ ? 0 : EmployeeCount();
}

int WeekTableModel::columnCount(const QModelIndex& parent) const {
    if (parent.isValid() || !week_) return 0;
    return InputColumn(WeekInputCount) + 1 + ResultCount;
}

QString WeekTableModel::CellText(int row, int column) const {
    const WeekRow& shown = week_->Rows[At(row)];
    if (column == 0) return QString::fromStdString(shown.Key);
    if (column < InputColumn(0)) {
        // The week shows an account only masked; its cell is never edited here.
        return QString::fromStdString(
            ShownBankCell(week_->CarriedColumns[At(column - 1)], shown.Cells[At(column - 1)]));
    }
    if (const int input = InputAt(column); input >= 0) return InputText(Input(row, input));
    if (column == InputColumn(WeekInputCount)) return QString::fromStdString(shown.Comment);
    const TValueTable* values = Values(row);
    if (!values) return {};
    const int slot = ResultAt(column);
    return QString::fromStdString(ReportValueText(slot, (*values)[static_cast<std::size_t>(slot)]));
}

QString WeekTableModel::TotalText(int column) const {
    if (column == 0) return tr("Total");
    const int at = RegisterIndex(SlotAt(column));
    if (at < 0) return {};
    return QString::fromStdString(PrintedTotalText(totals_[static_cast<std::size_t>(at)]));
}

QVariant WeekTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !week_) return {};
    const int input = InputAt(index.column());
    const bool pending = input >= 0 && Pending(index.row(), input);
    switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
        case Qt::EditRole:
            return CellText(index.row(), index.column());
        case Qt::TextAlignmentRole:
            return SlotAt(index.column()) >= 0 ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                               : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
        case Qt::FontRole: {
            if (!pending) return {};
            QFont font;
            font.setItalic(true);
            return font;
        }
        case Qt::ForegroundRole:
            if (pending) return QPalette().color(QPalette::Disabled, QPalette::Text);
            return {};
        case PendingRole:
            return pending;
        default:
            return {};
    }
}

bool WeekTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) return false;
    const QString text = value.toString().trimmed();
    std::optional<double> typed;
    if (double number = 0; !text.isEmpty()) {
        if (!ReadNumber(text.toStdString(), number)) {
            emit EditRefused(tr("“%1” is not a number.").arg(text));
            return false;
        }
        typed = number;
    }
    const int row = index.row();
    const int input = InputAt(index.column());
    const std::optional<double> old = Input(row, input);
    if (old == typed) return true;
    Apply(row, input, typed, true);
    emit Edited(row, input, old, typed);
    return true;
}

Qt::ItemFlags WeekTableModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (editable_ && index.isValid() && InputAt(index.column()) >= 0) flags |= Qt::ItemIsEditable;
    return flags;
}

QVariant WeekTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || !week_) return {};
    if (section == 0) return QString::fromStdString(week_->KeyColumn);
    if (section < InputColumn(0))
        return QString::fromStdString(week_->CarriedColumns[At(section - 1)]);
    if (section == InputColumn(WeekInputCount)) return QStringLiteral("Comment");
    return QString::fromLatin1(ValueIndexName(SlotAt(section)));
}
