#include "payrunwindow/LoadingStatus.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QProgressBar>
#include <QPushButton>

namespace {
// A roster's bytes are counted in 64 bits; the bar counts in thousandths.
constexpr int ProgressSteps = 1000;
}  // namespace

LoadingStatus::LoadingStatus(QWidget* parent)
    : QWidget(parent), bar_(new QProgressBar(this)), cancel_(new QPushButton(tr("Cancel"), this)) {
    bar_->setAccessibleName(tr("Loading progress"));
    bar_->setRange(0, ProgressSteps);
    bar_->setMaximumWidth(240);
    cancel_->setShortcut(QKeySequence::Cancel);
    cancel_->setToolTip(
        tr("Stop loading (%1)")
            .arg(QKeySequence(QKeySequence::Cancel).toString(QKeySequence::NativeText)));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar_);
    layout->addWidget(cancel_);
    connect(cancel_, &QPushButton::clicked, this, &LoadingStatus::CancelAsked);
    hide();
}

void LoadingStatus::Start() {
    bar_->setRange(0, 0);
    show();
}

void LoadingStatus::Progress(qint64 done, qint64 total) {
    if (total <= 0) {
        bar_->setRange(0, 0);
        return;
    }
    bar_->setRange(0, ProgressSteps);
    bar_->setValue(static_cast<int>(qBound<qint64>(0, done, total) * ProgressSteps / total));
}

void LoadingStatus::Stop() { hide(); }
