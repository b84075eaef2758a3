#pragma once
// The variance of a week against the last closed week before it, as the
// Variance dock lists it: each line's eight cells as the CSV has them, in
// VarianceOf's order (new, missing, then the largest change first).
//
// Data flow: SetLines (VarianceLine copies) ─▶ VarianceCells once each ─▶ data()

#include <QAbstractTableModel>
#include <string>
#include <vector>

#include "book/WeekVariance.h"

class VarianceModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    enum Column { Key, Name, Status, Value, Old, New, Delta, Percent, ColumnCount };

    explicit VarianceModel(QObject* parent = nullptr);

    void SetLines(std::vector<VarianceLine> lines);
    const std::vector<VarianceLine>& Lines() const { return lines_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

  private:
    std::vector<VarianceLine> lines_;
    std::vector<std::vector<std::string>> cells_;
};
