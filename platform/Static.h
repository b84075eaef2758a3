#pragma once
// A static text field of a window's form: one line, no border. A text wider
// than the field is painted by the rule of FittedText.h, never cut, and is
// then also the field's tooltip. A screen reader hears the field's
// accessible name (its caption) and its text as the value.

#include <QLabel>
#include <string_view>

#include "platform/Window.h"

class TStatic : public QLabel {
  public:
    // A child of a frame window stands in its client area. `id` names no
    // control the program addresses, and `textLen` is the size of the text
    // the field was designed for; neither is kept.
    TStatic(TWindow* parent, int id, const char* title, int x, int y, int w, int h, uint textLen);

    void SetText(std::string_view text);

  protected:
    void paintEvent(QPaintEvent* event) override;
};
