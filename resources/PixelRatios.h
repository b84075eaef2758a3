#pragma once
// The desktop scale factors the form's pictures are also drawn at, besides
// 1: a picture drawn for the screen's own pixels has sharp lines and text
// where a scaled one would be blocky. "BITMAP_1" at 2 is "BITMAP_1@2x".

inline constexpr double PixelRatios[] = {1.25, 1.5, 2};

// The larger sizes of the program icon, besides "ICON_2" at 32 pixels:
// "quorvel95-48" and so on, "quorvel95" at 128.
inline constexpr int LargeIconSizes[] = {48, 64, 128, 256};

// The sizes a desktop's menus and panels ask for below 32, at which both
// icons are drawn too ("quorvel95-16", "quorvel-payrun-16"). They are
// installed for the desktop and never carried in the programs, which show
// no icon that small.
inline constexpr int MenuIconSizes[] = {16, 22, 24};
