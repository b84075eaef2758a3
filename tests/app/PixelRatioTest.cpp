// On a scaled screen the form's picture is the one drawn for the screen's
// pixels, painted pixel for pixel, so that its lines and text are sharp;
// the program's icon comes at every size a desktop asks for.

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <cmath>
#include <string>

#include "MainWindowFixture.h"
#include "app/ScreenClass.h"
#include "controls/QVWEdit.h"
#include "platform/Resources.h"
#include "tests/qt/QtApplication.h"

namespace {
struct RatioCase {
    int ScreenWidth;
    double Ratio;
    friend void PrintTo(const RatioCase& c, std::ostream* os) {
        *os << c.ScreenWidth << " at " << c.Ratio;
    }
};

class PixelRatioTest : public MainWindowFixture, public ::testing::WithParamInterface<RatioCase> {};

// The client area as a screen of that ratio shows it, the fields blanked
// out: they paint themselves over the picture.
QImage Shown(QWidget& client, double ratio, const QList<QRect>& fields) {
    const QSize size = (QSizeF(client.size()) * ratio).toSize();
    QImage shot(size, QImage::Format_RGB32);
    shot.setDevicePixelRatio(ratio);
    client.render(&shot);
    QPainter blank(&shot);
    for (const QRect& field : fields) blank.fillRect(field, Qt::white);
    return shot;
}

TEST_P(PixelRatioTest, ThePictureDrawnForTheScreensPixelsIsPaintedPixelForPixel) {
    const RatioCase& c = GetParam();
    TQuorvelWindow& window = OpenWindow(c.ScreenWidth);
    const TScreenClass screen = ScreenClassFor(c.ScreenWidth);
    QImage picture = LoadBitmap(screen.BitmapName, c.Ratio);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.width(), std::lround(screen.PictureWidth * c.Ratio));
    EXPECT_EQ(picture.devicePixelRatio(), c.Ratio);

    window.ClientArea()->resize(screen.PictureWidth, screen.PictureHeight);
    QList<QRect> fields;
    for (TEdit* field : ptEditBox) fields << field->geometry();
    for (QWidget* field : window.ptStaticBox) fields << field->geometry();
    const QImage shown = Shown(*window.ClientArea(), c.Ratio, fields);

    picture = picture.convertToFormat(QImage::Format_RGB32);
    QPainter blank(&picture);
    for (const QRect& field : fields) blank.fillRect(field, Qt::white);
    blank.end();
    ASSERT_EQ(shown.size(), picture.size());
    int differing = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            differing += shown.pixel(x, y) != picture.pixel(x, y);
    EXPECT_EQ(differing, 0);
}

INSTANTIATE_TEST_SUITE_P(ScreensAndRatios, PixelRatioTest,
                         ::testing::Values(RatioCase{640, 1}, RatioCase{640, 1.25},
                                           RatioCase{640, 1.5}, RatioCase{640, 2},
                                           RatioCase{800, 2}, RatioCase{1024, 1.5},
                                           RatioCase{1024, 2}),
                         [](const auto& info) {
                             const RatioCase& c = info.param;
                             return std::to_string(c.ScreenWidth) + "At" +
                                    std::to_string(static_cast<int>(c.Ratio * 100));
                         });

// A ratio between those drawn takes the next larger picture, scaled down
// smoothly; a larger one the largest.
TEST(PictureChoice, TakesTheNearestRatioAtOrAbove) {
    EXPECT_EQ(LoadBitmap("BITMAP_1", 1.1).devicePixelRatio(), 1.25);
    EXPECT_EQ(LoadBitmap("BITMAP_1", 1.75).devicePixelRatio(), 2);
    EXPECT_EQ(LoadBitmap("BITMAP_1", 3).devicePixelRatio(), 2);
    EXPECT_EQ(LoadBitmap("BITMAP_1", 1.2499999).devicePixelRatio(), 1.25);
    EXPECT_EQ(LoadBitmap("BITMAP_1", 1).devicePixelRatio(), 1);
}

TEST(ProgramIconSizes, EverySizeIsDrawnNoneScaled) {
    QtTestApplication<QApplication>();
    const QIcon icon = LoadIcon("ICON_2");
    for (const int pixels : {32, 48, 64, 128, 256}) {
        EXPECT_TRUE(icon.availableSizes().contains(QSize(pixels, pixels))) << pixels;
        EXPECT_EQ(icon.pixmap(pixels, pixels).size(), QSize(pixels, pixels)) << pixels;
    }
    EXPECT_EQ(icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32),
              QImage(QStringLiteral(":/icons/ICON_2.png")).convertToFormat(QImage::Format_ARGB32))
        << "at 32 pixels the 16-colour icon of the design";
}

struct IconSizeCase {
    const char* Name;
    int Asked;
    int Drawn;         // the size of the picture given
    const char* File;  // the picture it is, or is scaled down from
};

class ProgramIconBetweenSizes : public ::testing::TestWithParam<IconSizeCase> {};

// A size between those drawn takes the next larger picture scaled down; a
// larger one the largest as it is; a high-density screen the picture of its
// own pixels.
TEST_P(ProgramIconBetweenSizes, TakesTheNextLargerPicture) {
    QtTestApplication<QApplication>();
    const IconSizeCase& c = GetParam();
    const QImage drawn = LoadIcon("ICON_2").pixmap(c.Asked, c.Asked).toImage();
    const QImage file(QString::fromLatin1(c.File));
    ASSERT_FALSE(file.isNull()) << c.File;
    EXPECT_EQ(drawn.size(), QSize(c.Drawn, c.Drawn));
    EXPECT_EQ(drawn.convertToFormat(QImage::Format_ARGB32),
              QPixmap::fromImage(file)
                  .scaled(c.Drawn, c.Drawn, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                  .toImage()
                  .convertToFormat(QImage::Format_ARGB32));
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, ProgramIconBetweenSizes,
    ::testing::Values(IconSizeCase{"BelowTheSmallest", 20, 20, ":/icons/ICON_2.png"},
                      IconSizeCase{"BetweenTwo", 40, 40, ":/icons/quorvel95-48.png"},
                      IconSizeCase{"AboveTheLargest", 300, 256, ":/icons/quorvel95-256.png"}),
    [](const auto& info) { return std::string(info.param.Name); });

// At twice the density the 64-pixel picture is drawn for a 32-pixel icon.
TEST(ProgramIconDensity, TakesThePictureOfTheScreensPixels) {
    QtTestApplication<QApplication>();
    const QPixmap drawn = LoadIcon("ICON_2").pixmap(QSize(32, 32), 2);
    EXPECT_EQ(drawn.size(), QSize(64, 64));
    EXPECT_EQ(drawn.devicePixelRatio(), 2);
    EXPECT_EQ(
        drawn.toImage().convertToFormat(QImage::Format_ARGB32),
        QImage(QStringLiteral(":/icons/quorvel95-64.png")).convertToFormat(QImage::Format_ARGB32));
}
}  // namespace
