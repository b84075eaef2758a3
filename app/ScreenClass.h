#pragma once
// The three sizes of the form, chosen once from the screen width: the scale
// factor of the layout and the background picture drawn at that scale.

struct TScreenClass {
    double MF;
    const char* BitmapName;
    int PictureWidth;
    int PictureHeight;
};

// Widths are compared for equality: 640, 800 and 1024 have their own size,
// every other width takes the 640 one.
TScreenClass ScreenClassFor(int screenWidth);
