#pragma once
// Every week of the book, one row each, as the Weeks list shows them: pay
// date, state (an off-cycle week names the week it corrects), employees,
// gross and net as the register totals them, and the seal, short.
//
// Data flow: SetWeeks (WeekSummary copies) ─▶ data(); WeekAt(row) ─▶ the chosen week's id

#include <QAbstractTableModel>
#include <cstdint>
#include <vector>

#include "book/WeekSummary.h"

class WeeksModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    enum Column { PayDate, State, Employees, Gross, Net, Seal, ColumnCount };

    explicit WeeksModel(QObject* parent = nullptr);

    void SetWeeks(std::vector<WeekSummary> weeks);
    std::int64_t WeekAt(int row) const { return weeks_[static_cast<std::size_t>(row)].Info.Id; }
    // The row of week `id`, -1 when the book has none.
    int RowOf(std::int64_t id) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

  private:
    QString StateText(const WeekSummary& week) const;
    QString Text(const WeekSummary& week, int column) const;

    std::vector<WeekSummary> weeks_;
};
