#include "paint/PainterSurface.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QRegion>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// The system's fixed font at 10 point. A platform without a theme (the
// offscreen one) answers with its proportional default, so ask for a
// monospaced family then.
QFont DefaultFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (!QFontInfo(font).fixedPitch()) {
        font.setFamilies({QStringLiteral("DejaVu Sans Mono"), QStringLiteral("monospace")});
        font.setStyleHint(QFont::TypeWriter);
        font.setFixedPitch(true);
    }
    font.setPointSizeF(10);
    return font;
}

}  // namespace

TPainterDC::TPainterDC(QPainter& painter) : painter_(painter) {
    painter.setFont(DefaultFont());
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::white);
}

TPainterDC::~TPainterDC() {
    for (int level = 0; level < mapping_.SavedLevels(); ++level) painter_.restore();
}

QPointF TPainterDC::ToDevice(int x, int y) const {
    const double dpiX = painter_.device()->logicalDpiX();
    const double dpiY = painter_.device()->logicalDpiY();
    const TMapping& state = mapping_.Current();
    switch (state.MapMode) {
        case MM_LOENGLISH:
            return {x * dpiX / 100.0, -y * dpiY / 100.0};
        case MM_ISOTROPIC: {
            // One scale in inches per unit for both axes, the smaller one, so
            // the whole window extent fits the viewport even on a device
            // whose pixels are not square.
            const double inchX = double(state.ViewportExt.cx) / state.WindowExt.cx / dpiX;
            const double inchY = double(state.ViewportExt.cy) / state.WindowExt.cy / dpiY;
            const double inch = std::min(std::abs(inchX), std::abs(inchY));
            return {x * std::copysign(inch, inchX) * dpiX, y * std::copysign(inch, inchY) * dpiY};
        }
    }
    return {double(x), double(y)};
}

QRectF TPainterDC::ToDevice(const TRect& rect) const {
    return QRectF(ToDevice(rect.left, rect.top), ToDevice(rect.right, rect.bottom)).normalized();
}

int TPainterDC::SaveDC() {
    painter_.save();
    return mapping_.Save();
}

bool TPainterDC::RestoreDC(int savedDC) {
    const int levels = mapping_.SavedLevels();
    if (!mapping_.Restore(savedDC)) return false;
    for (int level = mapping_.SavedLevels(); level < levels; ++level) painter_.restore();
    return true;
}

int TPainterDC::SetMapMode(int mode) { return mapping_.SetMapMode(mode); }

bool TPainterDC::SetViewportExt(const TSize& extent, TSize* oldExtent) {
    return mapping_.SetViewportExt(extent, oldExtent);
}

bool TPainterDC::SetWindowExt(const TSize& extent, TSize* oldExtent) {
    return mapping_.SetWindowExt(extent, oldExtent);
}

int TPainterDC::IntersectClipRect(const TRect& rect) {
    painter_.setClipRect(ToDevice(rect), Qt::IntersectClip);
    const QRegion region = painter_.clipRegion();
    if (region.isEmpty()) return NULLREGION;
    return region.rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

bool TPainterDC::Rectangle(int left, int top, int right, int bottom) {
    painter_.drawRect(ToDevice(TRect{left, top, right, bottom}));
    return true;
}

bool TPainterDC::TextOut(int x, int y, const char* text, int count) {
    const qsizetype length = count < 0 ? qsizetype(std::strlen(text)) : qsizetype(count);
    const QString string = QString::fromUtf8(text, length);
    const QPointF topLeft = ToDevice(x, y);
    const QFontMetricsF metrics(painter_.font(), painter_.device());
    // drawText places the baseline; the surface places the top-left corner,
    // on an opaque white background the width and height of the text.
    painter_.fillRect(QRectF(topLeft, QSizeF(metrics.horizontalAdvance(string), metrics.height())),
                      Qt::white);
    painter_.drawText(QPointF(topLeft.x(), topLeft.y() + metrics.ascent()), string);
    return true;
}
