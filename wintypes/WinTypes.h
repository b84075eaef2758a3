#pragma once
// The few window-system types and constants the program's own code speaks in.
// They are this program's own definitions, kept free of any GUI toolkit so the
// core can use them.

using uint = unsigned int;

struct TWindowHandle;  // opaque: a top-level window of the program
using HWND = TWindowHandle*;

struct TSize {
    int cx = 0;
    int cy = 0;
};

struct TRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

// Dialog and message-box results.
enum { IDOK = 1, IDCANCEL = 2 };

// Message-box button sets.
enum : uint { MB_OK = 0x0000, MB_OKCANCEL = 0x0001 };
