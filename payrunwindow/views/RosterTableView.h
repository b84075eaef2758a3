#pragma once
// The roster's table view: the highlighted row and the current row are one,
// however the clerk moves, so that the stub, which follows the current row,
// is always the stub of the row seen highlighted. Moving with Ctrl held
// (Ctrl+End, Ctrl+Home) moves the highlight too, and Tab into the table
// highlights the row it lands on.

#include <QTableView>

class RosterTableView : public QTableView {
    Q_OBJECT

  public:
    using QTableView::QTableView;

  protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
    void focusInEvent(QFocusEvent* event) override;
};
