#include "payrunwindow/views/StubView.h"

#include <QPainter>
#include <QWheelEvent>
#include <algorithm>

#include "paint/PainterSurface.h"

namespace {
// The report's frames reach 8.00 in across and 5.50 in down from 0.10 in
// in; a like margin on the far sides centres it.
constexpr double StubWidthInches = 8.10;
constexpr double StubHeightInches = 5.60;
}  // namespace

StubView::StubView(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    QPalette page = palette();
    page.setColor(QPalette::Window, Qt::white);
    setPalette(page);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void StubView::Show(const TDate& date, const TValueTable& values, const std::string& comment) {
    date_ = date;
    values_ = values;
    StoreComment(comment_, comment);
    update();
}

void StubView::Draw(TDC& dc) const { ReportPrint(dc, date_, values_, comment_); }

QSize StubView::SizeAt(double scale) const {
    return {static_cast<int>(StubWidthInches * logicalDpiX() * scale),
            static_cast<int>(StubHeightInches * logicalDpiY() * scale)};
}

double StubView::Scale() const {
    return std::min(width() / (StubWidthInches * logicalDpiX()),
                    height() / (StubHeightInches * logicalDpiY()));
}

void StubView::wheelEvent(QWheelEvent* event) {
    if (!(event->modifiers() & Qt::ControlModifier)) {
        event->ignore();  // the scroll area scrolls
        return;
    }
    // A wheel's notch is 120 eighths of a degree.
    if (const int steps = event->angleDelta().y() / 120) emit ZoomAsked(steps);
    event->accept();
}

QSize StubView::sizeHint() const {
    const int width = static_cast<int>(StubWidthInches * logicalDpiX() / 2);
    return {width, heightForWidth(width)};
}

int StubView::heightForWidth(int width) const {
    return static_cast<int>(width * StubHeightInches / StubWidthInches * logicalDpiY() /
                            logicalDpiX());
}

void StubView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // One scale for both axes; the surface maps the report's inches to the
    // widget's logical pixels, and Qt draws those at the screen's ratio.
    const double scale = Scale();
    // Centred, so that a dock taller or wider than the stub frames it evenly.
    painter.translate((width() - StubWidthInches * logicalDpiX() * scale) / 2,
                      (height() - StubHeightInches * logicalDpiY() * scale) / 2);
    painter.scale(scale, scale);
    TPainterDC dc(painter);
    Draw(dc);
}
