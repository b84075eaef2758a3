#include "platform/ChiselledLook.h"

#include <QPainter>
#include <QPainterPath>

namespace {
// Two-pixel bevel: `topLeft` on the upper and left edges, `bottomRight` on
// the others.
void PaintBevel(QPainter& painter, const QRect& area, const QColor& topLeft,
                const QColor& bottomRight) {
    for (int inset = 0; inset < 2; ++inset) {
        const QRect edge = area.adjusted(inset, inset, -inset, -inset);
        painter.setPen(topLeft);
        painter.drawLine(edge.topLeft(), edge.topRight());
        painter.drawLine(edge.topLeft(), edge.bottomLeft());
        painter.setPen(bottomRight);
        painter.drawLine(edge.bottomLeft(), edge.bottomRight());
        painter.drawLine(edge.topRight(), edge.bottomRight());
    }
}

void PaintCheckMark(QPainter& painter, const QRectF& box) {
    QPainterPath mark;
    mark.moveTo(box.left(), box.top() + box.height() * 0.55);
    mark.lineTo(box.left() + box.width() * 0.38, box.bottom());
    mark.lineTo(box.right(), box.top());
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(ChiselledColours::Dark, box.height() * 0.28, Qt::SolidLine, Qt::RoundCap,
                        Qt::RoundJoin));
    painter.drawPath(mark);
    painter.setPen(QPen(ChiselledColours::Check, box.height() * 0.18, Qt::SolidLine, Qt::RoundCap,
                        Qt::RoundJoin));
    painter.drawPath(mark);
    painter.setRenderHint(QPainter::Antialiasing, false);
}
}  // namespace

void PaintChiselledFace(QPainter& painter, const QRect& area) {
    painter.fillRect(area, ChiselledColours::Face);
    PaintBevel(painter, area, ChiselledColours::Light, ChiselledColours::Shadow);
}

TShadeDivider::TShadeDivider(QWidget* parent) : QWidget(parent) {}

void TShadeDivider::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(ChiselledColours::Shadow);
    painter.drawLine(0, 0, width() - 1, 0);
    painter.setPen(ChiselledColours::Light);
    painter.drawLine(0, 1, width() - 1, 1);
}

TBitmapOkButton::TBitmapOkButton(QWidget* parent) : QPushButton(QStringLiteral("OK"), parent) {
    setDefault(true);
}

void TBitmapOkButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect outline = rect();
    painter.fillRect(outline, ChiselledColours::Face);
    painter.setPen(ChiselledColours::Dark);
    painter.drawRect(outline.adjusted(0, 0, -1, -1));
    const QRect face = outline.adjusted(1, 1, -2, -2);
    const bool down = isDown();
    if (down) {
        PaintBevel(painter, face, ChiselledColours::Shadow, ChiselledColours::Face);
    } else {
        PaintBevel(painter, face, ChiselledColours::Light, ChiselledColours::Shadow);
    }

    const QRect content = face.adjusted(4, 4, -4, -4).translated(down ? 1 : 0, down ? 1 : 0);
    const qreal markSize = content.height() * 0.7;
    const QRectF markBox(content.left() + content.width() * 0.08,
                         content.top() + (content.height() - markSize) / 2, markSize, markSize);
    PaintCheckMark(painter, markBox);

    QFont label = font();
    label.setBold(true);
    painter.setFont(label);
    painter.setPen(ChiselledColours::Dark);
    const QRect textArea(static_cast<int>(markBox.right()) + 2, content.top(),
                         content.right() - static_cast<int>(markBox.right()) - 2, content.height());
    painter.drawText(textArea, Qt::AlignCenter, text());
    if (hasFocus()) {
        const QRect textBox =
            painter.boundingRect(textArea, Qt::AlignCenter, text()).adjusted(-2, -1, 2, 1);
        painter.setPen(QPen(ChiselledColours::Dark, 1, Qt::DotLine));
        painter.drawRect(textBox);
    }
}
