// The program's run: the welcome dialog before the main window, the event
// loop until the window closes, a status of 0 after a normal close, and a
// start that leaves the printing system alone.

#include <QApplication>
#include <QTimer>

#include "MainWindowFixture.h"
#include "app/QuorvelApplication.h"
#include "platform/SystemMetrics.h"
#include "resources/CommandIds.h"
#include "tests/support/ActiveWindow.h"
#include "tests/support/PrintPlugin.h"

namespace {
using A = ModalAnswerer;

// Finds the window by its object name among the top-level widgets. One that exists but is still
// hidden does not count.
bool MainWindowOnScreen() {
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == "QUORVEL:MAIN" && window->isVisible()) return true;
    }
    return false;
}

// ThroughExit chooses between the menu's Exit command, which asks a question first, and a plain
// close() of the window.
struct RunCase {
    const char* Name;
    bool ThroughExit;
};

class ApplicationTest : public MainWindowFixture, public ::testing::WithParamInterface<RunCase> {};

TEST_P(ApplicationTest, WelcomeComesFirstAndTheRunEndsWithStatusZeroWhenTheWindowCloses) {
    OverrideScreenWidth(800);
    // Starts as true, the wrong answer, so the check after the run fails if the welcome dialog
    // never appears to set it.
    bool windowDuringWelcome = true;
    answerer_->Then(
        A::Inspect([&](QWidget*) { windowDuringWelcome = MainWindowOnScreen(); }, A::Click(IDOK)));
    if (GetParam().ThroughExit) answerer_->Then(A::Click(IDOK));

    TQuorvelApplication application("QUORVEL");
    // Run() does not return until the window closes, so the closing has to come from within its
    // event loop. The timer looks every 10 ms and does nothing while the main window is absent or
    // hidden, as during the welcome dialog.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (!application.MainWindow || !application.MainWindow->isVisible()) return;
        // Must come before the close: the question that Exit asks runs an event loop of its own,
        // in which a live timer would send the command again.
        closer.stop();
        if (GetParam().ThroughExit) {
            application.MainWindow->EvCommand(CM_EXIT, nullptr, 0);
        } else {
            application.MainWindow->close();
        }
    });
    closer.start(10);

    application.Run();
    EXPECT_EQ(application.Status, 0);
    EXPECT_FALSE(windowDuringWelcome);
    const std::vector<SeenModal>& seen = answerer_->Seen();
    // Two dialogs through Exit, the welcome and the question, and one otherwise. The assertion
    // also guards seen[0] below.
    ASSERT_EQ(seen.size(), GetParam().ThroughExit ? 2u : 1u);
    EXPECT_FALSE(seen[0].HasOwner) << "the welcome dialog shows on its own";
    EXPECT_EQ(answerer_->Unexpected(), 0);
}

INSTANTIATE_TEST_SUITE_P(Closes, ApplicationTest,
                         ::testing::Values(RunCase{"ByTheWindowManager", false},
                                           RunCase{"ThroughFileExit", true}),
                         [](const auto& info) { return std::string(info.param.Name); });
using StartTest = MainWindowFixture;

TEST_F(StartTest, ReachesThePrintingSystemOnlyAtTheFirstPrinterSetup) {
    // A plug-in stays loaded for the life of the process, so after an earlier load the checks
    // below could not tell who caused it.
    if (PrintPluginLoaded()) GTEST_SKIP() << "an earlier test of this process loaded the plug-in";
    bool loadedDuringWelcome = true;
    answerer_->Then(
        A::Inspect([&](QWidget*) { loadedDuringWelcome = PrintPluginLoaded(); }, A::Click(IDOK)));
    window_ = std::make_unique<TQuorvelWindow>(nullptr, "QUORVEL 95", nullptr, false);
    window_->Create();
    ShowActive(*window_);
    EXPECT_FALSE(loadedDuringWelcome);
    EXPECT_FALSE(PrintPluginLoaded()) << "nor once the window shows";
    ASSERT_NE(window_->Printer, nullptr) << "the printer object is made all the same";

    answerer_->Then(A::Reject());
    window_->EvCommand(CM_PRINTERSETUP, nullptr, 0);
    EXPECT_EQ(answerer_->Classes().back(), "TPrinterSetupDialog");
    // Where no plug-in is installed there is nothing to load, and the dialog's appearance is the
    // whole check.
    if (PrintPluginInstalled()) {
        EXPECT_TRUE(PrintPluginLoaded());
    }
}
}  // namespace
