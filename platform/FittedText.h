#pragma once
// How a form field paints a text wider than its box. Money that loses a digit
// reads as another amount, so a field never cuts its text: it squeezes the
// glyphs horizontally, keeping their height, down to MinimumSqueeze of their
// width; a text that still does not fit is shown as a row of # signs, as a
// spreadsheet shows a number too wide for its cell. The field's text itself
// is never changed.

#include <QFont>
#include <QRect>
#include <QString>

class QPainter;

// 0.7 of a digit of the form's 12-pixel face is still over 5 pixels wide, as
// wide as the digits of an 8-pixel face, while every digit keeps the full
// height of its neighbours in the other fields.
constexpr double MinimumSqueeze = 0.7;

struct TFittedText {
    QString Shown;   // the text itself, or only # signs
    double Squeeze;  // the horizontal scale it is painted at, 1 or less
    bool Whole;      // the text is painted as it is, unsqueezed
};

// How `text` in `font` is painted in a box `width` pixels wide, aligned as
// `alignment` says; blanks beyond the box on the side away from the
// alignment ("00   " left-aligned) show nothing, and need no room.
TFittedText FitText(const QString& text, const QFont& font, int width, Qt::Alignment alignment);

// Paints `text` in `box` by that rule, aligned as `alignment` says.
void PaintFittedText(QPainter& painter, const QRect& box, Qt::Alignment alignment,
                     const QString& text);
