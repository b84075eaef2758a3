#pragma once
// The input fields of the form. Tab and Enter move the keyboard focus to the
// next field, Shift+Tab to the previous one, in the order of ptEditBox and
// wrapping at both ends; these keys never reach a field's text. Every other
// key is the edit field's own. Shift is read from the key press itself, so a
// Shift released elsewhere (in a dialog) cannot leave Tab going backwards.

#include "engine/ValueTable.h"
#include "platform/Edit.h"

constexpr int EditBoxCount = LastInput - FirstInput + 1;

// The thirteen input fields, index = ValueIndex 0-12; also the keyboard order.
extern TEdit* ptEditBox[EditBoxCount];

class TQVWEdit : public TEdit {
  public:
    TQVWEdit(TWindow* parent, int Id, const char* text, int x, int y, int w, int h, uint textLen);

    // Focus to the next field for Direction 0, to the previous one otherwise.
    void Tab(int Direction);

  protected:
    // Qt hands Tab to the focus chain before keyPressEvent, so the keys are
    // taken here.
    bool event(QEvent* event) override;
};
