/*
 * Gives each GUI test cleared global data, a fresh answerer and, on request, a shown and active
 * main window.
 */
#include "GuiTest.h"

#include <QTest>
#include <algorithm>
#include <cstring>

#include "app/FormTransfer.h"
#include "engine/ValueTable.h"
#include "platform/HelpViewer.h"
#include "platform/QtMessageBox.h"
#include "platform/SystemMetrics.h"
#include "report/CommentBuffer.h"
#include "tests/support/QtApplication.h"

void GuiTest::SetUp() {
    QtTestApplication<QApplication>();
    InstallQtMessageBox();
    // These buffers are global and outlive a test, so leftovers would leak into the next.
    std::fill(std::begin(V), std::end(V), 0.0);
    std::memset(Buffer, 0, sizeof Buffer);
    std::memset(&TCommentTransferBuffer, 0, sizeof TCommentTransferBuffer);
    Answerer = std::make_unique<ModalAnswerer>();
}

void GuiTest::TearDown() {
    // The window goes first, while an answerer still exists for any modal it might raise.
    Window.reset();
    Answerer.reset();
    OverrideScreenWidth(0);
    SetHelpFolder(QString());
}

TQuorvelWindow& GuiTest::OpenWindow(int screenWidth) {
    OverrideScreenWidth(screenWidth);
    // Queued before the window is created, because a modal dialog would block the calls below.
    Answerer->Then(ModalAnswerer::Click(1));
    Window = std::make_unique<TQuorvelWindow>(nullptr, "QUORVEL 95", nullptr, false);
    Window->Create();
    Window->show();
    Window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(Window.get()));
    return *Window;
}
