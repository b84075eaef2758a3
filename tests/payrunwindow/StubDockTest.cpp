// The stub dock: the selected row's report as the stubs draw it, with the
// run's date and the comment batch gives the row; empty for no row and for
// a row that is not paid; something drawn at a raised device pixel ratio;
// fitted to the dock's width but never below a readable size, and zoomed.

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QWheelEvent>
#include <string>

#include "payrunwindow/views/StubDock.h"
#include "payrunwindow/views/StubView.h"
#include "surface/RecordingSurface.h"
#include "tests/payrunwindow/RosterFile.h"

namespace {

// Drives one stub dock per test through ShowEmployee and ShowNoEmployee, then compares what its
// view shows. The expected text comes from ReportPrint itself, recorded on the same kind of
// surface as the dock's view, so the two listings can be compared as strings. SetUp loads a
// three-row roster that the tests share: two rows that are paid and one that is not. The last two
// tests work on the view as a widget, for its ink on an image and its scale under zoom and
// resizing.
class StubDockTest : public RosterFileFixture {
  protected:
    void SetUp() override {
        PayRunFixture::SetUp();
        // Row 0 has a comment of its own, row 1 has none and takes the template with Lee's name
        // put in, and row 2 has a word for its hours, so it loads but is not paid.
        load_ = LoadRosterText(
            "Id,Name,StraightHours,HourlyRate,Comment\n"
            "7,Ng,40,18.25,Own words\n"
            "8,Lee,38,22,\n"
            "9,Kim,forty,18,\n",
            {"Week of {Name}", {}, {}});
        // A failure here keeps the test body from running, which matters because the bodies
        // dereference load_.Roster.
        ASSERT_EQ(load_.Kind, RosterLoad::Loaded) << load_.Message;
        choices_.PayDate = {5, 9, 1995};
    }

    // What the report drawing draws for the row: the listing to match.
    std::string ReportListing(RowIndex row, const std::string& comment) const {
        TTransferBuffer buffer{};
        StoreComment(buffer, comment);
        TRecordingDC dc;
        ReportPrint(dc, choices_.PayDate, load_.Roster->Values(row), buffer);
        return dc.Listing();
    }

    static std::string DockListing(const StubDock& dock) {
        TRecordingDC dc;
        dock.View()->Draw(dc);
        return dc.Listing();
    }

    RosterLoad load_;
    RunChoices choices_;
};

TEST_F(StubDockTest, DrawsThePaidRowsReportWithTheCommentBatchGivesIt) {
    struct Case {
        RowIndex Row;
        std::string Comment;
    };
    StubDock dock;
    // One dock serves both rows, so the second pass also shows that a new row replaces the old
    // drawing.
    for (const Case& shown : {Case{0, "Own words"}, Case{1, "Week of Lee"}}) {
        dock.ShowEmployee(*load_.Roster, shown.Row, choices_);
        EXPECT_TRUE(dock.ShowsStub());
        EXPECT_TRUE(dock.CalculatorButton()->isEnabled());
        EXPECT_EQ(DockListing(dock), ReportListing(shown.Row, shown.Comment)) << shown.Comment;
    }
    // Both listings take the same PayDate, so their equality alone would not notice a date misread
    // in both; this pins day 5, month 9.
    EXPECT_NE(DockListing(dock).find("05 SEPT 1995"), std::string::npos);
}

TEST_F(StubDockTest, IsEmptyForNoRowAndForARowNotPaid) {
    StubDock dock;
    EXPECT_FALSE(dock.ShowsStub());
    dock.ShowEmployee(*load_.Roster, 0, choices_);
    // Row 0 was drawn just before, so the unpaid row has to clear a stub, not merely leave an
    // empty dock empty.
    dock.ShowEmployee(*load_.Roster, 2, choices_);
    EXPECT_FALSE(dock.ShowsStub());
    EXPECT_FALSE(dock.CalculatorButton()->isEnabled());
    dock.ShowEmployee(*load_.Roster, 0, choices_);
    dock.ShowNoEmployee();
    EXPECT_FALSE(dock.ShowsStub());
    EXPECT_FALSE(dock.accessibleName().isEmpty());
}

TEST_F(StubDockTest, DrawsTheStubAtARaisedPixelRatio) {
    StubDock dock;
    dock.ShowEmployee(*load_.Roster, 0, choices_);
    auto* view = const_cast<StubView*>(dock.View());
    view->resize(400, view->heightForWidth(400));
    for (const double ratio : {1.25, 2.0}) {
        // The image has ratio times the view's size in pixels, so a width of 400 gives 500 at 1.25
        // and 800 at 2.0.
        QImage image(view->size() * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        // A new QImage holds uninitialised pixels, which would upset the count of dark ones.
        image.fill(Qt::white);
        view->render(&image);
        int inked = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) inked += qGray(image.pixel(x, y)) < 128;
        // More than one pixel in 200 must be dark: an 800 by 400 image would need over 1600.
        EXPECT_GT(inked, image.width() * image.height() / 200) << ratio;
    }
}

TEST_F(StubDockTest, FitsTheWidthButNeverBelowReadableAndZooms) {
    StubDock dock;
    dock.ShowEmployee(*load_.Roster, 0, choices_);
    const StubView* view = dock.View();
    const QList<QAction*> zoom = dock.ZoomActions();  // in, out, fit
    ASSERT_EQ(zoom.size(), 3);
    dock.resize(view->SizeAt(1.5).width() + 60, 600);
    dock.show();
    // The resize has to reach the view before its scale is read.
    QApplication::processEvents();
    const double fitted = view->Scale();
    EXPECT_GT(fitted, 1.2);

    zoom[0]->trigger();
    EXPECT_NEAR(view->Scale(), fitted * 1.25, 0.02);
    // From a fitted scale of 1.5, one step in gives 1.875 and two steps out give 1.2; the wheel
    // then brings back 1.5.
    zoom[1]->trigger();
    zoom[1]->trigger();
    EXPECT_NEAR(view->Scale(), fitted / 1.25, 0.02);
    // An angle of 120 is one wheel notch, which with Ctrl held must equal one zoom step.
    QWheelEvent up(QPointF(5, 5), QPointF(5, 5), {}, QPoint(0, 120), Qt::NoButton,
                   Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(const_cast<StubView*>(view), &up);
    EXPECT_NEAR(view->Scale(), fitted, 0.02);

    // Fitting is chosen again first, so that the narrow dock, not the earlier zoom steps, decides
    // the scale.
    zoom[2]->trigger();
    dock.resize(200, 600);
    QApplication::processEvents();
    EXPECT_NEAR(view->Scale(), StubView::ReadableScale, 0.01);
    EXPECT_TRUE(zoom[0]->shortcuts().contains(QKeySequence(QKeySequence::ZoomIn)));
}

}  // namespace
