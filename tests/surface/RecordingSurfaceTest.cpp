/*
 * Pins down how the recording surface keeps its mapping state and how it writes its calls as text.
 * The first tests save, change and restore the state and look at it through return values and old
 * extents. The others draw and compare the whole listing, where each line begins with the mapping
 * mode in force before the call.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <limits>
#include <string>

#include "surface/RecordingSurface.h"

namespace {

TEST(RecordingSurfaceTest, SaveAndRestoreReturnToTheSavedMappingState) {
    TRecordingDC dc;
    EXPECT_EQ(dc.SaveDC(), 1);
    EXPECT_EQ(dc.SetMapMode(MM_ISOTROPIC), MM_TEXT);
    dc.SetWindowExt({640, 480});
    EXPECT_EQ(dc.SaveDC(), 2);
    EXPECT_EQ(dc.SetMapMode(MM_LOENGLISH), MM_ISOTROPIC);

    // Negative levels count back from the latest save: -1 is level 2 here, which holds the
    // isotropic mode and the 640 x 480 extent.
    EXPECT_TRUE(dc.RestoreDC(-1));
    EXPECT_EQ(dc.MapMode(), MM_ISOTROPIC);
    TSize old;
    dc.SetWindowExt({1, 1}, &old);
    EXPECT_EQ(old.cx, 640);
    EXPECT_EQ(old.cy, 480);

    // Positive levels are the numbers SaveDC returned. Going back to level 1 uses it up, so the
    // next restore fails.
    EXPECT_TRUE(dc.RestoreDC(1));
    EXPECT_EQ(dc.MapMode(), MM_TEXT);
    EXPECT_FALSE(dc.RestoreDC(-1));
}

TEST(RecordingSurfaceTest, RefusesLevelsThatWereNotSaved) {
    TRecordingDC dc;
    dc.SaveDC();
    dc.SaveDC();
    EXPECT_FALSE(dc.RestoreDC(0));
    EXPECT_FALSE(dc.RestoreDC(3));
    EXPECT_FALSE(dc.RestoreDC(-3));
    // With two saves, -2 means level 1. It discards level 2 as well, leaving nothing for -1.
    EXPECT_TRUE(dc.RestoreDC(-2));
    EXPECT_FALSE(dc.RestoreDC(-1));
}

TEST(RecordingSurfaceTest, RejectsUnknownModeAndZeroExtent) {
    TRecordingDC dc;
    // SetMapMode returns the previous mode, or 0 when it refuses the new one.
    EXPECT_EQ(dc.SetMapMode(42), 0);
    EXPECT_EQ(dc.MapMode(), MM_TEXT);
    EXPECT_FALSE(dc.SetViewportExt({0, 10}));
}

TEST(RecordingSurfaceTest, ListsEveryCallOnOneLineWithItsMode) {
    TRecordingDC dc;
    dc.SetMapMode(MM_ISOTROPIC);
    dc.SetViewportExt({2400, 3000});
    dc.SetWindowExt({640, 480});
    dc.IntersectClipRect({0, 0, 640, 480});
    // Quotes and backslashes are escaped and a tab becomes \x09, so a text cannot break its line.
    dc.TextOut(1, 2, "say \"hi\"\\\n\tend");
    // The count cuts the text to its first three characters.
    dc.TextOut(3, 4, "abcdef", 3);
    EXPECT_EQ(dc.Listing(),
              "MM_TEXT SetMapMode MM_ISOTROPIC\n"
              "MM_ISOTROPIC SetViewportExt 2400 3000\n"
              "MM_ISOTROPIC SetWindowExt 640 480\n"
              "MM_ISOTROPIC IntersectClipRect 0 0 640 480\n"
              "MM_ISOTROPIC TextOut 1 2 \"say \\\"hi\\\"\\\\\\n\\x09end\"\n"
              "MM_ISOTROPIC TextOut 3 4 \"abc\"\n");
}

TEST(RecordingSurfaceTest, ListsWholeNumbersOfEverySizeAndSign) {
    TRecordingDC dc;
    dc.Rectangle(0, 1995, -12, std::numeric_limits<int>::min());
    // A mode without a name is listed by its number.
    dc.SetMapMode(-12);
    EXPECT_EQ(dc.Listing(),
              "MM_TEXT Rectangle 0 1995 -12 -2147483648\n"
              "MM_TEXT SetMapMode MM_-12\n");
}

TEST(RecordingSurfaceTest, ListsNumbersWithoutGroupingInALocaleThatGroups) {
    // Copied, because a later setlocale call may overwrite the string it returned.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "no German locale";
    TRecordingDC dc;
    dc.TextOut(1234567, -1234567, "");
    dc.SetMapMode(1234567);
    const std::string listing = dc.Listing();
    // Restored before the check, so that a mismatch does not leave the German locale to later
    // tests.
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_EQ(listing,
              "MM_TEXT TextOut 1234567 -1234567 \"\"\n"
              "MM_TEXT SetMapMode MM_1234567\n");
}

}  // namespace
