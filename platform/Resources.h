#pragma once
// The program's pictures and icons, embedded in the executable and named like
// its other resources ("BITMAP_1", "ICON_2").

#include <QIcon>
#include <QImage>
#include <QSize>

// A null image when there is no picture of that name. For a screen of
// `pixelRatio` device pixels to each of the window's, the picture drawn at
// the nearest ratio at or above it (else the largest), its device pixel
// ratio set, so that it paints at its own size in the window's pixels.
QImage LoadBitmap(const char* name, double pixelRatio = 1);
// A null icon when there is no icon of that name; the program's icon
// "ICON_2" comes at all its sizes.
QIcon LoadIcon(const char* name);
// The icon's own size, read from its file without decoding it; invalid if
// there is no icon of that name.
QSize IconSize(const char* name);
