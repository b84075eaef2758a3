/*
 * Moves the comment between the transfer buffer and the dialog's edit field: the constructor
 * limits the length, SetupWindow fills the field and CmOk stores its text back.
 */
#include "app/CommentDialog.h"

#include "platform/MultiLineEdit.h"
#include "resources/DialogIds.h"

TCommentDialog::TCommentDialog(TWindow* parent, TTransferBuffer* buffer, TResId resId)
    : TDialog(parent, resId), transfer_(buffer) {
    // The cast gives null when the control is absent or of another type, and the limit is then
    // skipped.
    if (auto* comment = dynamic_cast<TMultiLineEdit*>(Control(ID_COMMENT)))
        comment->LimitText(CommentMaxCharacters);
}

void TCommentDialog::SetupWindow() {
    if (auto* comment = dynamic_cast<TMultiLineEdit*>(Control(ID_COMMENT)))
        comment->setPlainText(QString::fromUtf8(transfer_->Edit));
    TDialog::SetupWindow();
}

void TCommentDialog::CmOk() {
    if (auto* comment = dynamic_cast<TMultiLineEdit*>(Control(ID_COMMENT)))
        StoreComment(*transfer_, comment->toPlainText().toStdString());
    TDialog::CmOk();
}
