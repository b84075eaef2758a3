#include "tools/draw-backgrounds/ProgramIcon.h"

#include <QPainter>

#include "tools/draw-backgrounds/Colours.h"
#include "tools/draw-backgrounds/PictureFonts.h"

namespace {

// Colours of the icon palette by name.
constexpr QRgb Black = qRgb(0, 0, 0);
constexpr QRgb Green = qRgb(0, 128, 0);
constexpr QRgb Teal = qRgb(0, 128, 128);
constexpr QRgb Navy = qRgb(0, 0, 128);
constexpr QRgb Silver = qRgb(192, 192, 192);
constexpr QRgb Grey = qRgb(128, 128, 128);
constexpr QRgb Red = qRgb(255, 0, 0);
constexpr QRgb Lime = qRgb(0, 255, 0);
constexpr QRgb White = qRgb(255, 255, 255);

// Digits three pixels wide and five high, one string per row.
const char* const DigitRows[10][5] = {
    {"###", "#.#", "#.#", "#.#", "###"}, {".#.", "##.", ".#.", ".#.", "###"},
    {"###", "..#", "###", "#..", "###"}, {"###", "..#", ".##", "..#", "###"},
    {"#.#", "#.#", "###", "..#", "..#"}, {"###", "#..", "###", "..#", "###"},
    {"###", "#..", "###", "#.#", "###"}, {"###", "..#", ".#.", ".#.", ".#."},
    {"###", "#.#", "###", "#.#", "###"}, {"###", "#.#", "###", "..#", "###"},
};

void DrawDisplayDigits(QPainter& p, const char* digits, int x, int y) {
    for (; *digits; ++digits, x += 4)
        for (int row = 0; row < 5; ++row)
            for (int column = 0; column < 3; ++column)
                if (DigitRows[*digits - '0'][row][column] == '#')
                    p.fillRect(x + column, y + row, 1, 1, Lime);
}

void DrawCalculator(QPainter& p) {
    p.fillRect(12, 1, 19, 30, Black);
    p.fillRect(13, 2, 17, 28, Silver);
    p.fillRect(13, 2, 16, 1, White);
    p.fillRect(13, 2, 1, 27, White);
    p.fillRect(29, 3, 1, 27, Grey);
    p.fillRect(14, 29, 16, 1, Grey);

    p.fillRect(15, 3, 13, 7, Black);
    p.fillRect(16, 4, 11, 5, Teal);
    DrawDisplayDigits(p, "400", 16, 4);

    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 3; ++column) {
            const int x = 15 + 5 * column, y = 12 + 4 * row;
            const bool equals = row == 3 && column == 2;
            p.fillRect(x, y, 4, 3, Grey);
            p.fillRect(x, y, 3, 2, equals ? Red : White);
        }
    }
}

void DrawPaycheck(QPainter& p, const QFont& dollarFont) {
    p.fillRect(2, 15, 21, 15, Grey);  // shadow on the calculator
    p.fillRect(1, 14, 21, 15, Black);
    p.fillRect(2, 15, 19, 13, White);
    p.fillRect(2, 15, 19, 2, Teal);
    p.fillRect(11, 20, 8, 1, Navy);
    p.fillRect(11, 23, 8, 1, Navy);
    p.fillRect(11, 26, 6, 1, Navy);
    p.setFont(dollarFont);
    p.setPen(Green);
    p.drawText(QRect(2, 17, 9, 11), Qt::AlignCenter, QStringLiteral("$"));
}

QImage DrawIcon(int pixels, bool smooth) {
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
    DrawCalculator(p);
    DrawPaycheck(p, dollarFont);
    return image;
}

}  // namespace

QImage DrawSmallIcon() { return ToIndexed(DrawIcon(32, false), IconPalette()); }

QImage DrawLargeIcon(int pixels) { return DrawIcon(pixels, true); }
