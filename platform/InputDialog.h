#pragma once
// The input dialog: one question with a title, a prompt and a one-line
// answer, right-aligned, prefilled from and answered into a caller's buffer.

#include "platform/Dialog.h"
#include "resources/DialogIds.h"

class TInputDialog : public TDialog {
  public:
    // `buffer` holds a zero-terminated text of at most bufferSize - 1 bytes;
    // at most bufferSize - 1 characters can be typed.
    TInputDialog(TWindow* parent, const char* title, const char* prompt, char* buffer,
                 int bufferSize);

  protected:
    void SetupWindow() override;
    // Copies the answer into the buffer, as many whole characters as fit.
    void CmOk() override;

  private:
    char* buffer_;
    int bufferSize_;
};
