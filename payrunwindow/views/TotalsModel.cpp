#include "payrunwindow/views/TotalsModel.h"

namespace {

// The group's name, the employees, then a printed and an exact column for
// each summed slot.
constexpr int FirstAmountColumn = 2;
constexpr int ColumnCount = FirstAmountColumn + 2 * static_cast<int>(RegisterSlots.size());

std::size_t SlotOf(int column) { return static_cast<std::size_t>(column - FirstAmountColumn) / 2; }
bool IsExact(int column) { return (column - FirstAmountColumn) % 2 == 1; }

}  // namespace

TotalsModel::TotalsModel(QObject* parent) : QAbstractTableModel(parent) {}

void TotalsModel::SetTotals(std::shared_ptr<const Register> totals, const QString& groupName) {
    beginResetModel();
    totals_ = std::move(totals);
    groupName_ = groupName;
    endResetModel();
}

int TotalsModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() || !totals_) return 0;
    return static_cast<int>(totals_->GroupCount()) + 1;
}

// No columns before the first totals: sizing 44 headers to their text is a
// good part of the empty window's start. The view keeps its header's
// height without them.
int TotalsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() || !totals_ ? 0 : ColumnCount;
}

// A group's totals are unpacked for each cell shown, as only the rows in
// view are asked for.
RegisterTotals TotalsModel::TotalsAt(int row) const {
    const auto index = static_cast<std::size_t>(row);
    if (index < totals_->GroupCount()) return totals_->Group(index);
    RegisterTotals total = totals_->Total();
    total.Group = totals_->TotalName();
    return total;
}

QString TotalsModel::CellText(const RegisterTotals& totals, int column) {
    if (column == 0) return QString::fromStdString(totals.Group);
    if (column == 1) return QString::number(totals.Employees);
    const std::size_t slot = SlotOf(column);
    return QString::fromStdString(IsExact(column) ? ExactTotalText(totals.ExactMillionths[slot])
                                                  : PrintedTotalText(totals.PrintedCents[slot]));
}

QVariant TotalsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !totals_) return {};
    if (role == Qt::DisplayRole) return CellText(TotalsAt(index.row()), index.column());
    if (role == Qt::TextAlignmentRole && index.column() > 0)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant TotalsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
        section >= columnCount())
        return {};
    if (section == 0) return groupName_;
    if (section == 1) return tr("Employees");
    const QString name = QString::fromLatin1(ValueIndexName(RegisterSlots[SlotOf(section)]));
    return IsExact(section) ? name + QStringLiteral(" exact") : name;
}
