/*
 * Picks a template's font and converts its dialog units to pixels, measuring the font once and
 * scaling each coordinate from that.
 */
#include "platform/DialogUnits.h"

#include <QApplication>
#include <QFontMetrics>
#include <cmath>
#include <cstring>

namespace {
bool IsOldSansFace(const char* face) {
    return !face || std::strcmp(face, "MS Sans Serif") == 0 || std::strcmp(face, "Helv") == 0 ||
           std::strcmp(face, "System") == 0;
}

// Rounds to nearest, halves away from zero: 7 units with base 6 and divisor 4 make 10.5, so 11
// pixels.
int Scale(int units, int base, int divisor) {
    return static_cast<int>(std::lround(static_cast<double>(units) * base / divisor));
}
}  // namespace

QFont DialogFont(const TDialogTemplate& resource) {
    QFont font = QApplication::font();
    if (!IsOldSansFace(resource.FaceName)) font.setFamily(QString::fromUtf8(resource.FaceName));
    if (resource.PointSize > 0) font.setPointSize(resource.PointSize);
    return font;
}

TDialogUnits::TDialogUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    // The average width is taken over the 52 letters, rounded, as the dialog
    // templates were laid out for.
    const int letters = metrics.horizontalAdvance(
        QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"));
    // The sum over 26 is twice the average, so adding 1 before halving rounds it: 338 gives 13,
    // then 14 / 2 = 7.
    baseWidth_ = (letters / 26 + 1) / 2;
    baseHeight_ = metrics.height();
}

int TDialogUnits::X(int units) const { return Scale(units, baseWidth_, 4); }

int TDialogUnits::Y(int units) const { return Scale(units, baseHeight_, 8); }

QRect TDialogUnits::Map(int x, int y, int width, int height) const {
    return QRect(X(x), Y(y), X(width), Y(height));
}
