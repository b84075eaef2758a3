#include "payrunwindow/views/CommandKeysFirst.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QWidget>

namespace {

bool IsEditingKey(const QKeyEvent& key) {
    for (const QKeySequence::StandardKey editing :
         {QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Paste, QKeySequence::Undo,
          QKeySequence::Redo, QKeySequence::SelectAll})
        if (key.matches(editing)) return true;
    return false;
}

}  // namespace

CommandKeysFirst::CommandKeysFirst(QWidget* commands) : QObject(commands), commands_(commands) {}

bool CommandKeysFirst::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride) return QObject::eventFilter(watched, event);
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (IsEditingKey(key)) return false;
    const QKeySequence pressed(key.keyCombination());
    // Kept from the box and left unaccepted, the override goes up to the
    // window, which does not claim it either, and the command's shortcut
    // fires.
    for (const QAction* action : commands_->findChildren<QAction*>()) {
        if (action->isEnabled() && action->shortcuts().contains(pressed)) {
            event->ignore();
            return true;
        }
    }
    return false;
}
