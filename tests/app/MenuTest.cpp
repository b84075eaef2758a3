// The menu and the commands other than Pay Calculation: greying, Exit with
// and without the goodbye dialog, About, Help, and the answer to anything
// not implemented.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include "MainWindowFixture.h"
#include "controls/QVWEdit.h"
#include "platform/HelpViewer.h"
#include "platform/MessageBox.h"
#include "resources/CommandIds.h"

namespace {
using A = ModalAnswerer;

class MenuTest : public MainWindowFixture {
  protected:
    // The base SetUp has to run first: it prepares the answerer that OpenWindow needs for the
    // welcome dialog.
    void SetUp() override {
        MainWindowFixture::SetUp();
        OpenWindow(640);
    }

    // The menus in menu bar order: File at 0, Calc at 1, Help at 2. Callers use the pointers
    // unchecked, so every item of the bar must have a menu.
    QList<QMenu*> Popups() const {
        QList<QMenu*> popups;
        for (QAction* item : window_->menuBar()->actions()) popups << item->menu();
        return popups;
    }
};

TEST_F(MenuTest, MenuHasItsItemsInOrderWithTheirAccessLetters) {
    // Flattens the menus into one list, so that a single comparison covers order, texts,
    // separators and command ids. A popup adds its title, an item its text and id, as in
    // "&New=100", and a separator a dash.
    QStringList shown;
    for (QMenu* popup : Popups()) {
        shown << popup->title();
        for (QAction* item : popup->actions())
            shown << (item->isSeparator() ? "-" : item->text() + "=" + item->data().toString());
    }
    const QStringList expected = {"&File",
                                  "&New=100",
                                  "&Open...=110",
                                  "&Save=120",
                                  "Save&As...=130",
                                  "-",
                                  "&Print...=140",
                                  "P&rinter setup...=145",
                                  "-",
                                  "&Exit\tALT+F4=150",
                                  "&Calc",
                                  "&Pay Calculation=300",
                                  "&Help",
                                  "&Search=410",
                                  "&Contents=400",
                                  "&Using help=420",
                                  "-",
                                  "&About...=430"};
    EXPECT_EQ(shown, expected);
    EXPECT_TRUE(window_->MenuItem(CM_EXIT)->shortcut().isEmpty())
        << "ALT+F4 is the window manager's";
}

TEST_F(MenuTest, ItemsWithoutAnEnablerAreGreyedWhenTheirPopupOpens) {
    // Calls the enabling step directly for each popup, without showing any; the next test covers
    // the opening itself.
    for (QMenu* popup : Popups()) window_->EnableMenuItems(popup);
    for (const uint id : {CM_NEW, CM_HELPSEARCH, CM_HELPUSING})
        EXPECT_FALSE(window_->MenuItem(id)->isEnabled()) << id;
    for (const uint id : {CM_OPEN, CM_SAVE, CM_SAVEAS, CM_PRINT, CM_PRINTERSETUP, CM_EXIT,
                          CM_CALCULATE, CM_HELPCONTENTS, CM_ABOUT})
        EXPECT_TRUE(window_->MenuItem(id)->isEnabled()) << id;
}

TEST_F(MenuTest, OpeningAPopupAsksForItsItems) {
    QMenu* help = Popups().at(2);
    // popup() returns at once, where exec() would block until the menu closed, so the checks run
    // while it is open.
    help->popup(QPoint(0, 0));
    EXPECT_FALSE(window_->MenuItem(CM_HELPSEARCH)->isEnabled());
    EXPECT_TRUE(window_->MenuItem(CM_ABOUT)->isEnabled());
    help->hide();
}

TEST_F(MenuTest, CommandsNotImplementedSaySo) {
    // EvCommand is called directly because New, Search and Using help are greyed, and triggering a
    // disabled action does nothing. 999 belongs to no menu item and stands for an unknown command.
    for (const uint id : std::initializer_list<uint>{999, CM_NEW, CM_HELPSEARCH, CM_HELPUSING}) {
        // Each command opens one modal box, so its answer must be queued before the call, which
        // returns only once the box is closed.
        answerer_->Then(A::Click(IDOK));
        window_->EvCommand(id, nullptr, 0);
    }
    const std::vector<SeenModal> boxes = SeenSinceOpen();
    ASSERT_EQ(boxes.size(), 4u);
    for (const SeenModal& box : boxes) {
        EXPECT_EQ(box.Title, "Quorvel");
        EXPECT_TRUE(box.Texts.contains("Feature Not Implemented"));
        EXPECT_TRUE(box.HasOwner);
    }
    EXPECT_EQ(HMainWindow, HandleOf(window_.get()));
}

TEST_F(MenuTest, NotificationsOfTheInputFieldsCauseNothing) {
    // Thirteen ids, 600 to 612, one for each input field. The notification is first sent by hand
    // and then caused by real typing; neither may open a box.
    for (uint id = 600; id <= 612; ++id) window_->EvCommand(id, nullptr, EN_CHANGE);
    QTest::keyClicks(ptEditBox[0], "12");
    QApplication::processEvents();
    EXPECT_TRUE(SeenSinceOpen().empty());
}

TEST_F(MenuTest, ExitShowsTheGoodbyeDialogThenCloses) {
    bool windowShownDuringGoodbye = false;
    // The window's visibility has to be read while the dialog is open, since the window is hidden
    // by the time trigger() returns. The callback records it, and then OK is clicked.
    answerer_->Then(A::Inspect([&](QWidget*) { windowShownDuringGoodbye = window_->isVisible(); },
                               A::Click(IDOK)));
    window_->MenuItem(CM_EXIT)->trigger();
    const std::vector<SeenModal> seen = SeenSinceOpen();
    ASSERT_EQ(seen.size(), 1u);
    const SeenModal& goodbye = seen[0];
    EXPECT_EQ(goodbye.Title, "QVW");
    EXPECT_TRUE(
        goodbye.Texts.contains(" Thankyou for trying QVW. Please submit any comments via one of"));
    EXPECT_TRUE(goodbye.HasOwner);
    EXPECT_TRUE(windowShownDuringGoodbye);
    EXPECT_FALSE(window_->isVisible());
}

TEST_F(MenuTest, ClosingTheWindowOtherwiseShowsNoGoodbye) {
    // No answer is queued, since close() does not pass through the Exit command and must bring up
    // no dialog.
    window_->close();
    QApplication::processEvents();
    EXPECT_FALSE(window_->isVisible());
    EXPECT_TRUE(SeenSinceOpen().empty());
}

TEST_F(MenuTest, AboutShowsTheAboutDialog) {
    answerer_->Then(A::Click(IDOK));
    window_->EvCommand(CM_ABOUT, nullptr, 0);
    ASSERT_EQ(SeenSinceOpen().size(), 1u);
    EXPECT_EQ(SeenSinceOpen()[0].Title, "About Quorvel");
    EXPECT_TRUE(SeenSinceOpen()[0].Texts.contains("Quorvel For Windows"));
    EXPECT_TRUE(SeenSinceOpen()[0].Texts.contains("Version 1.0"));
}

TEST_F(MenuTest, HelpContentsOpensTheHelpDocumentMaximized) {
    window_->EvCommand(CM_HELPCONTENTS, nullptr, 0);
    // The viewer is a child of the main window in the object tree, which is how findChild reaches
    // it and why it is destroyed with the window, yet isWindow() shows that it stands as a window
    // of its own.
    auto* viewer = window_->findChild<QTextBrowser*>();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isWindow());
    // windowState() is a set of flags, so the maximized one is tested by itself.
    EXPECT_TRUE(viewer->windowState() & Qt::WindowMaximized);
    EXPECT_FALSE(viewer->toPlainText().isEmpty());
    // Asking again brings up the same viewer.
    window_->EvCommand(CM_HELPCONTENTS, nullptr, 0);
    // The count shows the reuse: a second viewer would make it 2.
    EXPECT_EQ(window_->findChildren<QTextBrowser*>().size(), 1);
    EXPECT_TRUE(SeenSinceOpen().empty());
}

TEST_F(MenuTest, HelpThatCannotBeFoundFailsSilently) {
    QTemporaryDir empty;
    // The folder exists but holds no help document, so the lookup fails in the file and not in the
    // path.
    SetHelpFolder(empty.path());
    window_->EvCommand(CM_HELPCONTENTS, nullptr, 0);
    QApplication::processEvents();
    EXPECT_EQ(window_->findChild<QTextBrowser*>(), nullptr);
    EXPECT_TRUE(SeenSinceOpen().empty());
    // By the Windows convention for WinExec, a result below 32 is an error, and 2 means that the
    // file was not found.
    EXPECT_EQ(WinExec("winhelp.exe qvw.hlp", SW_SHOWMAXIMIZED), 2u);
}
}  // namespace
