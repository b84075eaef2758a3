#include "payrunwindow/views/FindingsModel.h"

FindingsModel::FindingsModel(QObject* parent) : QAbstractTableModel(parent) {}

void FindingsModel::SetRoster(std::shared_ptr<const PaidRoster> roster) {
    beginResetModel();
    roster_ = std::move(roster);
    endResetModel();
}

int FindingsModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() || !roster_) return 0;
    return static_cast<int>(roster_->Findings().size());
}

int FindingsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QString FindingsModel::CellText(const RosterFinding& finding, int column) const {
    switch (column) {
        case LineColumn:
            return finding.Line > 0 ? QString::number(finding.Line) : QString();
        case ColumnColumn: {
            const auto& names = roster_->Names();
            const auto index = static_cast<std::size_t>(finding.Column);
            return finding.Column >= 0 && index < names.size()
                       ? QString::fromStdString(names[index])
                       : QString();
        }
        default: {
            const QString what = QString::fromStdString(finding.What);
            return finding.Warning ? tr("warning: %1").arg(what) : what;
        }
    }
}

QVariant FindingsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !roster_) return {};
    const RosterFinding& finding = roster_->Findings()[static_cast<std::size_t>(index.row())];
    if (role == Qt::DisplayRole) return CellText(finding, index.column());
    if (role == Qt::ToolTipRole && index.column() == WhatColumn)
        return CellText(finding, WhatColumn);
    if (role == Qt::TextAlignmentRole && index.column() == LineColumn)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant FindingsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
    switch (section) {
        case LineColumn:
            return tr("Line");
        case ColumnColumn:
            return tr("Column");
        case WhatColumn:
            return tr("Problem");
        default:
            return {};
    }
}
