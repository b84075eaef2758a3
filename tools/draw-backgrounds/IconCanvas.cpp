#include "tools/draw-backgrounds/IconCanvas.h"

#include "tools/draw-backgrounds/Colours.h"
#include "tools/draw-backgrounds/PictureFonts.h"

using namespace IconColours;

QImage DrawIconDesign(int pixels, bool smooth, IconDesign design) {
    QImage image(pixels, pixels, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing, smooth);
    // Between whole multiples of 32 the design's pixels fall across the
    // icon's, and are smoothed.
    p.setRenderHint(QPainter::Antialiasing, smooth && pixels % 32 != 0);
    p.scale(pixels / 32.0, pixels / 32.0);
    QFont dollarFont = DejaVuSans(12, true);
    if (!smooth) dollarFont.setStyleStrategy(QFont::NoAntialias);
    design(p, dollarFont);
    return image;
}

void DrawPaycheck(QPainter& p, const QFont& dollarFont, int left, int top) {
    p.fillRect(left + 1, top + 1, 21, 15, Grey);  // shadow on what is behind
    p.fillRect(left, top, 21, 15, Black);
    p.fillRect(left + 1, top + 1, 19, 13, White);
    p.fillRect(left + 1, top + 1, 19, 2, Teal);
    p.fillRect(left + 10, top + 6, 8, 1, Navy);
    p.fillRect(left + 10, top + 9, 8, 1, Navy);
    p.fillRect(left + 10, top + 12, 6, 1, Navy);
    p.setFont(dollarFont);
    p.setPen(Green);
    p.drawText(QRect(left + 1, top + 3, 9, 11), Qt::AlignCenter, QStringLiteral("$"));
}
