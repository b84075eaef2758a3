#include <gtest/gtest.h>

#include "surface/RecordingSurface.h"

namespace {

TEST(RecordingSurfaceTest, SaveAndRestoreReturnToTheSavedMappingState) {
    TRecordingDC dc;
    EXPECT_EQ(dc.SaveDC(), 1);
    EXPECT_EQ(dc.SetMapMode(MM_ISOTROPIC), MM_TEXT);
    dc.SetWindowExt({640, 480});
    EXPECT_EQ(dc.SaveDC(), 2);
    EXPECT_EQ(dc.SetMapMode(MM_LOENGLISH), MM_ISOTROPIC);

    EXPECT_TRUE(dc.RestoreDC(-1));
    EXPECT_EQ(dc.MapMode(), MM_ISOTROPIC);
    TSize old;
    dc.SetWindowExt({1, 1}, &old);
    EXPECT_EQ(old.cx, 640);
    EXPECT_EQ(old.cy, 480);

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
    EXPECT_TRUE(dc.RestoreDC(-2));
    EXPECT_FALSE(dc.RestoreDC(-1));
}

TEST(RecordingSurfaceTest, RejectsUnknownModeAndZeroExtent) {
    TRecordingDC dc;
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
    dc.TextOut(1, 2, "say \"hi\"\\\n\tend");
    dc.TextOut(3, 4, "abcdef", 3);
    EXPECT_EQ(dc.Listing(),
              "MM_TEXT SetMapMode MM_ISOTROPIC\n"
              "MM_ISOTROPIC SetViewportExt 2400 3000\n"
              "MM_ISOTROPIC SetWindowExt 640 480\n"
              "MM_ISOTROPIC IntersectClipRect 0 0 640 480\n"
              "MM_ISOTROPIC TextOut 1 2 \"say \\\"hi\\\"\\\\\\n\\x09end\"\n"
              "MM_ISOTROPIC TextOut 3 4 \"abc\"\n");
}

}  // namespace
