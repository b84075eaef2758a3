/*
 * Tests TPainterDC by drawing into a small red image and then examining its pixels. At 100 dots
 * per inch one MM_LOENGLISH unit is one pixel, so expected positions can be read straight from the
 * drawing calls. Text and font have tests of their own, while shapes, mapping modes and clipping
 * run from a table that pairs a drawing function with the pixels to check. The painter must be
 * finished before the image is read, hence the inner blocks.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSize>
#include <ostream>
#include <string>
#include <vector>

#include "paint/PainterSurface.h"
#include "tests/qt/QtApplication.h"

namespace {

// Red differs from both the black ink and the white fill, so an untouched pixel can be told from a
// painted one.
const QColor Background(255, 0, 0);

// A red image at 100 dpi, so one hundredth of an inch is one pixel.
QImage RedImage(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    // Qt stores the resolution in dots per metre: 3937 times 0.0254 is 100 dots per inch.
    image.setDotsPerMeterX(3937);
    image.setDotsPerMeterY(3937);
    image.fill(Background);
    return image;
}

// The threshold also accepts the dark greys of smoothed text. Pure red has a value of 255, so the
// background never counts as black.
bool IsBlack(const QImage& image, int x, int y) { return image.pixelColor(x, y).value() < 96; }
bool IsWhite(const QImage& image, int x, int y) { return image.pixelColor(x, y) == Qt::white; }
bool IsRed(const QImage& image, int x, int y) { return image.pixelColor(x, y) == Background; }

// The smallest rectangle holding every dark pixel.
QRect DarkBounds(const QImage& image) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Uniting with a null rectangle gives the other one, so the first dark pixel starts
            // the bounds; an image without any gives a null result.
            if (IsBlack(image, x, y)) bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

class PainterSurfaceTest : public testing::Test {
  protected:
    void SetUp() override { QtTestApplication<QGuiApplication>(); }
};

TEST_F(PainterSurfaceTest, TextStandsUprightBelowItsTopLeftCornerOnWhite) {
    QImage image = RedImage(200, 60);
    QFont font;
    {
        QPainter painter(&image);
        TPainterDC dc(painter);
        font = painter.font();
        dc.SetMapMode(MM_LOENGLISH);
        // In MM_LOENGLISH y grows upwards, so -15 lies 15 pixels below the top edge.
        dc.TextOut(20, -15, "TEXT");
    }
    // Passing the image makes the metrics use its resolution instead of the screen's.
    const QFontMetricsF metrics(font, &image);
    const QRect ink = DarkBounds(image);
    ASSERT_FALSE(ink.isNull());
    EXPECT_GE(ink.left(), 20);
    EXPECT_GE(ink.top(), 15);
    EXPECT_LE(ink.bottom(), 15 + metrics.height());
    // Capital letters reach up to the cap height, not down from the baseline.
    EXPECT_LE(ink.top(), 15 + metrics.ascent() - metrics.capHeight() + 2);
    // The lowest row of the text cell is white, so the background is filled over the full line
    // height and not just behind the ink. The two red pixels below lie just outside the cell, to
    // its left and above it.
    EXPECT_TRUE(IsWhite(image, 20, 15 + int(metrics.height()) - 1));
    EXPECT_TRUE(IsRed(image, 19, 20));
    EXPECT_TRUE(IsRed(image, 30, 14));
}

TEST_F(PainterSurfaceTest, DefaultFontIsMonospacedTenPoint) {
    QImage image = RedImage(10, 10);
    QPainter painter(&image);
    TPainterDC dc(painter);
    const QFontInfo info(painter.font());
    EXPECT_TRUE(info.fixedPitch()) << info.family().toStdString();
    EXPECT_DOUBLE_EQ(painter.font().pointSizeF(), 10);
    const QFontMetricsF metrics(painter.font(), &image);
    // 47 characters of the left column end before the right column, 4.80 in
    // further on; the 13 of the date fit the 1.25 in left in the heading.
    EXPECT_LT(metrics.horizontalAdvance(QString(47, 'M')), 470);
    // The tighter of the two limits: 120 pixels over 13 characters allows about 9.2 each, against
    // 10 each for the 47 above.
    EXPECT_LT(metrics.horizontalAdvance(QStringLiteral("05 SEPT 1995 ")), 120);
}

// What a pixel is to show after drawing.
enum class Colour { Black, NotBlack, White, Red };

struct PixelCase {
    int X, Y;
    Colour Ink;
};

// Black and NotBlack go by the brightness threshold, while White and Red need an exact match.
// NotBlack suits a pixel beside an outline, where the exact shade doesn't matter.
bool Shows(const QImage& image, const PixelCase& pixel) {
    switch (pixel.Ink) {
        case Colour::Black:
            return IsBlack(image, pixel.X, pixel.Y);
        case Colour::NotBlack:
            return !IsBlack(image, pixel.X, pixel.Y);
        case Colour::White:
            return IsWhite(image, pixel.X, pixel.Y);
        case Colour::Red:
            return IsRed(image, pixel.X, pixel.Y);
    }
    // Every enumerator returns above, so this is reached only by a value outside the enumeration.
    return false;
}

const char* NameOf(Colour ink) {
    switch (ink) {
        case Colour::Black:
            return "black";
        case Colour::NotBlack:
            return "not black";
        case Colour::White:
            return "white";
        case Colour::Red:
            return "red";
    }
    return "";
}

struct DrawingCase {
    const char* Name;
    QSize Image;
    // A plain function pointer, so the lambdas in the table can't capture anything.
    void (*Draw)(TPainterDC& dc);
    std::vector<PixelCase> Pixels;
    friend void PrintTo(const DrawingCase& c, std::ostream* os) { *os << c.Name; }
};

const DrawingCase DrawingCases[] = {
    {"LoEnglishRectangleIsOutlinedBlackAndFilledWhite",
     {100, 100},
     [](TPainterDC& dc) {
         // SetMapMode returns the mode it replaces, which shows that a new surface starts in
         // MM_TEXT.
         EXPECT_EQ(dc.SetMapMode(MM_LOENGLISH), MM_TEXT);
         // Covers pixels 10 to 60 across and 10 to 40 down. The checks find the outline on all
         // four sides, one pixel thick at the top, with white inside and red beyond.
         dc.Rectangle(10, -10, 60, -40);
     },
     {{10, 25, Colour::Black},
      {35, 10, Colour::Black},
      {60, 25, Colour::Black},
      {35, 40, Colour::Black},
      {35, 11, Colour::NotBlack},
      {35, 25, Colour::White},
      {5, 5, Colour::Red},
      {70, 25, Colour::Red},
      {35, 50, Colour::Red}}},
    {"IsotropicUsesTheSmallerScaleForBothAxes",
     {200, 200},
     [](TPainterDC& dc) {
         dc.SetMapMode(MM_ISOTROPIC);
         TSize old;
         EXPECT_TRUE(dc.SetViewportExt({400, 400}, &old));
         // The extents ask for 400/100 = 4 pixels per unit across and 400/50 = 8 down; the
         // smaller, 4, applies to both. The rectangle below therefore spans 40 to 80 across and 40
         // to 120 down, where a scale of 8 would have taken it to 240.
         EXPECT_TRUE(dc.SetWindowExt({100, 50}));
         dc.Rectangle(10, 10, 20, 30);
     },
     {{40, 80, Colour::Black},
      {80, 80, Colour::Black},
      {60, 40, Colour::Black},
      {60, 120, Colour::Black},
      {60, 80, Colour::White},
      {60, 130, Colour::Red}}},
    {"ClipNarrowsInLogicalUnitsAndRestoreWidensIt",
     {100, 100},
     [](TPainterDC& dc) {
         EXPECT_EQ(dc.SaveDC(), 1);
         dc.SetMapMode(MM_LOENGLISH);
         EXPECT_EQ(dc.IntersectClipRect({0, 0, 50, -50}), SIMPLEREGION);
         // Larger than the clip on every side, so its outline falls outside and only white fill
         // shows within the first 50 pixels.
         dc.Rectangle(-1, 1, 100, -100);
         // This area doesn't overlap the clip already set, so the intersection is empty.
         EXPECT_EQ(dc.IntersectClipRect({60, -60, 70, -70}), NULLREGION);
         EXPECT_TRUE(dc.RestoreDC(-1));
         // The returned MM_TEXT proves that the restore brought back the mapping mode, and the
         // rectangle that follows shows that the clip is lifted too.
         EXPECT_EQ(dc.SetMapMode(MM_TEXT), MM_TEXT);
         dc.Rectangle(70, 70, 90, 90);
         // The single saved state has been used up, so a second restore must fail.
         EXPECT_FALSE(dc.RestoreDC(-1));
     },
     {{25, 25, Colour::White},
      {60, 25, Colour::Red},
      {25, 60, Colour::Red},
      {80, 80, Colour::White}}},
};

class DrawingTest : public PainterSurfaceTest, public testing::WithParamInterface<DrawingCase> {};

// Each case draws on a fresh image. The checks are non-fatal, so one run reports every wrong pixel
// with its position and expected colour.
TEST_P(DrawingTest, InksEveryPixelWhereTheMappingPutsTheShapes) {
    const DrawingCase& c = GetParam();
    QImage image = RedImage(c.Image.width(), c.Image.height());
    {
        QPainter painter(&image);
        TPainterDC dc(painter);
        c.Draw(dc);
    }
    for (const PixelCase& pixel : c.Pixels)
        EXPECT_TRUE(Shows(image, pixel))
            << pixel.X << "," << pixel.Y << " is not " << NameOf(pixel.Ink);
}

INSTANTIATE_TEST_SUITE_P(Drawings, DrawingTest, testing::ValuesIn(DrawingCases),
                         [](const testing::TestParamInfo<DrawingCase>& info) {
                             return std::string(info.param.Name);
                         });

}  // namespace
