#pragma once
// The open week's table: one row per employee with the key, the carried
// cells, the 16 inputs, the comment and the results as the pay run's table
// shows them; the totals, kept beside, are WeekTotalsModel's row. A typed
// input pays its row at once by the run's rules and moves the totals by
// that row's old and new printed cents alone; the cell shows as pending
// until the book has it.
//
//   SetWeek(week, paid rows) ─▶ setData ─▶ Apply: row paid, totals moved ─▶ Edited, TotalsChanged
//                                          ─▶ (the book's reply) Committed / Restore

#include <QAbstractTableModel>
#include <QString>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "book/WeekContent.h"
#include "payrun/RegisterTotals.h"
#include "payrunwindow/bookwindow/WeekPayer.h"

// The totals of a week, by the index of the slot in RegisterSlots, in
// printed cents.
using WeekTotals = std::array<std::int64_t, RegisterSlots.size()>;
// Every paid row's printed cents added up afresh.
WeekTotals SumOfRows(const PaidRows& rows);

class WeekTableModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    // data() under PendingRole: whether the cell's value is not yet kept.
    static constexpr int PendingRole = Qt::UserRole + 1;

    explicit WeekTableModel(QObject* parent = nullptr);
    ~WeekTableModel() override;

    // Shows `week`, its rows paid as `paid`; its inputs editable when
    // `editable`. None shows nothing.
    void SetWeek(const std::shared_ptr<const WeekContent>& week, PaidRows paid, bool editable);

    // The week as edited so far; null before one is shown.
    const WeekContent* Week() const { return week_.get(); }
    int EmployeeCount() const;
    // The column of input `input`; InputColumn(WeekInputCount) is Comment's.
    int InputColumn(int input) const;
    // Input `input` (of WeekInputSlots) of `row` as shown.
    std::optional<double> Input(int row, int input) const;
    // The values of `row`; null when it cannot be paid.
    const TValueTable* Values(int row) const;
    // The report's comment of `row`, as its stub prints it.
    std::string StubComment(int row) const;
    const WeekTotals& Totals() const { return totals_; }
    // The totals' text under `column`: "Total" under the key, a sum under
    // each value the register adds up, else nothing.
    QString TotalText(int column) const;
    const PaidRows& Paid() const { return paid_; }
    bool Pending(int row, int input) const;

    // Sets input `input` of `row` to `value` and pays the row again: its
    // values and the totals change at once; shown pending when `pending`,
    // until Committed.
    void Apply(int row, int input, std::optional<double> value, bool pending);
    // The book has the last value applied pending to the cell.
    void Committed(int row, int input);
    // The book refused the cell's change: it shows `kept` again, as kept.
    void Restore(int row, int input, std::optional<double> kept);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

  signals:
    // The clerk typed `newValue` over `oldValue`: it is applied, pending.
    void Edited(int row, int input, std::optional<double> oldValue, std::optional<double> newValue);
    // `row`'s values changed.
    void RowPaid(int row);
    // A typed text that no input holds, in the window's words.
    void EditRefused(const QString& why);
    void TotalsChanged();

  private:
    // The input of `column`, or -1; the result slot of `column`, or -1.
    int InputAt(int column) const;
    int ResultAt(int column) const;
    // The value slot `column` shows, or -1 for the key, carried and comment.
    int SlotAt(int column) const;
    void Count(int row, int sign);
    QString CellText(int row, int column) const;

    std::shared_ptr<WeekContent> week_;
    std::unique_ptr<WeekPayer> payer_;
    PaidRows paid_;
    WeekTotals totals_{};
    std::map<std::pair<int, int>, int> pending_;  // (row, input): commits awaited
    bool editable_ = false;
};
