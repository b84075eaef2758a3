#pragma once
// The grey, chiselled look of the welcome and goodbye dialogs, drawn by us
// and independent of the desktop's widget style: a grey face with light and
// dark bevels, a divider that dips into the face, and a large OK button
// carrying a green check mark.

#include <QPushButton>
#include <QWidget>

class QPainter;

namespace ChiselledColours {
inline const QColor Face(192, 192, 192);
inline const QColor Light(255, 255, 255);
inline const QColor Shadow(128, 128, 128);
inline const QColor Dark(0, 0, 0);
inline const QColor Check(0, 128, 0);
}  // namespace ChiselledColours

// Fills `area` with the face and frames it with a raised bevel.
void PaintChiselledFace(QPainter& painter, const QRect& area);

// A horizontal dip: a shadow line over a light one.
class TShadeDivider : public QWidget {
  public:
    explicit TShadeDivider(QWidget* parent);
    QSize sizeHint() const override { return {width(), 2}; }

  protected:
    void paintEvent(QPaintEvent* event) override;
};

// The OK button: raised bevels when up, sunken when down, a check mark and
// "OK", a dotted frame around the text while it has the focus.
class TBitmapOkButton : public QPushButton {
  public:
    explicit TBitmapOkButton(QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
};
