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

bool ValidMode(int mode) { return mode == MM_TEXT || mode == MM_LOENGLISH || mode == MM_ISOTROPIC; }

}  // namespace

TPainterDC::TPainterDC(QPainter& painter) : painter(painter) {
    painter.setFont(DefaultFont());
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::white);
}

TPainterDC::~TPainterDC() {
    for (std::size_t i = 0; i < saved.size(); ++i) painter.restore();
}

QPointF TPainterDC::ToDevice(int x, int y) const {
    const double dpiX = painter.device()->logicalDpiX();
    const double dpiY = painter.device()->logicalDpiY();
    switch (state.mapMode) {
        case MM_LOENGLISH:
            return {x * dpiX / 100.0, -y * dpiY / 100.0};
        case MM_ISOTROPIC: {
            // One scale in inches per unit for both axes, the smaller one, so
            // the whole window extent fits the viewport even on a device
            // whose pixels are not square.
            const double inchX = double(state.viewportExt.cx) / state.windowExt.cx / dpiX;
            const double inchY = double(state.viewportExt.cy) / state.windowExt.cy / dpiY;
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
    painter.save();
    saved.push_back(state);
    return static_cast<int>(saved.size());
}

bool TPainterDC::RestoreDC(int savedDC) {
    const int target = LevelsAfterRestore(savedDC, static_cast<int>(saved.size()));
    if (target < 0) return false;
    state = saved[target];
    while (static_cast<int>(saved.size()) > target) {
        painter.restore();
        saved.pop_back();
    }
    return true;
}

int TPainterDC::SetMapMode(int mode) {
    if (!ValidMode(mode)) return 0;
    const int previous = state.mapMode;
    state.mapMode = mode;
    return previous;
}

bool TPainterDC::SetViewportExt(const TSize& extent, TSize* oldExtent) {
    if (oldExtent) *oldExtent = state.viewportExt;
    if (extent.cx == 0 || extent.cy == 0) return false;
    state.viewportExt = extent;
    return true;
}

bool TPainterDC::SetWindowExt(const TSize& extent, TSize* oldExtent) {
    if (oldExtent) *oldExtent = state.windowExt;
    if (extent.cx == 0 || extent.cy == 0) return false;
    state.windowExt = extent;
    return true;
}

int TPainterDC::IntersectClipRect(const TRect& rect) {
    painter.setClipRect(ToDevice(rect), Qt::IntersectClip);
    const QRegion region = painter.clipRegion();
    if (region.isEmpty()) return NULLREGION;
    return region.rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

bool TPainterDC::Rectangle(int left, int top, int right, int bottom) {
    painter.drawRect(ToDevice(TRect{left, top, right, bottom}));
    return true;
}

bool TPainterDC::TextOut(int x, int y, const char* text, int count) {
    const qsizetype length = count < 0 ? qsizetype(std::strlen(text)) : qsizetype(count);
    const QString string = QString::fromUtf8(text, length);
    const QPointF topLeft = ToDevice(x, y);
    const QFontMetricsF metrics(painter.font(), painter.device());
    // drawText places the baseline; the surface places the top-left corner,
    // on an opaque white background the width and height of the text.
    painter.fillRect(QRectF(topLeft, QSizeF(metrics.horizontalAdvance(string), metrics.height())),
                     Qt::white);
    painter.drawText(QPointF(topLeft.x(), topLeft.y() + metrics.ascent()), string);
    return true;
}
