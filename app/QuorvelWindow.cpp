#include "app/QuorvelWindow.h"

#include <QPainter>

#include "app/ScreenClass.h"
#include "controls/QVWEdit.h"
#include "platform/Resources.h"
#include "platform/SystemMetrics.h"

TQuorvelWindow::TQuorvelWindow(TWindow* pwParent, const char* lpszTitle, TWindow* pwClient,
                               bool bShrinkToClient)
    : TFrameWindow(pwParent, lpszTitle, pwClient, bShrinkToClient) {
    ScreenWidth = GetSystemMetrics(SM_CXSCREEN);
    const TScreenClass screen = ScreenClassFor(ScreenWidth);
    MF = screen.MF;
    CreateForm();
    SetInitialClientSize(screen.PictureWidth, screen.PictureHeight);

    FileData = std::make_unique<TOpenSaveDialog::TData>(OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
                                                        "All Files (*.*)|*.*|", "", "PT7");
    Printer = std::make_unique<TPrinter>();

    PIntro = new TDialog(this, "DIALOG_4");
    PExit = new TDialog(this, "DIALOG_5");
    ExecDialog(PIntro);
    PIntro = nullptr;
}

TQuorvelWindow::~TQuorvelWindow() {
    // The fields go with the window; the global list must not outlive them.
    for (TEdit*& field : ptEditBox) {
        if (field && field->window() == this) field = nullptr;
    }
}

const char* TQuorvelWindow::GetClassName() const { return "QUORVEL:MAIN"; }

void TQuorvelWindow::GetWindowClass(TWindowClass& wc) {
    TFrameWindow::GetWindowClass(wc);
    wc.IconName = "ICON_2";
    wc.MenuName = "MENU_1";
}

void TQuorvelWindow::Paint(QPainter& dc, bool, const TRect&) {
    const QImage bitmap = LoadBitmap(ScreenClassFor(ScreenWidth).BitmapName);
    dc.drawImage(0, 0, bitmap);
}
