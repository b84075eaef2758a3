#pragma once
// The program's pictures and icons, embedded in the executable and named like
// its other resources ("BITMAP_1", "ICON_2").

#include <QIcon>
#include <QImage>

// A null image when there is no picture of that name.
QImage LoadBitmap(const char* name);
// A null icon when there is no icon of that name.
QIcon LoadIcon(const char* name);
// The icon's picture at its own size, as dialogs show it; null if missing.
QImage LoadIconImage(const char* name);
