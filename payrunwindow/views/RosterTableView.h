#pragma once
// The roster's table view: the highlighted row and the current row are one,
// however the clerk moves, so that the stub, which follows the current row,
// is always the stub of the row seen highlighted. Moving with Ctrl held
// (Ctrl+End, Ctrl+Home) moves the highlight too, and Tab into the table
// highlights the row it lands on. Its columns are sized to their contents as
// they come into view, so that a roster of a hundred thousand columns opens
// as fast as one of ten.

#include <QTableView>
#include <vector>

class RosterTableView : public QTableView {
    Q_OBJECT

  public:
    explicit RosterTableView(QWidget* parent = nullptr);

    // Sizes the columns in view to their contents now, and each other
    // column once it is scrolled into view: after a new roster is shown.
    void FitColumnsToContents();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
    void focusInEvent(QFocusEvent* event) override;

  private:
    void FitColumnsInView();

    std::vector<bool> fitted_;  // by the model's column
};
