#pragma once
// The colours of the form picture and of the icons, and the step that turns a
// drawing into the palette image the program's resources hold.

#include <QImage>
#include <QList>
#include <QRgb>

namespace Colours {
inline constexpr QRgb Field = qRgb(149, 149, 149);
inline constexpr QRgb Black = qRgb(0, 0, 0);
inline constexpr QRgb White = qRgb(255, 255, 255);
inline constexpr QRgb Shadow = qRgb(85, 85, 85);
inline constexpr QRgb Light = qRgb(223, 223, 223);
inline constexpr QRgb NetPayGreen = qRgb(0, 128, 0);
}  // namespace Colours

// The icons' colours by name, all in the icon palette.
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

// 256 entries: the picture's solid colours first, then the blends that smooth
// text produces between black or green and the grey field.
QList<QRgb> FormPicturePalette();

// The 16 entries of the icon: transparent, then fifteen of the classic
// sixteen display colours (bright magenta is left out to make room).
QList<QRgb> IconPalette();

// Each pixel becomes the nearest palette entry; solid palette colours stay exact.
QImage ToIndexed(const QImage& drawing, const QList<QRgb>& palette);
