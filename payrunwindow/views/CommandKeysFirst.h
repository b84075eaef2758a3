#pragma once
// Lets the window's commands keep their keys while a text box has the
// focus. On this desktop a line edit takes Ctrl+E, Ctrl+Shift+E, Ctrl+K and
// other Emacs keys for itself before the menus see them, so Export Results
// would do nothing from the filter box. Installed on a text box, this hands
// a key to the enabled command it belongs to, except the editing keys
// (copy, cut, paste, undo, redo, select all), which stay the box's.

#include <QObject>

class QWidget;

class CommandKeysFirst : public QObject {
    Q_OBJECT

  public:
    // `commands` holds the actions whose keys come first.
    explicit CommandKeysFirst(QWidget* commands);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* commands_;
};
