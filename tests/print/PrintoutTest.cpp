// The window's printout on a page: where the report's texts land, what
// mapping the report is drawn within, and what mapping is left afterwards.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "print/WindowPrintout.h"
#include "report/Report.h"
#include "surface/MappingState.h"
#include "tests/qt/QtApplication.h"

namespace {

// A printer with square dots, 1200 to the inch, whose printable area on
// Letter paper is 9866 x 12866 dots.
constexpr int Dpi = 1200;
constexpr TSize Printable{9866, 12866};

struct TDot {
    double X;
    double Y;
};

// One text as the page shows it, its top-left corner in dots from the
// printable area's corner.
struct TPrinted {
    std::string Text;
    TDot At;
};

bool operator==(const TPrinted& a, const TPrinted& b) {
    return a.Text == b.Text && a.At.X == b.At.X && a.At.Y == b.At.Y;
}

void PrintTo(const TPrinted& printed, std::ostream* out) {
    *out << '"' << printed.Text << "\" at " << printed.At.X << ", " << printed.At.Y;
}

TDot ToPage(const TMapping& mapping, int x, int y) {
    switch (mapping.MapMode) {
        case MM_LOENGLISH:
            return {x * Dpi / 100.0, -y * Dpi / 100.0};
        case MM_ISOTROPIC: {
            const double scaleX = double(mapping.ViewportExt.cx) / mapping.WindowExt.cx;
            const double scaleY = double(mapping.ViewportExt.cy) / mapping.WindowExt.cy;
            const double scale = std::min(std::abs(scaleX), std::abs(scaleY));
            return {x * std::copysign(scale, scaleX), y * std::copysign(scale, scaleY)};
        }
    }
    return {double(x), double(y)};
}

auto Fields(const TMapping& mapping) {
    return std::make_tuple(mapping.MapMode, mapping.ViewportExt.cx, mapping.ViewportExt.cy,
                           mapping.WindowExt.cx, mapping.WindowExt.cy);
}

// The printer's page: it keeps the mapping as every surface does, and shows
// a text only where its corner lies inside the clip, which starts as the
// printable area.
class TPageDC : public TDC {
  public:
    int SaveDC() override {
        clips_.push_back(clip_);
        saved_.push_back(mapping_.Current());
        return mapping_.Save();
    }
    bool RestoreDC(int savedDC = -1) override {
        if (!mapping_.Restore(savedDC)) return false;
        clip_ = clips_[mapping_.SavedLevels()];
        clips_.resize(mapping_.SavedLevels());
        return true;
    }
    int SetMapMode(int mode) override { return mapping_.SetMapMode(mode); }
    bool SetViewportExt(const TSize& extent, TSize* oldExtent = nullptr) override {
        return mapping_.SetViewportExt(extent, oldExtent);
    }
    bool SetWindowExt(const TSize& extent, TSize* oldExtent = nullptr) override {
        return mapping_.SetWindowExt(extent, oldExtent);
    }
    int IntersectClipRect(const TRect& rect) override {
        const TDot a = ToPage(mapping_.Current(), rect.left, rect.top);
        const TDot b = ToPage(mapping_.Current(), rect.right, rect.bottom);
        clip_.Left = std::max(clip_.Left, std::min(a.X, b.X));
        clip_.Top = std::max(clip_.Top, std::min(a.Y, b.Y));
        clip_.Right = std::min(clip_.Right, std::max(a.X, b.X));
        clip_.Bottom = std::min(clip_.Bottom, std::max(a.Y, b.Y));
        return clip_.Left < clip_.Right && clip_.Top < clip_.Bottom ? SIMPLEREGION : NULLREGION;
    }
    bool Rectangle(int, int, int, int) override { return true; }
    bool TextOut(int x, int y, const char* text, int count = -1) override {
        const TDot at = ToPage(mapping_.Current(), x, y);
        if (at.X >= clip_.Left && at.X < clip_.Right && at.Y >= clip_.Top && at.Y < clip_.Bottom)
            shown_.push_back(
                {std::string(text, count < 0 ? std::strlen(text) : static_cast<std::size_t>(count)),
                 at});
        return true;
    }

