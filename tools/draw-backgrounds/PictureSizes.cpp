/*
 * Turns positions and lengths of the 640-pixel design into pixels at a layout factor, and builds
 * the names of the picture files. Indexes go straight into the layout tables unchecked, so callers
 * must keep them in range.
 */
#include "tools/draw-backgrounds/PictureSizes.h"

#include <cmath>

#include "app/FormLayout.h"

namespace {

// Position and size are rounded separately, so the right edge can differ from scaling x + w in one
// step.
QRect ScaledRect(int x, int y, int w, int h, double MF) {
    return QRect(ScaleCoordinate(x, MF), ScaleCoordinate(y, MF), ScaleCoordinate(w, MF),
                 ScaleCoordinate(h, MF));
}

}  // namespace

QRect InputFieldRect(int index, double MF) {
    const EWI& f = QVWEWI[index];
    return ScaledRect(f.X, f.Y, f.Width, f.Height, MF);
}

QRect ResultFieldRect(int index, double MF) {
    const SWI& f = QVWSWI[index];
    return ScaledRect(f.X, f.Y, f.Width, f.Height, MF);
}

// At 1.254 a margin of 2 gives 2.508, so 3, while 1 stays 1.
int DesignLength(double value, double MF) { return static_cast<int>(std::lround(value * MF)); }

BoxMargins MarginsAt(double MF) { return {DesignLength(2, MF), DesignLength(1, MF)}; }

QRect BoxAround(const QRect& control, double MF) {
    const BoxMargins m = MarginsAt(MF);
    return control.adjusted(-m.LeftTop, -m.LeftTop, m.RightBottom, m.RightBottom);
}

QString PictureFileName(const char* resourceName, double pixelRatio) {
    return QStringLiteral("%1@%2x.png").arg(QLatin1String(resourceName)).arg(pixelRatio);
}

QString LargeIconFileName(int pixels) {
    return pixels == 128 ? QStringLiteral("quorvel95.png")
                         : QStringLiteral("quorvel95-%1.png").arg(pixels);
}
