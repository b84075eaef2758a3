#pragma once
// The comment dialog of printing: shows the comment confirmed last, and on OK
// keeps what the field holds (at most CommentMaxCharacters characters).
// Cancel keeps the comment from before.

#include "platform/Dialog.h"
#include "report/CommentBuffer.h"

class TCommentDialog : public TDialog {
  public:
    TCommentDialog(TWindow* parent, TTransferBuffer* buffer, TResId resId);

  protected:
    void SetupWindow() override;
    void CmOk() override;

  private:
    TTransferBuffer* transfer_;
};
