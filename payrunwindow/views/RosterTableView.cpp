#include "payrunwindow/views/RosterTableView.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>

namespace {
bool MovesTheCurrentRow(int key) {
    switch (key) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            return true;
        default:
            return false;
    }
}
}  // namespace

RosterTableView::RosterTableView(QWidget* parent) : QTableView(parent) {
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &RosterTableView::FitColumnsInView);
}

void RosterTableView::FitColumnsToContents() {
    fitted_.assign(model() ? static_cast<std::size_t>(model()->columnCount()) : 0, false);
    FitColumnsInView();
}

void RosterTableView::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    FitColumnsInView();
}

// From the first column in view to the last, each sized once; a column
// sized wider pushes the next ones out of view, which then wait.
void RosterTableView::FitColumnsInView() {
    const QHeaderView* header = horizontalHeader();
    const int width = viewport()->width();
    for (int visual = header->visualIndexAt(0); visual >= 0 && visual < header->count(); ++visual) {
        const int column = header->logicalIndex(visual);
        if (header->sectionViewportPosition(column) >= width) break;
        const auto index = static_cast<std::size_t>(column);
        if (index >= fitted_.size() || fitted_[index]) continue;
        fitted_[index] = true;
        resizeColumnToContents(column);
    }
}

// Ctrl with a moving key would move the current row alone, leaving the
// highlight behind; Shift still extends the selection, and Ctrl+click and
// Ctrl+Space still pick rows one by one.
QItemSelectionModel::SelectionFlags RosterTableView::selectionCommand(const QModelIndex& index,
                                                                      const QEvent* event) const {
    if (event && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        if (key->modifiers() == Qt::ControlModifier && MovesTheCurrentRow(key->key()))
            return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    }
    return QTableView::selectionCommand(index, event);
}

void RosterTableView::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    const QModelIndex current = currentIndex();
    if (current.isValid() && !selectionModel()->isSelected(current))
        selectionModel()->select(current,
                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}
