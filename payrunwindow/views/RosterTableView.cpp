#include "payrunwindow/views/RosterTableView.h"

#include <QFocusEvent>
#include <QKeyEvent>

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
