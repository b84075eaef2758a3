/*
 * Turns a message box request into a modal Qt box and its answer into IDOK or IDCANCEL, and
 * installs that function as the handler.
 */
#include "platform/QtMessageBox.h"

#include <QMessageBox>
#include <QPushButton>

#include "platform/MessageBox.h"
#include "platform/Window.h"

namespace {
int ShowQtMessageBox(const MessageBoxRequest& request) {
    QMessageBox box(WidgetOf(request.Owner));
    box.setWindowTitle(QString::fromStdString(request.Caption));
    box.setText(QString::fromStdString(request.Text));
    box.setTextFormat(Qt::PlainText);
    box.setIcon(QMessageBox::NoIcon);
    QPushButton* ok = box.addButton(QMessageBox::Ok);
    QPushButton* cancel = nullptr;
    if (request.Type & MB_OKCANCEL) {
        cancel = box.addButton(QMessageBox::Cancel);
        box.setEscapeButton(cancel);
    } else {
        box.setEscapeButton(ok);
    }
    box.setDefaultButton(ok);
    box.exec();
    // Without a Cancel button the answer is IDOK however the box was closed.
    return box.clickedButton() == ok || !cancel ? IDOK : IDCANCEL;
}
}  // namespace

void InstallQtMessageBox() { InstallMessageBoxHandler(ShowQtMessageBox); }
