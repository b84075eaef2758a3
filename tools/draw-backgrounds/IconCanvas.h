#pragma once
// What the two programs' icons share: a design drawn on a grid of 32 × 32
// design pixels in the icon palette's colours (Colours.h), scaled to the
// icon's size, and the paycheck that stands in front in both.

#include <QFont>
#include <QImage>
#include <QPainter>

// Draws a design in design pixels; `dollarFont` is the dollar sign's.
using IconDesign = void (*)(QPainter& p, const QFont& dollarFont);

// `design` at `pixels` × `pixels`: pixel-exact and unsmoothed when not
// `smooth`, else smoothed wherever design pixels fall across the icon's.
QImage DrawIconDesign(int pixels, bool smooth, IconDesign design);

// A paycheck of 21 × 15 design pixels with its shadow, its top left at
// (`left`, `top`): a teal band, a green dollar sign and three lines of text.
void DrawPaycheck(QPainter& p, const QFont& dollarFont, int left, int top);