    const std::vector<TPrinted>& Shown() const { return shown_; }
    const TMapping& Mapping() const { return mapping_.Current(); }
    int SavedLevels() const { return mapping_.SavedLevels(); }
    // The mapping in force at each SaveDC, in order: the first is the one
    // the report is drawn within.
    const std::vector<TMapping>& Saved() const { return saved_; }

  private:
    struct TClip {
        double Left = 0;
        double Top = 0;
        double Right = Printable.cx;
        double Bottom = Printable.cy;
    };

    TMappingState mapping_;
    TClip clip_;
    std::vector<TClip> clips_;
    std::vector<TMapping> saved_;
    std::vector<TPrinted> shown_;
};

const TPrinted* Find(const std::vector<TPrinted>& shown, const std::string& text) {
    const auto found = std::find_if(shown.begin(), shown.end(),
                                    [&](const TPrinted& printed) { return printed.Text == text; });
    return found == shown.end() ? nullptr : &*found;
}

// The week and the comment every printout of these tests prints.
TValueTable PrintedWeek() {
    TValueTable week{};
    for (int slot = 0; slot < ValueCount; ++slot) week[slot] = 12.5 * slot + 0.25;
    return week;
}

TTransferBuffer PrintedComment() {
    TTransferBuffer comment{};
    StoreComment(comment, "Night shifts of the inventory week, paid as agreed.");
    return comment;
}

const TValueTable Week = PrintedWeek();
const TTransferBuffer Comment = PrintedComment();

// The page of the report drawn by itself, dated `date`.
std::vector<TPrinted> ReportAlone(const TDate& date) {
    TPageDC page;
    ReportPrint(page, date, Week, Comment);
    return page.Shown();
}

// Prints the printout's one page on `page`, and says whether the page shows
// the report whole and in place, as drawn by itself that day.
bool PrintsTheReportAsDrawnAlone(TWindowPrintout& printout, TPageDC& page) {
    printout.SetPrintParams(&page, Printable);
    TRect band{0, 0, Printable.cx, Printable.cy};
    const TDate before = CurrentLocalDate();
    printout.PrintPage(1, band, 0);
    const TDate after = CurrentLocalDate();
    return page.Shown() == ReportAlone(before) || page.Shown() == ReportAlone(after);
}

class PrintoutTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { QtTestApplication<QApplication>(); }
};

TEST_F(PrintoutTest, IsOnePageWithoutPageChoicesInAJobNamedByItsTitle) {
    QWidget window;
    TWindowPrintout printout("Quorvel", &window, Week, Comment);
    EXPECT_EQ(printout.Title, "Quorvel");
    EXPECT_EQ(printout.Window, &window);
    EXPECT_TRUE(printout.Scale);
    // Print turns banding on for the window's report; a printout starts without.
    EXPECT_FALSE(printout.Banding);
    EXPECT_TRUE(printout.ForceAllBands);

    int minPage = 7, maxPage = 7, selFromPage = 7, selToPage = 7;
    printout.GetDialogInfo(minPage, maxPage, selFromPage, selToPage);
    EXPECT_EQ(minPage, 0);
    EXPECT_EQ(maxPage, 0);
    EXPECT_EQ(selFromPage, 0);
    EXPECT_EQ(selToPage, 0);
    EXPECT_FALSE(printout.HasPage(0));
    EXPECT_TRUE(printout.HasPage(1));
    EXPECT_FALSE(printout.HasPage(2));
}

struct WindowCase {
    const char* Name;
    TSize Client;
    bool Menu;       // a main window with a menu above its client area
    TDot ClientEnd;  // where the client area's far corner lands, in dots
    friend void PrintTo(const WindowCase& c, std::ostream* out) { *out << c.Name; }
};

class PrintedPageTest : public PrintoutTest, public ::testing::WithParamInterface<WindowCase> {};

