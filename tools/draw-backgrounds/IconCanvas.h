#pragma once
// What the two programs' icons share: a design drawn on a grid of 32 × 32
// design pixels in the colours of the icon palette, scaled to the icon's
// size, and the paycheck that stands in front in both.

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRgb>

namespace IconColours {
inline constexpr QRgb Black = qRgb(0, 0, 0);
inline constexpr QRgb Green = qRgb(0, 128, 0);
inline constexpr QRgb Teal = qRgb(0, 128, 128);
inline constexpr QRgb Navy = qRgb(0, 0, 128);
inline constexpr QRgb Silver = qRgb(192, 192, 192);
inline constexpr QRgb Grey = qRgb(128, 128, 128);
inline constexpr QRgb Red = qRgb(255, 0, 0);
inline constexpr QRgb Lime = qRgb(0, 255, 0);
inline constexpr QRgb White = qRgb(255, 255, 255);
}  // namespace IconColours

// Draws a design in design pixels; `dollarFont` is the dollar sign's.
using IconDesign = void (*)(QPainter& p, const QFont& dollarFont);

// `design` at `pixels` × `pixels`: pixel-exact and unsmoothed when not
// `smooth`, else smoothed wherever design pixels fall across the icon's.
QImage DrawIconDesign(int pixels, bool smooth, IconDesign design);

// A paycheck of 21 × 15 design pixels with its shadow, its top left at
// (`left`, `top`): a teal band, a green dollar sign and three lines of text.
void DrawPaycheck(QPainter& p, const QFont& dollarFont, int left, int top);
