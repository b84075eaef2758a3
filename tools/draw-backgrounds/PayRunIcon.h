#pragma once
// The pay run's icon, in the style of the calculator's: a roster sheet with
// a stack of paychecks in front of it.

#include <QImage>

// At 32 pixels in the 16 colours of the icon palette, drawn pixel-exact;
// at the other sizes smooth.
QImage DrawPayRunIcon(int pixels);

// "quorvel-payrun-48.png".
QString PayRunIconFileName(int pixels);
