#pragma once
// The pay run's window as a benchmark drives it: on Qt's offscreen platform
// unless another is chosen, its settings in the run's scratch folder, never
// the user's, and a roster opened, with the choices proposed for it kept and
// its pay date confirmed as a clerk's OK in Run › Settings keeps them, so
// that it can be exported at once, and waited for until it is shown.

#include <QDate>
#include <QEventLoop>
#include <QObject>
#include <QSettings>
#include <QString>
#include <QtGlobal>
#include <string>

#include "payrunwindow/PayRunWindow.h"
#include "payrunwindow/StoredRunChoices.h"
#include "tests/fixtures/ScratchDirectory.h"

// Before the application is made.
inline void PrepareBenchWindow(const ScratchDirectory& directory) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QString::fromStdString(directory / "settings"));
}

// Opens the roster at `path` and returns once it is shown with its totals.
inline void OpenShown(PayRunWindow& window, const std::string& path) {
    const QString roster = QString::fromStdString(path);
    QSettings settings;
    const QDate today = QDate::currentDate();
    RunChoices choices =
        LoadRunChoices(settings, roster, TDate{today.day(), today.month(), today.year()});
    choices.PayDateProposed = false;
    SaveRunChoices(settings, roster, choices);
    QEventLoop loop;
    QObject::connect(&window, &PayRunWindow::RosterShown, &loop, &QEventLoop::quit);
    window.Open(roster);
    loop.exec();
}
