/*
 * Asks for one line of text over a caller's buffer: SetupWindow fills the field from it and only
 * CmOk writes back. The buffer is not copied, so it must outlive the dialog.
 */
#include "platform/InputDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <cstring>
#include <string>

TInputDialog::TInputDialog(TWindow* parent, const char* title, const char* prompt, char* buffer,
                           int bufferSize)
    : TDialog(parent, InputDialogResource), buffer_(buffer), bufferSize_(bufferSize) {
    setWindowTitle(QString::fromUtf8(title));
    if (auto* label = qobject_cast<QLabel*>(Control(ID_PROMPT)))
        label->setText(QString::fromUtf8(prompt));
}

void TInputDialog::SetupWindow() {
    if (auto* answer = qobject_cast<QLineEdit*>(Control(ID_INPUT))) {
        // Set before the text, so a prefilled answer is limited too. This counts characters, not
        // UTF-8 bytes, so CmOk must still measure.
        answer->setMaxLength(std::max(0, bufferSize_ - 1));
        answer->setText(QString::fromUtf8(buffer_));
    }
    TDialog::SetupWindow();
}

void TInputDialog::CmOk() {
    if (auto* answer = qobject_cast<QLineEdit*>(Control(ID_INPUT))) {
        std::string text;
        // With bufferSize 4, "aéé" takes 1 + 2 + 2 bytes; the third character would pass 3, so
        // "aé" is kept.
        for (const char32_t character : answer->text().toStdU32String()) {
            const std::string bytes = QString::fromUcs4(&character, 1).toStdString();
            if (static_cast<int>(text.size() + bytes.size()) > bufferSize_ - 1) break;
            text += bytes;
        }
        std::memcpy(buffer_, text.c_str(), text.size() + 1);
    }
    TDialog::CmOk();
}
