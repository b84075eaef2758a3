#include "platform/Application.h"

#include "platform/QtMessageBox.h"

namespace {
int qtArgumentCount = 1;
char qtProgramName[] = "quorvel95";
char* qtArguments[] = {qtProgramName, nullptr};
}  // namespace

TApplication::TApplication(const char* name, int cmdShow) : CmdShow(cmdShow) {
    if (!QApplication::instance())
        OwnQt = std::make_unique<QApplication>(qtArgumentCount, qtArguments);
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
    ShowWindow(MainWindow.get(), CmdShow);
}
