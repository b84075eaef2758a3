#include "payrunwindow/bookviews/EmployeesModel.h"

#include "book/WeekRoster.h"
#include "engine/ReadNumber.h"
#include "engine/ValueTable.h"
#include "payrun/BankColumns.h"

EmployeesModel::EmployeesModel(QObject* parent) : QAbstractTableModel(parent) {}

void EmployeesModel::SetEmployees(std::vector<StandingEmployee> employees,
                                  const std::string& keyColumn,
                                  const std::vector<std::string>& carried) {
    const bool sameShape =
        employees.size() == employees_.size() && carried == carried_ && keyColumn == keyColumn_;
    if (!sameShape) beginResetModel();
    employees_ = std::move(employees);
    keyColumn_ = keyColumn;
    carried_ = carried;
    if (!sameShape) {
        endResetModel();
    } else if (!employees_.empty()) {
        // The same rows and columns: the selection and the place stay.
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    }
}

void EmployeesModel::SetEditable(bool editable) {
    if (editable == editable_) return;
    editable_ = editable;
    if (!employees_.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

int EmployeesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(employees_.size());
}

int EmployeesModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ActiveColumn() + 1;
}

QString EmployeesModel::Text(const StandingEmployee& employee, int column) const {
    if (column == 0) return QString::fromStdString(employee.Key);
    if (column <= CarriedCount()) {
        const auto at = static_cast<std::size_t>(column - 1);
        return at < employee.Cells.size() ? QString::fromStdString(employee.Cells[at]) : QString();
    }
    const auto input = static_cast<std::size_t>(column - 1 - CarriedCount());
    return QString::fromStdString(NumberText(employee.Inputs[input]));
}

QVariant EmployeesModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const StandingEmployee& employee = employees_[static_cast<std::size_t>(index.row())];
    const int column = index.column();
    if (column == ActiveColumn()) {
        if (role == Qt::CheckStateRole) return employee.Active ? Qt::Checked : Qt::Unchecked;
        if (role == Qt::AccessibleTextRole) return employee.Active ? tr("Active") : tr("Left");
        return {};
    }
    switch (role) {
        case Qt::EditRole:
            return Text(employee, column);
        case Qt::DisplayRole:
        case Qt::ToolTipRole:
        case Qt::AccessibleTextRole: {
            const QString text = Text(employee, column);
            if (column < 1 || column > CarriedCount()) return text;
            return QString::fromStdString(
                ShownBankCell(carried_[static_cast<std::size_t>(column - 1)], text.toStdString()));
        }
        case Qt::TextAlignmentRole:
            if (column > CarriedCount())
                return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
            return {};
        default:
            return {};
    }
}

QVariant EmployeesModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
    if (section == 0) return QString::fromStdString(keyColumn_);
    if (section <= CarriedCount())
        return QString::fromStdString(carried_[static_cast<std::size_t>(section - 1)]);
    if (section == ActiveColumn()) return tr("Active");
    return QString::fromLatin1(
        ValueIndexName(StandingInputSlots[static_cast<std::size_t>(section - 1 - CarriedCount())]));
}

Qt::ItemFlags EmployeesModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (!index.isValid() || !editable_ || index.column() == 0) return flags;
    if (index.column() == ActiveColumn()) return flags | Qt::ItemIsUserCheckable;
    return flags | Qt::ItemIsEditable;
}

bool EmployeesModel::ChangeOf(const QModelIndex& index, const QVariant& value, int role,
                              EmployeeChange& change) const {
    const StandingEmployee& employee = employees_[static_cast<std::size_t>(index.row())];
    const int column = index.column();
    change.Key = employee.Key;
    if (column == ActiveColumn()) {
        if (role != Qt::CheckStateRole) return false;
        change.Kind = EmployeeChange::Employment;
        change.Active = value.toInt() == Qt::Checked;
        return change.Active != employee.Active;
    }
    if (role != Qt::EditRole) return false;
    const QString text = value.toString();
    if (text == Text(employee, column)) return false;
    if (column <= CarriedCount()) {
        change.Kind = EmployeeChange::Cell;
        change.Column = carried_[static_cast<std::size_t>(column - 1)];
        change.Text = text.toStdString();
        return true;
    }
    change.Kind = EmployeeChange::Input;
    change.Slot = StandingInputSlots[static_cast<std::size_t>(column - 1 - CarriedCount())];
    // An empty cell is 0, as in a roster.
    const std::string typed = text.trimmed().toStdString();
    change.Number = 0;
    return typed.empty() || ReadNumber(typed, change.Number);
}

bool EmployeesModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || !(flags(index) & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable)))
        return false;
    EmployeeChange change;
    if (!ChangeOf(index, value, role, change)) return false;
    emit ChangeAsked(change);
    return true;
}
