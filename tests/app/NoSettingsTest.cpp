// The calculator keeps no settings: Qt's file dialog, which keeps its
// history and last folder in a settings file of its own, leaves none behind.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <cstdlib>

#include "app/QuorvelApplication.h"
#include "tests/qt/QtApplication.h"

namespace {
TEST(NoSettingsTest, TheFileDialogLeavesNoSettingsFile) {
    const QTemporaryDir config;
    const QTemporaryDir visited;
    ASSERT_TRUE(config.isValid() && visited.isValid());
    // Read by QSettings when it first finds its folders: before any here.
    ::setenv("XDG_CONFIG_HOME", config.path().toLocal8Bit().constData(), 1);

    QtTestApplication<QApplication>();
    KeepNoSettings();
    {
        QFileDialog dialog;
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setDirectory(visited.path());
        dialog.show();
        dialog.reject();
    }
    EXPECT_TRUE(QDir(config.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        << "left in " << config.path().toStdString();
}
}  // namespace
