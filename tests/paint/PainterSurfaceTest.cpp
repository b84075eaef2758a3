#include <gtest/gtest.h>

#include <QColor>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRect>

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

TEST_F(PainterSurfaceTest, LoEnglishRectangleIsOutlinedBlackAndFilledWhite) {
    QImage image = RedImage(100, 100);
    {
        QPainter painter(&image);
        TPainterDC dc(painter);
        EXPECT_EQ(dc.SetMapMode(MM_LOENGLISH), MM_TEXT);
        dc.Rectangle(10, -10, 60, -40);
    }
    EXPECT_TRUE(IsBlack(image, 10, 25));
    EXPECT_TRUE(IsBlack(image, 35, 10));
    EXPECT_TRUE(IsBlack(image, 60, 25));
    EXPECT_TRUE(IsBlack(image, 35, 40));
    EXPECT_FALSE(IsBlack(image, 35, 11));
    EXPECT_TRUE(IsWhite(image, 35, 25));
    EXPECT_TRUE(IsRed(image, 5, 5));
    EXPECT_TRUE(IsRed(image, 70, 25));
    EXPECT_TRUE(IsRed(image, 35, 50));
}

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

TEST_F(PainterSurfaceTest, IsotropicUsesTheSmallerScaleForBothAxes) {
    QImage image = RedImage(200, 200);
    {
        QPainter painter(&image);
        TPainterDC dc(painter);
        dc.SetMapMode(MM_ISOTROPIC);
        TSize old;
        EXPECT_TRUE(dc.SetViewportExt({400, 400}, &old));
        EXPECT_TRUE(dc.SetWindowExt({100, 50}));
        dc.Rectangle(10, 10, 20, 30);
    }
    EXPECT_TRUE(IsBlack(image, 40, 80));
    EXPECT_TRUE(IsBlack(image, 80, 80));
    EXPECT_TRUE(IsBlack(image, 60, 40));
    EXPECT_TRUE(IsBlack(image, 60, 120));
    EXPECT_TRUE(IsWhite(image, 60, 80));
    EXPECT_TRUE(IsRed(image, 60, 130));
}

TEST_F(PainterSurfaceTest, ClipNarrowsInLogicalUnitsAndRestoreWidensIt) {
    QImage image = RedImage(100, 100);
    {
        QPainter painter(&image);
        TPainterDC dc(painter);
        EXPECT_EQ(dc.SaveDC(), 1);
        dc.SetMapMode(MM_LOENGLISH);
        EXPECT_EQ(dc.IntersectClipRect({0, 0, 50, -50}), SIMPLEREGION);
        dc.Rectangle(-1, 1, 100, -100);
        EXPECT_EQ(dc.IntersectClipRect({60, -60, 70, -70}), NULLREGION);
        EXPECT_TRUE(dc.RestoreDC(-1));
        EXPECT_EQ(dc.SetMapMode(MM_TEXT), MM_TEXT);
        dc.Rectangle(70, 70, 90, 90);
        EXPECT_FALSE(dc.RestoreDC(-1));
    }
    EXPECT_TRUE(IsWhite(image, 25, 25));
    EXPECT_TRUE(IsRed(image, 60, 25));
    EXPECT_TRUE(IsRed(image, 25, 60));
    EXPECT_TRUE(IsWhite(image, 80, 80));
}

}  // namespace
