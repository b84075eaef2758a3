#include "tools/draw-backgrounds/PayRunIcon.h"

#include <QPainter>
#include <QString>

#include "tools/draw-backgrounds/Colours.h"
#include "tools/draw-backgrounds/IconCanvas.h"

namespace {

using namespace IconColours;

// A sheet of the roster: a teal header row over rows of cells, the names'
// column wider than the two of numbers.
void DrawRosterSheet(QPainter& p) {
    p.fillRect(10, 2, 22, 29, Grey);  // shadow
    p.fillRect(9, 1, 22, 29, Black);
    p.fillRect(10, 2, 20, 27, White);
    p.fillRect(10, 2, 20, 4, Teal);
    for (int y = 9; y < 29; y += 4) p.fillRect(10, y, 20, 1, Silver);
    p.fillRect(19, 6, 1, 23, Silver);
    p.fillRect(25, 6, 1, 23, Silver);
    for (int y = 7; y < 29; y += 4) {
        p.fillRect(21, y, 3, 1, Navy);
        p.fillRect(27, y, 2, 1, Navy);
    }
}

void DrawRosterAndPaychecks(QPainter& p, const QFont& dollarFont) {
    DrawRosterSheet(p);
    // A stack of the run's paychecks: the one behind shows its edge and band.
    DrawPaycheck(p, dollarFont, 4, 12);
    DrawPaycheck(p, dollarFont, 1, 15);
}

}  // namespace

QImage DrawPayRunIcon(int pixels) {
    if (pixels == 32)
        return ToIndexed(DrawIconDesign(32, false, DrawRosterAndPaychecks), IconPalette());
    return DrawIconDesign(pixels, true, DrawRosterAndPaychecks);
}

QString PayRunIconFileName(int pixels) {
    return QStringLiteral("quorvel-payrun-%1.png").arg(pixels);
}
