#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QWidget>
#include <algorithm>
#include <string>

#include "print/WindowPrintout.h"
#include "surface/RecordingSurface.h"
#include "tests/qt/QtApplication.h"

namespace {

class PrintoutTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { QtTestApplication<QApplication>(); }

    TValueTable week_{};
    TTransferBuffer comment_{};
};

TEST_F(PrintoutTest, IsOnePageWithoutPageChoices) {
    QWidget window;
    TWindowPrintout printout("Quorvel", &window, week_, comment_);
    EXPECT_EQ(printout.Title, "Quorvel");
    EXPECT_EQ(printout.Window, &window);
    EXPECT_TRUE(printout.Scale);
    EXPECT_FALSE(printout.Banding);
    EXPECT_TRUE(printout.ForceAllBands);

    int minPage = 7, maxPage = 7, selFromPage = 7, selToPage = 7;
    printout.GetDialogInfo(minPage, maxPage, selFromPage, selToPage);
    EXPECT_EQ(minPage + maxPage + selFromPage + selToPage, 0);
    EXPECT_FALSE(printout.HasPage(0));
    EXPECT_TRUE(printout.HasPage(1));
    EXPECT_FALSE(printout.HasPage(2));
}

// The main window's client area is the part below its menu.
TEST_F(PrintoutTest, MapsTheClientAreaOntoThePageAroundTheReportAndPutsTheMappingBack) {
    QMainWindow window;
    window.setMenuBar(new QMenuBar);
    window.setCentralWidget(new QWidget);
    window.centralWidget()->resize(1600, 400);

    TRecordingDC dc;
    TWindowPrintout printout("Quorvel", &window, week_, comment_);
    printout.SetPrintParams(&dc, TSize{9866, 12866});
    TRect band{0, 0, 9866, 12866};
    printout.PrintPage(1, band, 0);

    const std::vector<TSurfaceCall>& calls = dc.Calls();
    ASSERT_GT(calls.size(), 8u);
    const std::string listing = dc.Listing();
    EXPECT_EQ(calls[0].Kind, TSurfaceCall::SetMapMode);
    EXPECT_EQ(calls[0].Value, MM_ISOTROPIC);
    EXPECT_EQ(calls[1].Kind, TSurfaceCall::SetViewportExt);
    EXPECT_EQ(calls[1].Extent.cx, 9866);
    EXPECT_EQ(calls[1].Extent.cy, 12866);
    EXPECT_EQ(calls[2].Kind, TSurfaceCall::SetWindowExt);
    EXPECT_EQ(calls[2].Extent.cx, 1600);
    EXPECT_EQ(calls[2].Extent.cy, 400);
    EXPECT_EQ(calls[3].Kind, TSurfaceCall::SaveDC) << "the report follows";
    EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [](const TSurfaceCall& call) {
        return call.Kind == TSurfaceCall::TextOut && call.Text == "Quorvel Report";
    }));

    // A clip to the client area would cut the report below a wide window.
    EXPECT_TRUE(std::none_of(calls.begin(), calls.end(), [](const TSurfaceCall& call) {
        return call.Kind == TSurfaceCall::IntersectClipRect;
    })) << listing;

    const std::size_t n = calls.size();
    EXPECT_EQ(calls[n - 3].Kind, TSurfaceCall::SetWindowExt);
    EXPECT_EQ(calls[n - 3].Extent.cx, 1);
    EXPECT_EQ(calls[n - 2].Kind, TSurfaceCall::SetViewportExt);
    EXPECT_EQ(calls[n - 2].Extent.cx, 1);
    EXPECT_EQ(calls[n - 1].Kind, TSurfaceCall::SetMapMode);
    EXPECT_EQ(calls[n - 1].Value, MM_TEXT);
    EXPECT_EQ(dc.MapMode(), MM_TEXT);
}

TEST_F(PrintoutTest, WithoutScaleDrawsTheReportAlone) {
    QWidget window;
    TRecordingDC dc;
    TWindowPrintout printout("Quorvel", &window, week_, comment_);
    printout.Scale = false;
    printout.SetPrintParams(&dc, TSize{9866, 12866});
    TRect band{0, 0, 9866, 12866};
    printout.PrintPage(1, band, 0);
    ASSERT_FALSE(dc.Calls().empty());
    EXPECT_EQ(dc.Calls().front().Kind, TSurfaceCall::SaveDC);
    EXPECT_EQ(dc.Calls().back().Kind, TSurfaceCall::RestoreDC);
}

// The report is dated the day it is printed.
TEST_F(PrintoutTest, IsDatedToday) {
    QWidget window;
    TRecordingDC dc;
    TWindowPrintout printout("Quorvel", &window, week_, comment_);
    printout.Scale = false;
    printout.SetPrintParams(&dc, TSize{9866, 12866});
    TRect band{0, 0, 9866, 12866};
    const std::string before = ReportDateText(CurrentLocalDate());
    printout.PrintPage(1, band, 0);
    const std::string after = ReportDateText(CurrentLocalDate());
    const TSurfaceCall& date = dc.Calls()[4];
    ASSERT_EQ(date.Kind, TSurfaceCall::TextOut);
    EXPECT_TRUE(date.Text == before || date.Text == after) << date.Text;
}

}  // namespace
