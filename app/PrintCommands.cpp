#include "app/QuorvelWindow.h"
#include "print/WindowPrintout.h"

void TQuorvelWindow::CmFilePrint() {
    if (!Printer) return;
    TWindowPrintout printout("Quorvel", this);
    printout.SetBanding(true);
    // The printing service reports its own failures.
    Printer->Print(this, printout, true);
}

void TQuorvelWindow::CmFilePrinterSetup() {
    if (Printer) Printer->Setup(this);
}