// The client area is mapped onto the page, one scale for both sides, around
// the report; the report keeps its own place and size in inches, and nothing
// cuts it to the client area's shape. The mapping is put back afterwards.
TEST_P(PrintedPageTest, ShowsTheWholeReportInPlaceWithTheClientAreaMappedAroundIt) {
    const WindowCase& c = GetParam();
    std::unique_ptr<QWidget> window;
    if (c.Menu) {
        auto frame = std::make_unique<QMainWindow>();
        frame->setMenuBar(new QMenuBar);
        frame->setCentralWidget(new QWidget);
        frame->centralWidget()->resize(c.Client.cx, c.Client.cy);
        window = std::move(frame);
    } else {
        window = std::make_unique<QWidget>();
        window->resize(c.Client.cx, c.Client.cy);
    }
    TWindowPrintout printout("Quorvel", window.get(), Week, Comment);
    ASSERT_TRUE(printout.Scale);

    TPageDC page;
    EXPECT_TRUE(PrintsTheReportAsDrawnAlone(printout, page))
        << testing::PrintToString(page.Shown());
    const struct {
        const char* Text;
        TDot At;
    } anchors[] = {{"Quorvel Report", {240, 180}},
                   {"    Hours Worked", {240, 600}},
                   {"   Taxes Paid", {6000, 600}},
                   {"Comment:", {240, 4560}}};
    for (const auto& anchor : anchors) {
        const TPrinted* shown = Find(page.Shown(), anchor.Text);
        ASSERT_NE(shown, nullptr) << anchor.Text;
        EXPECT_EQ(shown->At.X, anchor.At.X) << anchor.Text;
        EXPECT_EQ(shown->At.Y, anchor.At.Y) << anchor.Text;
    }

    ASSERT_FALSE(page.Saved().empty());
    const TMapping& around = page.Saved().front();
    EXPECT_EQ(around.MapMode, MM_ISOTROPIC);
    const TDot end = ToPage(around, c.Client.cx, c.Client.cy);
    EXPECT_NEAR(end.X, c.ClientEnd.X, 0.5);
    EXPECT_NEAR(end.Y, c.ClientEnd.Y, 0.5);

    EXPECT_EQ(Fields(page.Mapping()), Fields(TMapping{}));
    EXPECT_EQ(page.SavedLevels(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, PrintedPageTest,
    ::testing::Values(WindowCase{"MainWindowMuchWiderThanTall", {1600, 400}, true, {9866, 2466.5}},
                      WindowCase{"FormSizedMainWindow", {640, 442}, true, {9866, 6813.8}},
                      WindowCase{"TallMainWindow", {300, 900}, true, {4288.7, 12866}},
                      WindowCase{"TallWindowWithoutMenu", {300, 900}, false, {4288.7, 12866}}),
    [](const auto& info) { return std::string(info.param.Name); });

// A surface handed over in another mapping gets that mapping back.
TEST_F(PrintoutTest, PutsBackTheMappingItFound) {
    QWidget window;
    window.resize(640, 442);
    TWindowPrintout printout("Quorvel", &window, Week, Comment);
    TPageDC page;
    page.SetMapMode(MM_LOENGLISH);
    page.SetViewportExt({3, 4});
    page.SetWindowExt({5, 6});
    const TMapping found = page.Mapping();

    EXPECT_TRUE(PrintsTheReportAsDrawnAlone(printout, page));
    EXPECT_EQ(Fields(page.Mapping()), Fields(found));
    EXPECT_EQ(page.SavedLevels(), 0);
}

TEST_F(PrintoutTest, WithoutScaleDrawsTheReportInTheSurfacesOwnMapping) {
    QWidget window;
    window.resize(1600, 400);
    TWindowPrintout printout("Quorvel", &window, Week, Comment);
    printout.Scale = false;
    TPageDC page;
    page.SetMapMode(MM_ISOTROPIC);
    page.SetViewportExt({2000, 3000});
    page.SetWindowExt({500, 500});
    const TMapping found = page.Mapping();

    EXPECT_TRUE(PrintsTheReportAsDrawnAlone(printout, page));
    ASSERT_FALSE(page.Saved().empty());
    EXPECT_EQ(Fields(page.Saved().front()), Fields(found));
    EXPECT_EQ(Fields(page.Mapping()), Fields(found));
    EXPECT_EQ(page.SavedLevels(), 0);
}

}  // namespace
