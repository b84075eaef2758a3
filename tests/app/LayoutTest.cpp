// The form at each screen width: where the fields stand, how they start, and
// the picture behind them.

#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QTest>
#include <array>

#include "MainWindowFixture.h"
#include "controls/QVWEdit.h"
#include "platform/Resources.h"

namespace {
// Position and size relative to the client area, since geometry() is measured from the parent
// widget and the fields are its direct children.
struct Rect {
    int X, Y, W, H;
};

// What one screen width must give. Inputs is indexed as ptEditBox is and Results as the window's
// ptStaticBox, both from 0, so the order of the rows matters.
struct LayoutCase {
    int ScreenWidth;
    const char* Bitmap;
    QSize Picture;
    std::array<Rect, InputFieldCount> Inputs;
    std::array<Rect, ResultFieldCount> Results;
};

// Shared by the 640 and 1280 cases, so a change here alters what both expect.
constexpr std::array<Rect, InputFieldCount> Inputs640 = {{
    {248, 39, 40, 13},
    {248, 61, 40, 13},
    {248, 82, 40, 13},
    {248, 103, 40, 13},
    {248, 163, 40, 13},
    {248, 184, 40, 13},
    {248, 205, 14, 13},
    {248, 226, 18, 13},
    {226, 246, 40, 13},
    {271, 246, 40, 13},
    {226, 267, 40, 13},
    {271, 267, 40, 13},
    {248, 288, 40, 13},
}};
// The first four boxes form the left column, 44 wide; the rest stand on the right, 54 wide. The
// last of them starts at 561, six to the left of those above it.
constexpr std::array<Rect, ResultFieldCount> Results640 = {{
    {248, 354, 44, 13},
    {248, 375, 44, 13},
    {248, 397, 44, 13},
    {248, 417, 44, 13},
    {567, 238, 54, 13},
    {567, 259, 54, 13},
    {567, 280, 54, 13},
    {567, 301, 54, 13},
    {567, 322, 54, 13},
    {567, 343, 54, 13},
    {567, 364, 54, 13},
    {561, 400, 54, 13},
}};

// The 800 and 1024 rectangles are written out because no single rounding of the 640 ones yields
// them. At 800 the factor is 1.25: 248 gives exactly 310, but 226 gives 282.5 and stands at 283,
// while 39 gives 48.75 and stands at 48.
const LayoutCase LayoutCases[] = {
    {640, "BITMAP_1", {640, 442}, Inputs640, Results640},
    {800,
     "BITMAP_2",
     {800, 552},
     {{{310, 48, 50, 16},
       {310, 76, 50, 16},
       {310, 102, 50, 16},
       {310, 129, 50, 16},
       {310, 204, 50, 16},
       {310, 230, 50, 16},
       {310, 257, 17, 16},
       {310, 283, 22, 16},
       {283, 308, 50, 16},
       {339, 308, 50, 16},
       {283, 334, 50, 16},
       {339, 334, 50, 16},
       {310, 361, 50, 16}}},
     {{{310, 443, 55, 16},
       {310, 470, 55, 16},
       {310, 497, 55, 16},
       {310, 522, 55, 16},
       {711, 298, 67, 16},
       {711, 324, 67, 16},
       {711, 351, 67, 16},
       {711, 377, 67, 16},
       {711, 403, 67, 16},
       {711, 430, 67, 16},
       {711, 456, 67, 16},
       {703, 501, 67, 16}}}},
    {1024,
     "BITMAP_3",
     {1024, 707},
     {{{396, 62, 64, 20},
       {396, 97, 64, 20},
       {396, 131, 64, 20},
       {396, 164, 64, 20},
       {396, 260, 64, 20},
       {396, 294, 64, 20},
       {396, 328, 22, 20},
       {396, 361, 28, 20},
       {361, 393, 64, 20},
       {433, 393, 64, 20},
       {361, 427, 64, 20},
       {433, 427, 64, 20},
       {396, 460, 64, 20}}},
     {{{396, 566, 70, 20},
       {396, 600, 70, 20},
       {396, 635, 70, 20},
       {396, 667, 70, 20},
       {907, 380, 86, 20},
       {907, 414, 86, 20},
       {907, 448, 86, 20},
       {907, 481, 86, 20},
       {907, 515, 86, 20},
       {907, 548, 86, 20},
       {907, 582, 86, 20},
       {897, 640, 86, 20}}}},
    // Any other width takes the 640 form.
    {1280, "BITMAP_1", {640, 442}, Inputs640, Results640},
};

QRect ToQRect(const Rect& r) { return QRect(r.X, r.Y, r.W, r.H); }

class LayoutTest : public MainWindowFixture, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(LayoutTest, FieldsStandAtTheScaledRectangles) {
    const LayoutCase& c = GetParam();
    TQuorvelWindow& window = OpenWindow(c.ScreenWidth);
    for (int k = 0; k < InputFieldCount; ++k) {
        // Stops the test here, since the next lines dereference the pointer.
        ASSERT_NE(ptEditBox[k], nullptr);
        EXPECT_EQ(ptEditBox[k]->parentWidget(), window.ClientArea());
        EXPECT_EQ(ptEditBox[k]->geometry(), ToQRect(c.Inputs[k])) << "input field " << k;
    }
    for (int k = 0; k < ResultFieldCount; ++k) {
        EXPECT_EQ(window.ptStaticBox[k]->parentWidget(), window.ClientArea());
        EXPECT_EQ(window.ptStaticBox[k]->geometry(), ToQRect(c.Results[k])) << "result field " << k;
    }
}

TEST_P(LayoutTest, PictureIsDrawnUnscaledAtTheTopLeftAndTheWindowShowsAllOfIt) {
    const LayoutCase& c = GetParam();
    TQuorvelWindow& window = OpenWindow(c.ScreenWidth);
    const QImage picture = LoadBitmap(c.Bitmap);
    // Asserted first because the window size and all the sample points below are computed from the
    // picture's size.
    ASSERT_EQ(picture.size(), c.Picture);
    // At least as large, not equal: the client area may be bigger than the picture, but must not
    // cut any of it off.
    EXPECT_GE(window.ClientArea()->width(), picture.width());
    EXPECT_GE(window.ClientArea()->height(), picture.height());

    // A larger client area shows the window colour beyond the picture.
    window.resize(picture.width() + 60, picture.height() + 100);
    // The resize applies to the whole window, and the menu bar takes part of the added height, so
    // more is added downwards (100) than sideways (60). The grab then shows what the client area
    // paints at its new size.
    const QImage shown = window.ClientArea()->grab().toImage();
    // Ten pixels must remain beyond the picture each way, or the background samples five pixels
    // outside it would miss the image.
    ASSERT_GE(shown.width(), picture.width() + 10);
    ASSERT_GE(shown.height(), picture.height() + 10);
    // A picture that was shifted, stretched or centred would put other pixels at these corners.
    // For the 640 form they are (0, 0), (639, 0), (0, 441) and (639, 441).
    for (const QPoint corner :
         {QPoint(0, 0), QPoint(picture.width() - 1, 0), QPoint(0, picture.height() - 1),
          QPoint(picture.width() - 1, picture.height() - 1)}) {
        EXPECT_EQ(shown.pixelColor(corner), picture.pixelColor(corner))
            << corner.x() << "," << corner.y();
    }
    // Read from the palette rather than fixed, so the check holds under any colour scheme. The two
    // samples lie right of the picture and below it.
    const QColor background = window.ClientArea()->palette().color(QPalette::Window);
    EXPECT_EQ(shown.pixelColor(picture.width() + 5, 5), background);
    EXPECT_EQ(shown.pixelColor(5, picture.height() + 5), background);
    // Resizing moves no field.
    EXPECT_EQ(ptEditBox[0]->geometry(), ToQRect(c.Inputs[0]));
}

INSTANTIATE_TEST_SUITE_P(ScreenWidths, LayoutTest, ::testing::ValuesIn(LayoutCases),
                         [](const auto& info) {
                             // The width alone makes the name, as in Width800, and test names must
                             // be unique, so two cases cannot share a screen width.
                             return "Width" + std::to_string(info.param.ScreenWidth);
                         });

using FormTest = MainWindowFixture;

TEST_F(FormTest, FieldsStartWithTheirInitialTextsAndAlignments) {
    TQuorvelWindow& window = OpenWindow();
    for (int k = 0; k < InputFieldCount; ++k) {
        // The allowances start as two zeros and three spaces, five characters in all, although
        // typing there stops at two.
        const QString expected = k == FilingStatus ? "0" : k == Allowances ? "00   " : "00.00";
        EXPECT_EQ(ptEditBox[k]->text(), expected) << k;
        EXPECT_FALSE(ptEditBox[k]->hasFrame()) << k;
        // alignment() combines horizontal and vertical flags, so the horizontal one is masked out
        // instead of compared for equality.
        EXPECT_TRUE(ptEditBox[k]->alignment() & Qt::AlignLeft) << k;
    }
    for (int k = 0; k < ResultFieldCount; ++k) {
        EXPECT_EQ(window.ptStaticBox[k]->text(), "00.00") << k;
        EXPECT_TRUE(window.ptStaticBox[k]->alignment() & Qt::AlignRight) << k;
    }
}

// The form gives every field its limit: five characters, two for the
// allowances, and for the filing status only the field's width.
TEST_F(FormTest, TypingStopsAtEachFieldsLimit) {
    OpenWindow();
    for (int k = 0; k < InputFieldCount; ++k) {
        ptEditBox[k]->clear();
        ptEditBox[k]->setFocus();
        // The number of digits that fit depends on the font, so the test fixes no count. Fewer
        // than four of the typed digits may remain, those must fit, and one more must not, which
        // shows that the width is what stopped the typing.
        if (k == FilingStatus) {
            QTest::keyClicks(ptEditBox[k], "2222");
            const QString typed = ptEditBox[k]->text();
            ASSERT_FALSE(typed.isEmpty());
            EXPECT_LT(typed.size(), 4);
            EXPECT_TRUE(ptEditBox[k]->FitsWidth(typed));
            EXPECT_FALSE(ptEditBox[k]->FitsWidth(typed + "2"));
        } else {
            // Points are narrow enough that the limit stops them before the width.
            QTest::keyClicks(ptEditBox[k], "........");
            EXPECT_EQ(ptEditBox[k]->text(), k == Allowances ? ".." : ".....") << k;
        }
    }
}

TEST_F(FormTest, EveryFieldHasItsOwnAccessibleName) {
    TQuorvelWindow& window = OpenWindow();
    // A set keeps equal names once, so two fields sharing a name make the total too small.
    // Removing the null string does the same for a field without a name.
    QSet<QString> names;
    for (int k = 0; k < InputFieldCount; ++k) names.insert(ptEditBox[k]->accessibleName());
    for (int k = 0; k < ResultFieldCount; ++k)
        names.insert(window.ptStaticBox[k]->accessibleName());
    names.remove(QString());
    EXPECT_EQ(names.size(), InputFieldCount + ResultFieldCount);
    EXPECT_EQ(ptEditBox[StraightHours]->accessibleName(), "Straight hours");
    EXPECT_EQ(ptEditBox[NonTaxablePercent]->accessibleName(), "Non-taxable deductions, percent");
    // Result constants number slots of the value table; subtracting FirstResult turns one into an
    // index of ptStaticBox.
    EXPECT_EQ(window.ptStaticBox[NetPay - FirstResult]->accessibleName(), "Net pay");
}

TEST_F(FormTest, WindowHasItsClassNameCaptionAndIcon) {
    TQuorvelWindow& window = OpenWindow();
    EXPECT_EQ(window.objectName(), "QUORVEL:MAIN");
    EXPECT_EQ(window.windowTitle(), "QUORVEL 95");
    EXPECT_FALSE(window.windowIcon().isNull());
    // Seen() is used here because SeenSinceOpen() leaves the welcome dialog out.
    EXPECT_EQ(answerer_->Seen().size(), 1u) << "the welcome dialog, and nothing else";
}
}  // namespace
