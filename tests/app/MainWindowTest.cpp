#include "MainWindowTest.h"

#include <algorithm>
#include <cstring>

#include "app/QuorvelWindow.h"
#include "engine/ValueTable.h"
#include "platform/HelpViewer.h"
#include "platform/QtMessageBox.h"
#include "platform/SystemMetrics.h"
#include "report/CommentBuffer.h"
#include "tests/support/ActiveWindow.h"
#include "tests/support/QtApplication.h"

void MainWindowTest::SetUp() {
    QtTestApplication<QApplication>();
    InstallQtMessageBox();
    std::fill(std::begin(V), std::end(V), 0.0);
    std::memset(Buffer, 0, sizeof Buffer);
    std::memset(&TCommentTransferBuffer, 0, sizeof TCommentTransferBuffer);
    Answerer = std::make_unique<ModalAnswerer>();
}

void MainWindowTest::TearDown() {
    Window.reset();
    Answerer.reset();
    OverrideScreenWidth(0);
    SetHelpFolder(QString());
}

TQuorvelWindow& MainWindowTest::OpenWindow(int screenWidth) {
    OverrideScreenWidth(screenWidth);
    Answerer->Then(ModalAnswerer::Click(1));
    Window = std::make_unique<TQuorvelWindow>(nullptr, "QUORVEL 95", nullptr, false);
    Window->Create();
    ShowActive(*Window);
    SeenAtOpen = Answerer->Seen().size();
    return *Window;
}

std::vector<SeenModal> MainWindowTest::SeenSinceOpen() const {
    return {Answerer->Seen().begin() + std::ptrdiff_t(SeenAtOpen), Answerer->Seen().end()};
}

QStringList MainWindowTest::ClassesSinceOpen() const {
    return Answerer->Classes().mid(qsizetype(SeenAtOpen));
}
