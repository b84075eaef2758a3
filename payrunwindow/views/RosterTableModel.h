#pragma once
// The pay run's table over a PaidRoster: one row per employee in the order
// and under the filter chosen, its columns those of RosterTable, every text
// made when a view asks for it, so that the store stays the only copy.

#include <QAbstractTableModel>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "rosterstore/RosterTable.h"

class RosterTableModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    // data() under FindingRole: how a cell is marked.
    static constexpr int FindingRole = Qt::UserRole + 1;
    enum FindingKind { NoFinding, WarningFinding, ProblemFinding };

    explicit RosterTableModel(QObject* parent = nullptr);

    // Shows `roster`, or nothing for none, in roster order and unfiltered.
    void SetRoster(std::shared_ptr<const PaidRoster> roster);
    // Shows only the rows whose carried cells hold `text` (RowOrder.h),
    // in the order chosen; every row for an empty text.
    void SetFilter(const QString& text);

    // Shows the rows in `order`, of which `shown` pass `filter`, as sort and
    // SetFilter would, ordered off the window's thread (RowOrderWorker).
    void ShowOrder(std::vector<RowIndex> order, std::vector<RowIndex> shown,
                   const QByteArray& filter);

    // Every row, in the order chosen, filtered or not.
    const std::vector<RowIndex>& Order() const { return order_; }
    // The rows shown: those of Order() the filter lets through.
    const std::vector<RowIndex>& Shown() const { return shown_; }
    // The store's row shown at `row`.
    RowIndex StoreRow(int row) const { return shown_[static_cast<std::size_t>(row)]; }
    // Where the store's `row` is shown; none when it is filtered out.
    std::optional<int> ShownRow(RowIndex row) const;
    // Where the finding at `finding` of the store's Findings() is shown: its
    // cell, the row's first cell for a finding of the whole row, or no
    // index when the row is filtered out or the finding has none.
    QModelIndex FindingIndex(std::size_t finding) const;
    // The shown rows `rows` as a spreadsheet pastes them (CopiedRows.h).
    QString CopiedText(const std::vector<int>& rows) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

  private:
    // The findings that mark the cell, as its tooltip gives them, and the
    // strongest of them.
    FindingKind CellFindings(RowIndex row, int column, QString* texts) const;
    // The rows of order_ the filter lets through.
    std::vector<RowIndex> Filtered() const;
    // Shows the same rows in the order of `rows`, keeping the views'
    // selection and current cell on the same employees.
    void Reorder(std::vector<RowIndex> rows);

    std::shared_ptr<const PaidRoster> roster_;
    std::optional<RosterTable> table_;
    std::vector<RowIndex> order_;  // every row, in the order chosen
    std::vector<RowIndex> shown_;  // those of order_ the filter lets through
    QByteArray filter_;
};
