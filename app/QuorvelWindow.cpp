#include "app/QuorvelWindow.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QTimer>

#include "app/FieldNames.h"
#include "app/ScreenClass.h"
#include "app/WindowData.h"
#include "controls/QVWEdit.h"
#include "engine/ParseValue.h"
#include "engine/TextRules.h"
#include "platform/Resources.h"
#include "platform/SystemMetrics.h"

char Buffer[BufferSize] = {};

namespace {
// The fields stand on the picture's white boxes, whatever the desktop's
// colours: a dark palette's light text would vanish there. A selection keeps
// the desktop's colours.
QPalette OnWhiteBox(QPalette palette) {
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::black);
    return palette;
}
}  // namespace

TQuorvelWindow::TQuorvelWindow(TWindow* pwParent, const char* lpszTitle, TWindow* pwClient,
                               bool bShrinkToClient)
    : TFrameWindow(pwParent, lpszTitle, pwClient, bShrinkToClient) {
    ScreenWidth = GetSystemMetrics(SM_CXSCREEN);
    const TScreenClass screen = ScreenClassFor(ScreenWidth);
    MF = screen.MF;
    CreateForm();
    // Typing goes to the first field from the moment the window shows.
    ptEditBox[StraightHours]->setFocus();
    SetInitialClientSize(screen.PictureWidth, screen.PictureHeight);

    FileData = std::make_unique<TOpenSaveDialog::TData>(OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
                                                        "All Files (*.*)|*.*|", "", "PT7");
    Printer = std::make_unique<TPrinter>();

    // Every window of the program shows its icon, the welcome dialog among
    // them, which has no owner to take it from. Handing the window system
    // every size of it takes a tenth of the start: the dialog shows first
    // and takes it a moment later.
    QTimer::singleShot(0, [] { QApplication::setWindowIcon(LoadIcon("ICON_2")); });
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

void TQuorvelWindow::CreateForm() {
    const auto scale = [this](int value) { return ScaleCoordinate(value, MF); };
    for (int index = 0; index < InputFieldCount; ++index) {
        const EWI& row = QVWEWI[index];
        auto* field = new TQVWEdit(this, FirstInputFieldId + index, row.IText, scale(row.X),
                                   scale(row.Y), scale(row.Width), scale(row.Height), row.TextLen);
        field->setAccessibleName(QString::fromUtf8(InputFieldNames[index]));
        field->setPalette(OnWhiteBox(field->palette()));
        ptEditBox[index] = field;
    }
    for (int index = 0; index < ResultFieldCount; ++index) {
        const SWI& row = QVWSWI[index];
        auto* field = new TStatic(this, -1, ResultFieldInitialText, scale(row.X), scale(row.Y),
                                  scale(row.Width), scale(row.Height), row.TextLen);
        field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        field->setAccessibleName(QString::fromUtf8(ResultFieldNames[index]));
        field->setPalette(OnWhiteBox(field->palette()));
        ptStaticBox[index] = field;
    }
}

void TQuorvelWindow::UpdateScreen(int Option) {
    if (Option == 0 || Option == 2) {
        for (int slot = FirstInput; slot <= LastInput; ++slot)
            ptEditBox[slot]->SetText(FieldText(slot, V[slot]));
    }
    if (Option == 1 || Option == 2) {
        for (int slot = FirstResult; slot <= LastResult; ++slot)
            ptStaticBox[slot - FirstResult]->SetText(FieldText(slot, V[slot]));
    }
}

void TQuorvelWindow::UpdateVariables() {
    for (int slot = FirstInput; slot <= LastInput; ++slot)
        V[slot] = ParseValue(ptEditBox[slot]->GetText(FieldReadCount));
}

const char* TQuorvelWindow::GetClassName() const { return "QUORVEL:MAIN"; }

void TQuorvelWindow::GetWindowClass(TWindowClass& wc) {
    TFrameWindow::GetWindowClass(wc);
    wc.IconName = "ICON_2";
    wc.MenuName = "MENU_1";
}

void TQuorvelWindow::Paint(QPainter& dc, bool, const TRect&) {
    // On a scaled screen the picture drawn for its pixels, sharp; one drawn
    // for other pixels is scaled smoothly, never blocky.
    const QImage bitmap =
        LoadBitmap(ScreenClassFor(ScreenWidth).BitmapName, dc.deviceTransform().m11());
    dc.setRenderHint(QPainter::SmoothPixmapTransform);
    dc.drawImage(QPointF(0, 0), bitmap);
}
