#pragma once
// The three sizes of the form picture and where each field's box stands on it.

#include <QRect>
#include <QString>

struct PictureSize {
    const char* ResourceName;  // the file name without ".png"
    int Width;
    int Height;
    double MF;  // the layout factor the main window uses at this size
};

inline constexpr PictureSize PictureSizes[] = {
    {"BITMAP_1", 640, 442, 1.0},
    {"BITMAP_2", 800, 552, 1.254},
    {"BITMAP_3", 1024, 707, 1.6},
};

// A control's rectangle at MF, scaled exactly as the main window scales it.
QRect InputFieldRect(int index, double MF);
QRect ResultFieldRect(int index, double MF);

// The white, sunken box that frames a control: the control's rectangle grown by
// a margin of 2 pixels left and top and 1 right and bottom at 640, scaled.
struct BoxMargins {
    int LeftTop;
    int RightBottom;
};
BoxMargins MarginsAt(double MF);
QRect BoxAround(const QRect& control, double MF);

// A length of the 640-pixel design at MF, rounded to the nearest pixel.
int DesignLength(double value, double MF);

// "BITMAP_1@2x.png": the file of a picture drawn at a pixel ratio above 1.
QString PictureFileName(const char* resourceName, double pixelRatio);
// "quorvel95-48.png", and "quorvel95.png" at 128 pixels, as it always was.
QString LargeIconFileName(int pixels);
