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
#include "tests/support/QtApplication.h"

namespace {

const QColor Background(255, 0, 0);

// A red image at 100 dpi, so one hundredth of an inch is one pixel.
QImage RedImage(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.setDotsPerMeterX(3937);
    image.setDotsPerMeterY(3937);
    image.fill(Background);
    return image;
}

bool IsBlack(const QImage& image, int x, int y) { return image.pixelColor(x, y).value() < 96; }
bool IsWhite(const QImage& image, int x, int y) { return image.pixelColor(x, y) == Qt::white; }
bool IsRed(const QImage& image, int x, int y) { return image.pixelColor(x, y) == Background; }

// The smallest rectangle holding every dark pixel.
QRect DarkBounds(const QImage& image) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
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
        dc.TextOut(20, -15, "TEXT");
    }
    const QFontMetricsF metrics(font, &image);
    const QRect ink = DarkBounds(image);
    ASSERT_FALSE(ink.isNull());
    EXPECT_GE(ink.left(), 20);
    EXPECT_GE(ink.top(), 15);
    EXPECT_LE(ink.bottom(), 15 + metrics.height());
    // Capital letters reach up to the cap height, not down from the baseline.
    EXPECT_LE(ink.top(), 15 + metrics.ascent() - metrics.capHeight() + 2);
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
    EXPECT_LT(metrics.horizontalAdvance(QStringLiteral("05 SEPT 1995 ")), 120);
}

// What a pixel is to show after drawing.
enum class Ink { Black, NotBlack, White, Red };

struct PixelCase {
    int x, y;
    Ink ink;
};

bool Shows(const QImage& image, const PixelCase& pixel) {
    switch (pixel.ink) {
        case Ink::Black:
            return IsBlack(image, pixel.x, pixel.y);
        case Ink::NotBlack:
            return !IsBlack(image, pixel.x, pixel.y);
        case Ink::White:
            return IsWhite(image, pixel.x, pixel.y);
        case Ink::Red:
            return IsRed(image, pixel.x, pixel.y);
    }
    return false;
}

const char* NameOf(Ink ink) {
    switch (ink) {
        case Ink::Black:
            return "black";
        case Ink::NotBlack:
            return "not black";
        case Ink::White:
            return "white";
        case Ink::Red:
            return "red";
    }
    return "";
}

struct DrawingCase {
    const char* name;
    QSize image;
    void (*draw)(TPainterDC& dc);
    std::vector<PixelCase> pixels;
    friend void PrintTo(const DrawingCase& c, std::ostream* os) { *os << c.name; }
};

const DrawingCase DrawingCases[] = {
    {"LoEnglishRectangleIsOutlinedBlackAndFilledWhite",
     {100, 100},
     [](TPainterDC& dc) {
         EXPECT_EQ(dc.SetMapMode(MM_LOENGLISH), MM_TEXT);
         dc.Rectangle(10, -10, 60, -40);
     },
     {{10, 25, Ink::Black},
      {35, 10, Ink::Black},
      {60, 25, Ink::Black},
      {35, 40, Ink::Black},
      {35, 11, Ink::NotBlack},
      {35, 25, Ink::White},
      {5, 5, Ink::Red},
      {70, 25, Ink::Red},
      {35, 50, Ink::Red}}},
    {"IsotropicUsesTheSmallerScaleForBothAxes",
     {200, 200},
     [](TPainterDC& dc) {
         dc.SetMapMode(MM_ISOTROPIC);
         TSize old;
         EXPECT_TRUE(dc.SetViewportExt({400, 400}, &old));
         EXPECT_TRUE(dc.SetWindowExt({100, 50}));
         dc.Rectangle(10, 10, 20, 30);
     },
     {{40, 80, Ink::Black},
      {80, 80, Ink::Black},
      {60, 40, Ink::Black},
      {60, 120, Ink::Black},
      {60, 80, Ink::White},
      {60, 130, Ink::Red}}},
    {"ClipNarrowsInLogicalUnitsAndRestoreWidensIt",
     {100, 100},
     [](TPainterDC& dc) {
         EXPECT_EQ(dc.SaveDC(), 1);
         dc.SetMapMode(MM_LOENGLISH);
         EXPECT_EQ(dc.IntersectClipRect({0, 0, 50, -50}), SIMPLEREGION);
         dc.Rectangle(-1, 1, 100, -100);
         EXPECT_EQ(dc.IntersectClipRect({60, -60, 70, -70}), NULLREGION);
         EXPECT_TRUE(dc.RestoreDC(-1));
         EXPECT_EQ(dc.SetMapMode(MM_TEXT), MM_TEXT);
         dc.Rectangle(70, 70, 90, 90);
         EXPECT_FALSE(dc.RestoreDC(-1));
     },
     {{25, 25, Ink::White}, {60, 25, Ink::Red}, {25, 60, Ink::Red}, {80, 80, Ink::White}}},
};

class DrawingTest : public PainterSurfaceTest, public testing::WithParamInterface<DrawingCase> {};

TEST_P(DrawingTest, InksEveryPixelWhereTheMappingPutsTheShapes) {
    const DrawingCase& c = GetParam();
    QImage image = RedImage(c.image.width(), c.image.height());
    {
        QPainter painter(&image);
        TPainterDC dc(painter);
        c.draw(dc);
    }
    for (const PixelCase& pixel : c.pixels)
        EXPECT_TRUE(Shows(image, pixel))
            << pixel.x << "," << pixel.y << " is not " << NameOf(pixel.ink);
}

INSTANTIATE_TEST_SUITE_P(Drawings, DrawingTest, testing::ValuesIn(DrawingCases),
                         [](const testing::TestParamInfo<DrawingCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
