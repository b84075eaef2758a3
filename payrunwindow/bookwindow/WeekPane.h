#pragma once
// The Week tab: the week's table with its totals pinned below it, in a
// strip of one row that keeps the table's columns and scrolls sideways
// with it, so that the sums stay in sight however many employees there are.
//
//   WeekTableModel ─▶ table ─▶ column widths, sideways scroll ─▶ totals strip (WeekTotalsModel)

#include <QWidget>

class QSpacerItem;
class QTableView;
class WeekTableModel;
class WeekTotalsModel;

class WeekPane : public QWidget {
    Q_OBJECT

  public:
    explicit WeekPane(WeekTableModel* model, QWidget* parent = nullptr);

    // Sizes each column to its cells and its total, whichever is wider.
    void FitColumns();

    QTableView* Table() const { return table_; }
    QTableView* TotalsStrip() const { return strip_; }

  private:
    void SetUpStrip();
    void FitStripHeight();
    void FollowTable();
    void KeepScrollBarRoom();
    void WidenForTotals();

    WeekTotalsModel* totals_;
    QTableView* table_;
    QTableView* strip_;
    QSpacerItem* room_;  // under the table's vertical scroll bar
};
