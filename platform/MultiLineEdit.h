#pragma once
// A multi-line edit field of a dialog: lines wrap at the right edge and the
// text scrolls up as it grows, with no scroll bar. It can stop typing and pasting at a number of
// characters (Unicode code points), as QPlainTextEdit has no limit of its own.

#include <QPlainTextEdit>

class TMultiLineEdit : public QPlainTextEdit {
  public:
    explicit TMultiLineEdit(QWidget* parent);

    // 0: no limit. A paste that does not fit is cut to the room left.
    void LimitText(int maxCharacters);

    int CharacterCount() const;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

  private:
    // How many characters can still be inserted in place of the selection.
    int Room() const;

    int maxCharacters_ = 0;
};
