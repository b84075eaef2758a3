// A screen shorter than the form: the form scrolls inside a window the
// screen's height, laid out as the screen's width says. Where it fits,
// nothing scrolls.

#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <ostream>
#include <string>

#include "MainWindowFixture.h"
#include "app/WindowData.h"
#include "controls/QVWEdit.h"
#include "engine/ValueTable.h"
#include "platform/SystemMetrics.h"

namespace {
struct ScreenCase {
    int Width;         // the screen's
    QSize FullScreen;  // the client area a full-screen window has there
    bool Scrolls;
    QSize Form;  // the picture's size at that width
    friend void PrintTo(const ScreenCase& c, std::ostream* os) {
        *os << c.Width << " wide, " << c.FullScreen.height() << " high below the title bar";
    }
};

class ShortScreenTest : public MainWindowFixture, public ::testing::WithParamInterface<ScreenCase> {
  protected:
    void TearDown() override {
        MainWindowFixture::TearDown();
        OverrideFullScreen(0, 0);
    }
};

TEST_P(ShortScreenTest, TheFormScrollsOnlyWhereTheScreenIsShorter) {
    const ScreenCase& c = GetParam();
    OverrideFullScreen(c.FullScreen.width(), c.FullScreen.height());
    TQuorvelWindow& window = OpenWindow(c.Width);
    QWidget* form = window.ClientArea();
    const int menu = window.menuBar()->height();
    // The layout is the width's, whatever the height.
    EXPECT_EQ(form->size().expandedTo(c.Form), form->size());
    EXPECT_EQ(ptEditBox[StraightHours]->parentWidget(), form);
    auto* scroller = qobject_cast<QScrollArea*>(window.centralWidget());
    if (!c.Scrolls) {
        EXPECT_EQ(window.centralWidget(), form);
        EXPECT_EQ(window.size(), QSize(c.Form.width(), c.Form.height() + menu));
        return;
    }
    ASSERT_NE(scroller, nullptr);
    EXPECT_EQ(scroller->widget(), form);
    EXPECT_EQ(QApplication::focusWidget(), ptEditBox[StraightHours]) << "typing starts there";
    EXPECT_LE(window.height(), c.FullScreen.height());
    EXPECT_LE(window.width(), c.FullScreen.width());
    EXPECT_TRUE(scroller->verticalScrollBar()->isVisible());

    // Net pay, at the foot of the form, can be brought into view.
    QWidget* netPay = window.ptStaticBox[NetPay - FirstResult];
    const QRect visible = scroller->viewport()->rect();
    EXPECT_FALSE(
        visible.contains(QRect(netPay->mapTo(scroller->viewport(), QPoint()), netPay->size())));
    scroller->verticalScrollBar()->setValue(scroller->verticalScrollBar()->maximum());
    EXPECT_TRUE(
        visible.contains(QRect(netPay->mapTo(scroller->viewport(), QPoint()), netPay->size())));

    // The field that takes the focus comes into view.
    scroller->verticalScrollBar()->setValue(scroller->verticalScrollBar()->maximum());
    ptEditBox[TaxableDeductions]->setFocus();
    QTest::keyClick(ptEditBox[TaxableDeductions], Qt::Key_Tab);
    ASSERT_TRUE(ptEditBox[StraightHours]->hasFocus());
    EXPECT_TRUE(
        visible.contains(QRect(ptEditBox[StraightHours]->mapTo(scroller->viewport(), QPoint()),
                               ptEditBox[StraightHours]->size())));
}

// A title bar of 23 pixels: 480 pixels leave 457 below it.
const ScreenCase ScreenCases[] = {
    {640, {640, 457}, false, {640, 442}},    {640, {640, 420}, true, {640, 442}},
    {800, {800, 577}, false, {800, 552}},    {1024, {1024, 577}, true, {1024, 707}},
    {1024, {1024, 745}, false, {1024, 707}}, {1366, {1366, 400}, true, {640, 442}},
};

INSTANTIATE_TEST_SUITE_P(Screens, ShortScreenTest, ::testing::ValuesIn(ScreenCases),
                         [](const auto& info) {
                             const ScreenCase& c = info.param;
                             return std::to_string(c.Width) + "x" +
                                    std::to_string(c.FullScreen.height()) +
                                    (c.Scrolls ? "Scrolls" : "Fits");
                         });
}  // namespace
