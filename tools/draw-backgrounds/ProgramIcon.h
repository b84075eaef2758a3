#pragma once
// The program icon: a paycheck with a green dollar sign in front of a calculator.

#include <QImage>

// 32 × 32 in the 16 colours of the icon palette, drawn pixel-exact.
QImage DrawSmallIcon();

// The same design at any size, smooth, for the desktop entry and screens
// scaled up.
QImage DrawLargeIcon(int pixels);
