#pragma once
// The main window: the form and every command. The window itself (form,
// transfer, paint) is in QuorvelWindow.cpp; EvCommand and the command
// handlers are in QuorvelCommands.cpp.
//
// Data flow. The value table V (app/WindowData.h) is the one store of
// numbers; the form and V are kept in step only at fixed moments. Typing
// changes only a field. Pay Calculation reads the thirteen input fields into
// V[0..12] (UpdateVariables), asks for other pay, holiday hours worked and
// double-time hours in input dialogs prefilled from V, runs Calc, and writes
// the twelve results back to the result fields (UpdateScreen(1)). Save and
// Save As read the form into V first; Open rewrites the whole form from V
// (UpdateScreen(2)); Print prints V as it stands, without reading the form.
// Commands arrive from the menu at EvCommand, one switch over the command
// ids; the keys of the input fields are the fields' own (controls/QVWEdit.h).
//
// The window picks its size once, from the screen width: the scale factor MF
// of the layout (app/FormLayout.h) and the background picture, drawn unscaled
// at the top-left corner on every paint. The fields never move.

#include <memory>
#include <string>

#include "app/FormLayout.h"
#include "platform/Dialog.h"
#include "platform/FileDialog.h"
#include "platform/FrameWindow.h"
#include "platform/Printer.h"
#include "platform/Static.h"

// The text through which the Pay Calculation questions are prefilled and
// answered: at most 6 characters and the terminator.
constexpr int BufferSize = 7;
extern char Buffer[BufferSize];

// Characters of an input field that reach the value table: the first 7.
constexpr int FieldReadCount = 8;

class TQuorvelWindow : public TFrameWindow {
  public:
    // Builds the form and runs the welcome dialog before it returns, so the
    // welcome dialog shows before the window does. No client window of the
    // caller's own is supported (see TFrameWindow).
    TQuorvelWindow(TWindow* pwParent, const char* lpszTitle, TWindow* pwClient,
                   bool bShrinkToClient);
    ~TQuorvelWindow() override;

    void EvCommand(uint Id, HWND hWndCtl, uint notifyCode) override;
    void EvMenuEnable(TCommandEnabler& tce);

    // 0: the input fields from V[0..12]; 1: the result fields from
    // V[13..24]; 2: both, inputs first; any other value: nothing.
    void UpdateScreen(int Option);
    // The first 7 characters of each input field, parsed, into V[0..12].
    void UpdateVariables();

    // Opens `fileName` as Open does once its chooser has confirmed that name:
    // its messages, the whole form from V, and Save writing to it after.
    void OpenNamed(const std::string& fileName);

    // The file choosers' shared record: its name is the one Save writes to.
    std::unique_ptr<TOpenSaveDialog::TData> FileData;
    // The result fields; ptStaticBox[k] shows V[13 + k].
    TStatic* ptStaticBox[ResultFieldCount] = {};
    // Keeps the chosen printer and its settings from one Print to the next.
    std::unique_ptr<TPrinter> Printer;
    int ScreenWidth;
    double MF;

  protected:
    bool Find(TCommandEnabler& enabler) override;
    const char* GetClassName() const override;
    void GetWindowClass(TWindowClass& wc) override;
    void Paint(QPainter& dc, bool erase, const TRect& rect) override;
    // Open: a chosen file into V, then the whole form from V, chosen or not.
    virtual void CMFileOpen();
    // Save As: V into a chosen file, asking before one is replaced.
    virtual void CMSaveAs();

  private:
    void CreateForm();
    void CmPayCalculation();
    // Asks one question of Pay Calculation; a confirmed answer goes to V[slot].
    void AskValue(int slot, const char* title, const char* prompt);
    void CmExit();
    void CmFilePrint();
    void CmFilePrinterSetup();

    TDialog* PIntro = nullptr;
    TDialog* PExit = nullptr;
};
