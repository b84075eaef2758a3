#pragma once
// Screen metrics. The program reads the screen width once, to choose the size
// of its form; tests choose the width the program sees.

enum : int { SM_CXSCREEN = 0 };

// SM_CXSCREEN: the primary screen's width in pixels. Any other index gives 0.
int GetSystemMetrics(int index);

// From now on GetSystemMetrics(SM_CXSCREEN) reports `width`; 0 returns to the
// real screen.
void OverrideScreenWidth(int width);
