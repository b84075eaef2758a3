#pragma once
// A borderless single-line edit field of a window's form: left-aligned text,
// no horizontal scrolling (an edit whose text would not fit the field's width
// is refused, whether typed or pasted), and a text length limit. Any
// character is accepted.

#include <QLineEdit>
#include <string>
#include <string_view>

#include "platform/Window.h"

class TEdit : public QLineEdit {
  public:
    // Typing stops at textLen - 1 characters; a textLen of 0 or 1 sets no
    // limit of characters, only the field's width. A child of a frame window
    // stands in its client area, and its text changes reach the frame's
    // EvCommand as EN_CHANGE.
    TEdit(TWindow* parent, int id, const char* text, int x, int y, int w, int h, uint textLen);

    // Replaces the whole text; the caret goes to the start, as after a
    // window's text is set.
    void SetText(std::string_view text);
    // The text's first maxCount - 1 characters, as UTF-8.
    std::string GetText(int maxCount) const;

    // Whether `text` fits the field's width without scrolling.
    bool FitsWidth(const QString& text) const;

  private:
    int id_;
};
