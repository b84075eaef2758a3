#include "app/QuorvelWindow.h"
#include "file/PayFile.h"

void TQuorvelWindow::CMFileOpen() {
    const int iRetVal = TFileOpenDialog(this, *FileData).Execute();
    if (iRetVal == IDOK) File(0, FileData->FileName.data());
    // A cancelled or refused file leaves V as it was, and the form shows it
    // all the same: what was typed since V was last filled is replaced.
    UpdateScreen(2);
}

void TQuorvelWindow::CMSaveAs() {
    if (TFileSaveDialog(this, *FileData).Execute() == IDOK) File(2, FileData->FileName.data());
}
