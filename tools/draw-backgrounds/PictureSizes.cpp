#include "tools/draw-backgrounds/PictureSizes.h"

#include <cmath>

#include "app/FormLayout.h"

namespace {

QRect scaledRect(int x, int y, int w, int h, double MF) {
    return QRect(ScaleCoordinate(x, MF), ScaleCoordinate(y, MF), ScaleCoordinate(w, MF),
                 ScaleCoordinate(h, MF));
}

}  // namespace

QRect inputFieldRect(int index, double MF) {
    const EWI& f = QVWEWI[index];
    return scaledRect(f.X, f.Y, f.Width, f.Height, MF);
}

QRect resultFieldRect(int index, double MF) {
    const SWI& f = QVWSWI[index];
    return scaledRect(f.X, f.Y, f.Width, f.Height, MF);
}

int designLength(double value, double MF) { return static_cast<int>(std::lround(value * MF)); }

BoxMargins boxMargins(double MF) { return {designLength(2, MF), designLength(1, MF)}; }

QRect boxAround(const QRect& control, double MF) {
    const BoxMargins m = boxMargins(MF);
    return control.adjusted(-m.leftTop, -m.leftTop, m.rightBottom, m.rightBottom);
}
