#pragma once
// The register's totals under the table: a line per group, then the run's
// Total, with the columns and the numbers of batch --register.

#include <QAbstractTableModel>
#include <QString>
#include <memory>

#include "payrun/Register.h"

class TotalsModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    explicit TotalsModel(QObject* parent = nullptr);

    // Shows `totals`, whose first column is headed `groupName`; none shows
    // nothing.
    void SetTotals(std::shared_ptr<const Register> totals, const QString& groupName);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

  private:
    RegisterTotals TotalsAt(int row) const;
    static QString CellText(const RegisterTotals& totals, int column);

    std::shared_ptr<const Register> totals_;
    QString groupName_;
};
