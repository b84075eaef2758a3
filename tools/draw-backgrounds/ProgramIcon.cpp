/*
 * Paints the icon in whole units on a 32-unit grid and hands that one painting function to
 * DrawIconDesign for every size. The small icon is then reduced to the icon palette, while large
 * ones are returned as drawn.
 */
#include "tools/draw-backgrounds/ProgramIcon.h"

#include <QPainter>

#include "tools/draw-backgrounds/Colours.h"
#include "tools/draw-backgrounds/IconCanvas.h"

namespace {

using namespace IconColours;

// Digits three pixels wide and five high, one string per row.
const char* const DigitRows[10][5] = {
    {"###", "#.#", "#.#", "#.#", "###"}, {".#.", "##.", ".#.", ".#.", "###"},
    {"###", "..#", "###", "#..", "###"}, {"###", "..#", ".##", "..#", "###"},
    {"#.#", "#.#", "###", "..#", "..#"}, {"###", "#..", "###", "..#", "###"},
    {"###", "#..", "###", "#.#", "###"}, {"###", "..#", ".#.", ".#.", ".#."},
    {"###", "#.#", "###", "#.#", "###"}, {"###", "#.#", "###", "..#", "###"},
};

// Takes the characters 0 to 9 only, since each one indexes the table directly. The step of 4 is
// three columns plus a gap, so "400" from x = 16 ends at 26 and exactly fills the teal display.
void DrawDisplayDigits(QPainter& p, const char* digits, int x, int y) {
    for (; *digits; ++digits, x += 4)
        for (int row = 0; row < 5; ++row)
            for (int column = 0; column < 3; ++column)
                if (DigitRows[*digits - '0'][row][column] == '#')
                    p.fillRect(x + column, y + row, 1, 1, Lime);
}

void DrawCalculator(QPainter& p) {
    p.fillRect(12, 1, 19, 30, Black);
    // Later fills cover earlier ones: this leaves a one-pixel black rim.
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
            // The smaller face drawn over this leaves grey showing at the right and bottom as the
            // key's shadow.
            p.fillRect(x, y, 4, 3, Grey);
            p.fillRect(x, y, 3, 2, equals ? Red : White);
        }
    }
}

// The paycheck comes second so that it covers part of the calculator.
void DrawCalculatorAndPaycheck(QPainter& p, const QFont& dollarFont) {
    DrawCalculator(p);
    DrawPaycheck(p, dollarFont, 1, 14);
}

}  // namespace

QImage DrawSmallIcon() {
    return ToIndexed(DrawIconDesign(32, false, DrawCalculatorAndPaycheck), IconPalette());
}

QImage DrawLargeIcon(int pixels) { return DrawIconDesign(pixels, true, DrawCalculatorAndPaycheck); }
