/*
 * Gives each test a main window over cleared global state and undoes the overrides afterwards.
 * SetUp empties the value table and the comment buffers and makes the answerer, which OpenWindow
 * needs for the welcome dialog. OpenWindow then notes how many modal windows were seen, and the
 * two SinceOpen methods skip that many.
 */
#include "MainWindowTest.h"

#include <algorithm>
#include <cstring>

#include "app/QuorvelWindow.h"
#include "engine/ValueTable.h"
#include "platform/HelpViewer.h"
#include "platform/QtMessageBox.h"
#include "platform/SystemMetrics.h"
#include "report/CommentBuffer.h"
#include "tests/qt/QtApplication.h"
#include "tests/support/ActiveWindow.h"

void MainWindowTest::SetUp() {
    QtTestApplication<QApplication>();
    InstallQtMessageBox();
    std::fill(std::begin(V), std::end(V), 0.0);
    std::memset(Buffer, 0, sizeof Buffer);
    std::memset(&TCommentTransferBuffer, 0, sizeof TCommentTransferBuffer);
    answerer_ = std::make_unique<ModalAnswerer>();
}

void MainWindowTest::TearDown() {
    // The window goes first, so the answerer outlives it.
    window_.reset();
    answerer_.reset();
    OverrideScreenWidth(0);
    SetHelpFolder(QString());
}

TQuorvelWindow& MainWindowTest::OpenWindow(int screenWidth) {
    OverrideScreenWidth(screenWidth);
    // Queued before the constructor runs, because that is where the welcome dialog appears.
    answerer_->Then(ModalAnswerer::Click(1));
    window_ = std::make_unique<TQuorvelWindow>(nullptr, "QUORVEL 95", nullptr, false);
    window_->Create();
    ShowActive(*window_);
    seenAtOpen_ = answerer_->Seen().size();
    return *window_;
}

std::vector<SeenModal> MainWindowTest::SeenSinceOpen() const {
    return {answerer_->Seen().begin() + std::ptrdiff_t(seenAtOpen_), answerer_->Seen().end()};
}

QStringList MainWindowTest::ClassesSinceOpen() const {
    return answerer_->Classes().mid(qsizetype(seenAtOpen_));
}
