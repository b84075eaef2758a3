#include "payrunwindow/bookwindow/WeekTotalsModel.h"

#include <QFont>

#include "payrunwindow/bookwindow/WeekTableModel.h"

WeekTotalsModel::WeekTotalsModel(WeekTableModel* week, QObject* parent)
    : QAbstractTableModel(parent), week_(week) {
    connect(week_, &QAbstractItemModel::modelAboutToBeReset, this,
            &WeekTotalsModel::beginResetModel);
    connect(week_, &QAbstractItemModel::modelReset, this, &WeekTotalsModel::endResetModel);
    connect(week_, &WeekTableModel::TotalsChanged, this,
            [this] { emit dataChanged(index(0, 0), index(0, columnCount() - 1)); });
}

int WeekTotalsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || !week_->Week() ? 0 : 1;
}

int WeekTotalsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : week_->columnCount();
}

QVariant WeekTotalsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !week_->Week()) return {};
    switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return week_->TotalText(index.column());
        case Qt::TextAlignmentRole:
            return week_->data(week_->index(0, index.column()), role);
        case Qt::FontRole: {
            QFont font;
            font.setBold(true);
            return font;
        }
        default:
            return {};
    }
}
