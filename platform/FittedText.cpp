/*
 * Measures a text against a box width and chooses how to show it, then draws it by putting the
 * chosen squeeze on the painter as a horizontal scale.
 */
#include "platform/FittedText.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {
// Drops blanks only on the side away from the alignment; those on the aligned side push the glyphs
// along and so count.
QString Inked(const QString& text, Qt::Alignment alignment) {
    qsizetype first = 0;
    qsizetype end = text.size();
    if (alignment & Qt::AlignRight) {
        while (first < end && text[first].isSpace()) ++first;
    } else {
        while (end > first && text[end - 1].isSpace()) --end;
    }
    return text.mid(first, end - first);
}
}  // namespace

TFittedText FitText(const QString& text, const QFont& font, int width, Qt::Alignment alignment) {
    const QFontMetricsF metrics(font);
    const qreal natural = metrics.horizontalAdvance(Inked(text, alignment));
    if (natural <= width) return {text, 1, true};
    // With width 90, a natural 120 needs 84 at the least and is squeezed to 0.75; a natural 150
    // needs 105 and becomes # signs.
    if (natural * MinimumSqueeze <= width) return {text, width / natural, false};
    const QChar hash(u'#');
    // Rounded down so that the row stays inside the box, but one sign remains even in a narrower
    // box.
    const int count =
        std::max(1, static_cast<int>(std::floor(width / metrics.horizontalAdvance(hash))));
    return {QString(count, hash), 1, false};
}

void PaintFittedText(QPainter& painter, const QRect& box, Qt::Alignment alignment,
                     const QString& text) {
    const TFittedText fitted = FitText(text, painter.font(), box.width(), alignment);
    painter.save();
    // Squeezed about the box's left edge, so that the box, divided by the
    // squeeze, still ends where the field does.
    painter.translate(box.left(), 0);
    painter.scale(fitted.Squeeze, 1);
    // A box of 90 at squeeze 0.75 is 120 wide in scaled coordinates.
    const QRectF squeezed(0, box.top(), box.width() / fitted.Squeeze, box.height());
    painter.drawText(squeezed, static_cast<int>(alignment) | Qt::TextSingleLine, fitted.Shown);
    painter.restore();
}
