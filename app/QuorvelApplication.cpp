#include "app/QuorvelApplication.h"

#include "app/QuorvelWindow.h"

TQuorvelApplication::TQuorvelApplication(const char* lpszName, int nCmdShow)
    : TApplication(lpszName, nCmdShow) {}

void TQuorvelApplication::InitMainWindow() {
    MainWindow = std::make_unique<TQuorvelWindow>(nullptr, "QUORVEL 95", nullptr, false);
}
