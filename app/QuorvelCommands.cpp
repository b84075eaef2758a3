#include <algorithm>
#include <cstring>
#include <string>

#include "app/CommentDialog.h"
#include "app/QuorvelWindow.h"
#include "app/WindowData.h"
#include "engine/ParseValue.h"
#include "engine/TextRules.h"
#include "platform/HelpViewer.h"
#include "platform/InputDialog.h"
#include "platform/MessageBox.h"
#include "print/WindowPrintout.h"
#include "resources/CommandIds.h"

namespace {
// The commands that stay enabled in the menu; every other item is greyed.
constexpr TCommandEnablerEntry<TQuorvelWindow> ResponseTable[] = {
    {CM_PRINTERSETUP, &TQuorvelWindow::EvMenuEnable}, {CM_PRINT, &TQuorvelWindow::EvMenuEnable},
    {CM_SAVE, &TQuorvelWindow::EvMenuEnable},         {CM_SAVEAS, &TQuorvelWindow::EvMenuEnable},
    {CM_OPEN, &TQuorvelWindow::EvMenuEnable},         {CM_EXIT, &TQuorvelWindow::EvMenuEnable},
    {CM_HELPCONTENTS, &TQuorvelWindow::EvMenuEnable}, {CM_ABOUT, &TQuorvelWindow::EvMenuEnable},
    {CM_CALCULATE, &TQuorvelWindow::EvMenuEnable},
};

bool IsInputFieldId(uint id) {
    return id >= FirstInputFieldId && id < FirstInputFieldId + InputFieldCount;
}
}  // namespace

bool TQuorvelWindow::Find(TCommandEnabler& enabler) {
    return DispatchCommandEnabler(*this, ResponseTable, enabler);
}

void TQuorvelWindow::EvMenuEnable(TCommandEnabler& tce) { tce.Enable(true); }

void TQuorvelWindow::EvCommand(uint Id, HWND, uint) {
    HMainWindow = HandleOf(this);
    switch (Id) {
        case CM_OPEN:
            CMFileOpen();
            break;
        case CM_SAVE:
            // No chooser: before the first confirmed Open or Save As the name
            // is empty, and the pay file reports that it cannot be written.
            UpdateVariables();
            File(1, FileData->FileName.data());
            break;
        case CM_SAVEAS:
            UpdateVariables();
            CMSaveAs();
            break;
        case CM_PRINT:
            // Cancel keeps the comment from before; the report prints anyway.
            ExecDialog(new TCommentDialog(this, &TCommentTransferBuffer, "DIALOG_3"));
            CmFilePrint();
            break;
        case CM_PRINTERSETUP:
            CmFilePrinterSetup();
            break;
        case CM_EXIT:
            CmExit();
            break;
        case CM_CALCULATE:
            CmPayCalculation();
            break;
        case CM_HELPCONTENTS:
            // A help document that cannot be shown is not worth a message.
            WinExec("winhelp.exe qvw.hlp", SW_SHOWMAXIMIZED);
            break;
        case CM_ABOUT:
            ExecDialog(new TDialog(this, "DIALOG_1"));
            break;
        default:
            // The fields' notifications (a changed text) ask for nothing.
            if (!IsInputFieldId(Id))
                MessageBox(HMainWindow, "Feature Not Implemented", "Quorvel", MB_OK);
            break;
    }
}

void TQuorvelWindow::CmExit() {
    if (PExit) {
        ExecDialog(PExit);
        PExit = nullptr;
    }
    SendMessage(HMainWindow, WM_SYSCOMMAND, SC_CLOSE, 0);
}

void TQuorvelWindow::CMFileOpen() {
    const int iRetVal = TFileOpenDialog(this, *FileData).Execute();
    if (iRetVal == IDOK) File(0, FileData->FileName.data());
    // A cancelled or refused file leaves V as it was, and the form shows it
    // all the same: what was typed since V was last filled is replaced.
    UpdateScreen(2);
}

void TQuorvelWindow::OpenNamed(const std::string& fileName) {
    HMainWindow = HandleOf(this);
    FileData->FileName = fileName;
    File(0, FileData->FileName.data());
    UpdateScreen(2);
}

void TQuorvelWindow::CMSaveAs() {
    if (TFileSaveDialog(this, *FileData).Execute() == IDOK) File(2, FileData->FileName.data());
}

void TQuorvelWindow::CmPayCalculation() {
    UpdateVariables();
    AskValue(OtherPay, "Other Pay", "Other Pay:");
    if (V[HolidayHours] != 0)
        AskValue(HolidayHoursWorked, "Holiday Hours", "Number of holiday hours worked:");
    if (V[OvertimeHours] != 0)
        AskValue(DoubleTimeHours, "Double Time Hours",
                 "Number overtime hours counted as double time:");
    Calc();
    UpdateScreen(1);
}

void TQuorvelWindow::AskValue(int slot, const char* title, const char* prompt) {
    const std::string prefill = DialogText(V[slot]);
    const std::size_t length = std::min<std::size_t>(prefill.size(), BufferSize - 1);
    std::memcpy(Buffer, prefill.data(), length);
    Buffer[length] = '\0';
    TInputDialog dialog(this, title, prompt, Buffer, BufferSize);
    if (dialog.Execute() == IDOK) V[slot] = ParseValue(Buffer);
}

void TQuorvelWindow::CmFilePrint() {
    if (!Printer) return;
    TWindowPrintout printout("Quorvel", this, V, TCommentTransferBuffer);
    printout.SetBanding(true);
    // The printing service reports its own failures.
    Printer->Print(this, printout, true);
}

void TQuorvelWindow::CmFilePrinterSetup() {
    if (Printer) Printer->Setup(this);
}
