/*
 * Moves the keyboard focus between the form's fields: event takes the Tab and Enter keys, and Tab
 * looks up this field in ptEditBox and focuses its neighbour. The array starts out null and must
 * be filled before those keys arrive.
 */
#include "controls/QVWEdit.h"

#include <QKeyEvent>

TEdit* ptEditBox[EditBoxCount] = {};

TQVWEdit::TQVWEdit(TWindow* parent, int Id, const char* text, int x, int y, int w, int h,
                   uint textLen)
    : TEdit(parent, Id, text, x, y, w, h, textLen) {
    // Reachable by click and by the fields' own keys, never by Qt's own
    // focus chain.
    setFocusPolicy(Qt::ClickFocus);
}

void TQVWEdit::Tab(int Direction) {
    for (int x = 0; x < EditBoxCount; ++x) {
        if (ptEditBox[x] != this) continue;
        // Adding EditBoxCount - 1 steps back without a negative remainder: with 13 fields, index 0
        // goes to 12 % 13 = 12.
        const int target =
            Direction == 0 ? (x + 1) % EditBoxCount : (x + EditBoxCount - 1) % EditBoxCount;
        ptEditBox[target]->setFocus();
        return;
    }
}

bool TQVWEdit::event(QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return TEdit::event(event);
    const auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            break;
        default:
            return TEdit::event(event);
    }
    if (event->type() == QEvent::KeyPress) {
        const bool backwards =
            key->key() == Qt::Key_Backtab ||
            (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier));
        Tab(backwards ? 1 : 0);
    }
    // Releases are swallowed too, but only the press moves the focus.
    return true;
}
