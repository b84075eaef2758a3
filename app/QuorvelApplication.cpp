#include "app/QuorvelApplication.h"

#include <QGuiApplication>

#include "app/QuorvelWindow.h"

// The desktop entry's name, which a Wayland compositor takes as the window's
// application id to find its icon and name.
TQuorvelApplication::TQuorvelApplication(const char* lpszName, int nCmdShow)
    : TApplication(lpszName, nCmdShow) {
    QGuiApplication::setDesktopFileName(QStringLiteral(QUORVEL_APP_ID));
}

void TQuorvelApplication::InitMainWindow() {
    MainWindow = std::make_unique<TQuorvelWindow>(nullptr, "QUORVEL 95", nullptr, false);
}
