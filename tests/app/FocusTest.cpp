// The keyboard focus of the main window: on the first field when the window
// first shows, and back on the field that had it, with its selection, after
// every dialog, message box and menu, the window taking it back itself when
// the dialogs leave it nowhere.

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "MainWindowFixture.h"
#include "controls/QVWEdit.h"
#include "engine/ValueTable.h"
#include "resources/CommandIds.h"
#include "tests/support/ActiveWindow.h"

namespace {
using A = ModalAnswerer;

using FocusTest = MainWindowFixture;

TEST_F(FocusTest, TheFirstFieldHasTheFocusWhenTheWindowFirstShows) {
    TQuorvelWindow& window = OpenWindow();
    EXPECT_EQ(QApplication::focusWidget(), ptEditBox[StraightHours]);
    // Keys to the window reach the field, as the user types them.
    QTest::keyClick(window.windowHandle(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window.windowHandle(), Qt::Key_4);
    QTest::keyClick(window.windowHandle(), Qt::Key_0);
    QTest::keyClick(window.windowHandle(), Qt::Key_Tab);
    EXPECT_EQ(ptEditBox[StraightHours]->text(), "40");
    EXPECT_EQ(QApplication::focusWidget(), ptEditBox[OvertimeHours]);
}

struct AwayCase {
    const char* Name;
    // Opens the dialog, message box or menu and answers it.
    std::function<void(TQuorvelWindow& window, ModalAnswerer& answerer)> Go;
    friend void PrintTo(const AwayCase& c, std::ostream* os) { *os << c.Name; }
};

// A command chosen from the menu, its modal windows answered.
std::function<void(TQuorvelWindow&, ModalAnswerer&)> Command(
    uint id, const std::vector<A::Action>& answers) {
    return [id, answers](TQuorvelWindow& window, ModalAnswerer& answerer) {
        for (const A::Action& answer : answers) answerer.Then(answer);
        window.MenuItem(id)->trigger();
    };
}

// Closes the menu with Escape, then the menu bar's hold on the keys. The
// offscreen platform leaves the closed menu active, where a window manager
// makes the window active again.
void CloseMenus(TQuorvelWindow& window) {
    for (int i = 0; i < 2 && (QApplication::activePopupWidget() || window.menuBar()->hasFocus());
         ++i)
        QTest::keyClick(QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                          : window.menuBar(),
                        Qt::Key_Escape);
    ShowActive(window);
}

const AwayCase AwayCases[] = {
    {"AboutDialog", Command(CM_ABOUT, {A::Click(IDOK)})},
    {"MessageBox", Command(CM_SAVE, {A::Click(IDCANCEL)})},
    {"PayCalculationQuestion", Command(CM_CALCULATE, {A::Click(IDCANCEL)})},
    {"FileChooser", Command(CM_SAVEAS, {A::Reject()})},
    {"PrinterSetup", Command(CM_PRINTERSETUP, {A::Reject()})},
    {"CommentAndPrintDialogs", Command(CM_PRINT, {A::Click(IDCANCEL), A::Reject()})},
    {"MenuOpenedByTheMouse",
     [](TQuorvelWindow& window, ModalAnswerer&) {
         QAction* file = window.menuBar()->actions().front();
         window.menuBar()->setActiveAction(file);
         ASSERT_TRUE(QTest::qWaitFor([&] { return file->menu()->isVisible(); }));
         CloseMenus(window);
     }},
    {"MenuOpenedByAltF",
     [](TQuorvelWindow& window, ModalAnswerer&) {
         QTest::keyClick(window.windowHandle(), Qt::Key_F, Qt::AltModifier);
         ASSERT_TRUE(QTest::qWaitFor(
             [&] { return window.menuBar()->actions().front()->menu()->isVisible(); }));
         CloseMenus(window);
     }},
};

class FocusReturnTest : public MainWindowFixture, public ::testing::WithParamInterface<AwayCase> {};

TEST_P(FocusReturnTest, GoesBackToTheFieldThatHadItWithItsSelection) {
    TQuorvelWindow& window = OpenWindow();
    TEdit* field = ptEditBox[HourlyRate];
    field->setFocus();
    field->setSelection(1, 3);
    GetParam().Go(window, *answerer_);
    EXPECT_EQ(answerer_->Unexpected(), 0);
    // No window manager makes the window active again on the offscreen
    // platform: the window does it itself.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == field; }));
    EXPECT_EQ(field->selectedText(), "0.0");
}

INSTANTIATE_TEST_SUITE_P(Away, FocusReturnTest, ::testing::ValuesIn(AwayCases),
                         [](const auto& info) { return std::string(info.param.Name); });
}  // namespace
