// Where the window starts and stops the reading of a roster. It reads
// nothing yet: it shows the loading's states, and the roster as loaded once
// the event loop comes back, so that the window's states can be seen and
// tested before the roster's store is joined to them.

#include "payrunwindow/PayRunWindow.h"

void PayRunWindow::StartLoading(const QString& path) {
    ShowLoadingState(path);
    QMetaObject::invokeMethod(
        this,
        [this, path] {
            if (loadingPath_ == path) FinishLoading();
        },
        Qt::QueuedConnection);
}

void PayRunWindow::CancelLoading() { EndLoadingState(); }
