#pragma once
// A borderless single-line edit field of a window's form: left-aligned text,
// no horizontal scrolling, and a text length limit. Any character is
// accepted. A typed character that would make the text longer than the limit
// or wider than the field is refused; a paste keeps its first line and is cut
// to what fits. As in the old edit control, the field keeps its selection and
// caret while another window or field has the focus, and shows the selection
// only while it has the focus (or a menu is open over it); taking the focus
// selects nothing of itself. A text wider than the field (set by the program)
// scrolls with the caret once the caret has moved in the focused field;
// otherwise it is painted by the rule of FittedText.h, and is then also the
// field's tooltip.

#include <QClipboard>
#include <QLineEdit>
#include <optional>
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

    // Pastes the first line of `mode`'s clipboard in place of the selection,
    // as much of it as fits.
    void PasteFitting(QClipboard::Mode mode = QClipboard::Clipboard);

  protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    // The selection's two ends; equal when nothing is selected.
    struct TSelection {
        int Anchor;
        int Caret;
    };
    // Where the text stands: the field less QLineEdit's inner margins.
    QRect TextArea() const;
    TSelection Selection() const;
    void Select(TSelection selection);
    // Whether the field takes `inserted` in place of the selection.
    bool Takes(const QString& inserted) const;

    int id_;
    // The selection the field had when it lost the focus, while its text is
    // unchanged.
    std::optional<TSelection> kept_;
    // The caret has moved since the program last set the text.
    bool edited_ = false;
};
