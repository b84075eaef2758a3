#pragma once
// A static text field of a window's form: one line, no border.

#include <QLabel>
#include <string_view>

#include "platform/Window.h"

class TStatic : public QLabel {
  public:
    // A child of a frame window stands in its client area. `textLen` is the
    // size of the text the field was designed for; nothing limits it.
    TStatic(TWindow* parent, int id, const char* title, int x, int y, int w, int h, uint textLen);

    int GetId() const { return Id; }
    void SetText(std::string_view text);

  private:
    int Id;
};
