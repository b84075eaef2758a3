#pragma once
// Screen metrics. The program reads the screen width once, to choose the size
// of its form, and the room a full-screen window has, to decide whether its
// form must scroll; tests choose what the program sees.

enum : int { SM_CXSCREEN = 0, SM_CXFULLSCREEN = 16, SM_CYFULLSCREEN = 17 };

// SM_CXSCREEN: the primary screen's width in pixels. SM_CXFULLSCREEN and
// SM_CYFULLSCREEN: the client area of a window as large as the primary
// screen's work area (the screen less its panels), less the window's title
// bar. Any other index gives 0.
int GetSystemMetrics(int index);

// From now on GetSystemMetrics(SM_CXSCREEN) reports `width`; 0 returns to the
// real screen.
void OverrideScreenWidth(int width);
// From now on SM_CXFULLSCREEN and SM_CYFULLSCREEN report `width` and
// `height`; 0 and 0 return to the real screen.
void OverrideFullScreen(int width, int height);
