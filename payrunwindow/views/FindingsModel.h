#pragma once
// The roster's findings as the Problems dock lists them: the line, the
// column's name and what is wrong, warnings marked as such, in the order
// batch --check gives them.

#include <QAbstractTableModel>
#include <memory>

#include "rosterstore/PaidRoster.h"

class FindingsModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    enum Column { LineColumn, ColumnColumn, WhatColumn, ColumnCount };

    explicit FindingsModel(QObject* parent = nullptr);

    // Lists the findings of `roster`, or none.
    void SetRoster(std::shared_ptr<const PaidRoster> roster);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

  private:
    QString CellText(const RosterFinding& finding, int column) const;

    std::shared_ptr<const PaidRoster> roster_;
};
