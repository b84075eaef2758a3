/*
 * Shows text in a label, switching to fitted painting and a tooltip when the text does not fit the
 * field whole.
 */
#include "platform/Static.h"

#include <QAccessible>
#include <QPainter>

#include "platform/FittedText.h"
#include "platform/StaticAccessible.h"
#include "platform/Window.h"

TStatic::TStatic(TWindow* parent, int, const char* title, int x, int y, int w, int h, uint)
    : QLabel(ChildHost(parent)) {
    InstallStaticAccessible();
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The size must be set before SetText, which measures the text against the field's width.
    setGeometry(x, y, w, h);
    SetText(title);
}

void TStatic::SetText(std::string_view text) {
    const QString shown = QString::fromUtf8(text.data(), static_cast<int>(text.size()));
    setText(shown);
    setToolTip(FitText(shown, font(), contentsRect().width(), alignment()).Whole ? QString()
                                                                                 : shown);
    QAccessibleValueChangeEvent changed(this, shown);
    QAccessible::updateAccessibility(&changed);
}

void TStatic::paintEvent(QPaintEvent* event) {
    // The fit is checked again at each paint, as the width or font may have changed since SetText.
    if (FitText(text(), font(), contentsRect().width(), alignment()).Whole) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    PaintFittedText(painter, contentsRect(), alignment(), text());
}
