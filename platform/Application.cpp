#include "platform/Application.h"

#include "platform/QtMessageBox.h"

namespace {
int QtArgumentCount = 1;
char QtProgramName[] = "quorvel95";
char* QtArguments[] = {QtProgramName, nullptr};
}  // namespace

TApplication::TApplication(const char* name, int cmdShow) : cmdShow_(cmdShow) {
    if (!QApplication::instance())
        ownQt_ = std::make_unique<QApplication>(QtArgumentCount, QtArguments);
    QApplication::setApplicationName(QString::fromUtf8(name));
    InstallQtMessageBox();
}

// The main window goes before the Qt application it lives in.
TApplication::~TApplication() { MainWindow.reset(); }

int TApplication::Run() {
    InitApplication();
    InitInstance();
    if (!MainWindow) return Status;
    // The loop ends when the main window closes, whatever other windows (the
    // help viewer) are still open.
    QApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(MainWindow.get(), &TFrameWindow::Closed, QApplication::instance(),
                     &QCoreApplication::quit, Qt::QueuedConnection);
    return QApplication::exec();
}

void TApplication::InitApplication() {}

void TApplication::InitInstance() {
    InitMainWindow();
    if (!MainWindow) return;
    MainWindow->Create();
    ShowWindow(MainWindow.get(), cmdShow_);
}
