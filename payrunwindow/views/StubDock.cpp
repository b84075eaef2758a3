/*
 * Switches the dock between a page of text and a scrolled stub, and enables the calculator button
 * only with the stub. The stub's size has two states: zoom_ holds a chosen scale, or is empty
 * while the stub follows the dock's width. Zoom and FitToWidth set that state, and ApplyZoom turns
 * it into the view's size.
 */
#include "payrunwindow/views/StubDock.h"

#include <QAction>
#include <QEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <string>

#include "payrunwindow/views/StubView.h"

namespace {
constexpr double ZoomStep = 1.25;
constexpr double SmallestZoom = 0.25;
constexpr double LargestZoom = 4.0;
}  // namespace

StubDock::StubDock(QWidget* parent)
    : QDockWidget(tr("Pay Stub"), parent),
      pages_(new QStackedWidget),
      empty_(new QLabel),
      scroll_(new QScrollArea),
      view_(new StubView),
      calculatorButton_(new QPushButton(tr("Open in &Calculator…"))),
      zoomIn_(new QAction(tr("Zoom &In on the Stub"), this)),
      zoomOut_(new QAction(tr("Zoom &Out of the Stub"), this)),
      fitWidth_(new QAction(tr("&Fit the Stub to the Width"), this)) {
    setObjectName(QStringLiteral("stubDock"));
    setAccessibleName(tr("Pay stub of the selected employee"));
    empty_->setAlignment(Qt::AlignCenter);
    empty_->setWordWrap(true);
    view_->setAccessibleName(tr("Pay stub"));
    // The area's widgetResizable stays off, as is Qt's default, so the view keeps the size
    // ApplyZoom gives it instead of being stretched to the area.
    scroll_->setWidget(view_);
    scroll_->setAlignment(Qt::AlignCenter);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->installEventFilter(this);
    pages_->addWidget(empty_);
    pages_->addWidget(scroll_);
    zoomIn_->setShortcuts(QKeySequence::ZoomIn);
    zoomOut_->setShortcuts(QKeySequence::ZoomOut);
    fitWidth_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    connect(zoomIn_, &QAction::triggered, this, [this] { Zoom(1); });
    connect(zoomOut_, &QAction::triggered, this, [this] { Zoom(-1); });
    connect(fitWidth_, &QAction::triggered, this, &StubDock::FitToWidth);
    connect(view_, &StubView::ZoomAsked, this, &StubDock::Zoom);
    calculatorButton_->setToolTip(tr("Save this employee's pay file and open it in Quorvel 95"));
    connect(calculatorButton_, &QPushButton::clicked, this, &StubDock::OpenInCalculatorAsked);

    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->addWidget(pages_, 1);
    layout->addWidget(calculatorButton_, 0, Qt::AlignRight);
    setWidget(content);
    ShowNoEmployee();
}

void StubDock::ShowEmployee(const PaidRoster& roster, RowIndex row, const RunChoices& choices) {
    // The row's values are read only when it is paid; otherwise the text page names its line and
    // the button is disabled.
    if (!roster.Paid(row)) {
        ShowEmpty(tr("The employee on line %1 is not paid: the roster has a problem there.")
                      .arg(roster.Line(row)));
        return;
    }
    view_->Show(choices.PayDate, roster.Values(row), std::string(roster.Comment(row)));
    pages_->setCurrentWidget(scroll_);
    calculatorButton_->setEnabled(true);
}

void StubDock::ShowNoEmployee() { ShowEmpty(tr("Select an employee to see the pay stub.")); }

bool StubDock::ShowsStub() const { return pages_->currentWidget() == scroll_; }

void StubDock::ShowEmpty(const QString& why) {
    empty_->setText(why);
    pages_->setCurrentWidget(empty_);
    calculatorButton_->setEnabled(false);
}

void StubDock::Zoom(int steps) {
    // Steps multiply the view's own scale, so zooming a fitted stub goes on from the fitted size
    // and then holds it fixed. From 1.0, two steps in give 1.5625 and one step out 0.8; from 3.5,
    // one step in would give 4.375 and is held at 4.0.
    const double scale = view_->Scale() * std::pow(ZoomStep, steps);
    zoom_ = std::clamp(scale, SmallestZoom, LargestZoom);
    ApplyZoom();
}

void StubDock::FitToWidth() {
    zoom_.reset();
    ApplyZoom();
}

void StubDock::ApplyZoom() { view_->resize(view_->SizeAt(zoom_ ? *zoom_ : FitScale())); }

// The width the scroll area has without its scroll bars, less the
// vertical bar's when the stub at that width is taller than the area: so
// that the bar's coming never changes the width fitted to.
double StubDock::FitScale() const {
    const QSize room = scroll_->maximumViewportSize();
    const QSize natural = view_->SizeAt(1.0);
    // A stub of 400 by 600 in room of 500 by 700 first gets 1.25, which makes it 750 high; with a
    // bar 20 wide it is fitted to 480 instead, at 1.2.
    double scale = room.width() / static_cast<double>(natural.width());
    if (natural.height() * scale > room.height())
        scale = (room.width() - scroll_->verticalScrollBar()->sizeHint().width()) /
                static_cast<double>(natural.width());
    // In a narrow dock the stub stays readable and scrolls sideways rather than shrinking further.
    return std::max(scale, StubView::ReadableScale);
}

// The stub that fits the width follows the dock's width as it changes.
bool StubDock::eventFilter(QObject* watched, QEvent* event) {
    // A scale chosen by zooming is left alone when the area is resized.
    if (watched == scroll_ && event->type() == QEvent::Resize && !zoom_) ApplyZoom();
    return QDockWidget::eventFilter(watched, event);
}
