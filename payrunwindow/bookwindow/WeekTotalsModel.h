#pragma once
// The week's totals as one row under the table: the key column says
// "Total", each value the register adds up shows its sum, column for
// column with the week's table, which keeps the sums as cells are typed.
//
//   WeekTableModel ─▶ TotalsChanged / reset ─▶ this row's cells

#include <QAbstractTableModel>

class WeekTableModel;

class WeekTotalsModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    explicit WeekTotalsModel(WeekTableModel* week, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

  private:
    WeekTableModel* week_;
};
