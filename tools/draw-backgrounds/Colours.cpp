#include "tools/draw-backgrounds/Colours.h"

#include <QHash>
#include <cmath>
#include <limits>

namespace {

QRgb Blend(QRgb from, QRgb to, double t) {
    auto mix = [t](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * t)); };
    return qRgb(mix(qRed(from), qRed(to)), mix(qGreen(from), qGreen(to)),
                mix(qBlue(from), qBlue(to)));
}

void AddRamp(QList<QRgb>& palette, QRgb from, QRgb to, int steps) {
    for (int i = 1; i < steps; ++i) palette.append(Blend(from, to, double(i) / steps));
}

int Distance(QRgb a, QRgb b) {
    const int dr = qRed(a) - qRed(b), dg = qGreen(a) - qGreen(b), db = qBlue(a) - qBlue(b);
    const int da = qAlpha(a) - qAlpha(b);
    return dr * dr + dg * dg + db * db + da * da;
}

}  // namespace

QList<QRgb> FormPicturePalette() {
    QList<QRgb> palette = {Colours::Black,  Colours::White, Colours::Field,
                           Colours::Shadow, Colours::Light, Colours::NetPayGreen};
    AddRamp(palette, Colours::Black, Colours::Field, 120);
    AddRamp(palette, Colours::NetPayGreen, Colours::Field, 80);
    const int rest = 256 - static_cast<int>(palette.size());
    AddRamp(palette, Colours::Field, Colours::White, rest + 1);
    return palette;
}

QList<QRgb> IconPalette() {
    return {qRgba(0, 0, 0, 0),   qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),
            qRgb(128, 128, 0),   qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128),
            qRgb(192, 192, 192), qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),
            qRgb(255, 255, 0),   qRgb(0, 0, 255),     qRgb(0, 255, 255), qRgb(255, 255, 255)};
}

QImage ToIndexed(const QImage& drawing, const QList<QRgb>& palette) {
    const QImage source = drawing.convertToFormat(QImage::Format_ARGB32);
    QImage indexed(source.size(), QImage::Format_Indexed8);
    indexed.setColorTable(palette);
    QHash<QRgb, uchar> nearest;
    for (int y = 0; y < source.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        uchar* out = indexed.scanLine(y);
        for (int x = 0; x < source.width(); ++x) {
            // Fully transparent pixels all count as one colour, whatever their RGB.
            const QRgb pixel = qAlpha(in[x]) == 0 ? qRgba(0, 0, 0, 0) : in[x];
            auto found = nearest.constFind(pixel);
            if (found == nearest.constEnd()) {
                int best = 0, bestDistance = std::numeric_limits<int>::max();
                for (int i = 0; i < palette.size(); ++i) {
                    const int d = Distance(pixel, palette[i]);
                    if (d < bestDistance) {
                        best = i;
                        bestDistance = d;
                    }
                }
                found = nearest.insert(pixel, static_cast<uchar>(best));
            }
            out[x] = *found;
        }
    }
    return indexed;
}
