#include "app/QuorvelApplication.h"

#include <QGuiApplication>
#include <QSettings>
#include <QTimer>
#include <filesystem>
#include <memory>
#include <system_error>

#include "app/QuorvelWindow.h"

namespace {
// The full path, as the file chooser hands it to Open; the name as given
// where the current folder is gone.
std::string FullPath(const char* fileName) {
    std::error_code failed;
    const std::filesystem::path full = std::filesystem::absolute(fileName, failed);
    return failed ? std::string(fileName) : full.lexically_normal().string();
}
}  // namespace

void KeepNoSettings() {
    // Qt's file dialog keeps its history and last folder in QtProject.conf
    // through QSettings, with no way to turn it off; a path that can hold no
    // file leaves every QSettings of the program unread and unwritten.
    const QString nowhere = QStringLiteral("/dev/null");
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        for (const QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope})
            QSettings::setPath(format, scope, nowhere);
}

// The desktop entry's name, which a Wayland compositor takes as the window's
// application id to find its icon and name.
TQuorvelApplication::TQuorvelApplication(const char* lpszName, int nCmdShow, const char* fileName)
    : TApplication(lpszName, nCmdShow), startFile_(fileName ? FullPath(fileName) : std::string()) {
    KeepNoSettings();
    QGuiApplication::setDesktopFileName(QStringLiteral(QUORVEL_APP_ID));
}

void TQuorvelApplication::InitMainWindow() {
    auto window = std::make_unique<TQuorvelWindow>(nullptr, "QUORVEL 95", nullptr, false);
    // Opened once the loop runs, so after the window is on screen: the
    // window owns the file's messages.
    if (!startFile_.empty()) {
        QTimer::singleShot(0, window.get(),
                           [this, shown = window.get()] { shown->OpenNamed(startFile_); });
    }
    MainWindow = std::move(window);
}
