#include "payrunwindow/bookwindow/VarianceReader.h"

#include <QTimer>
#include <memory>

#include "book/WeekVariance.h"
#include "payrunwindow/bookviews/VarianceDock.h"
#include "payrunwindow/bookwindow/BookWords.h"
#include "payrunwindow/bookwindow/BookWriter.h"

VarianceReader::VarianceReader(BookWriter* writer, VarianceDock* dock, QObject* parent)
    : QObject(parent), writer_(writer), dock_(dock), pause_(new QTimer(this)) {
    pause_->setSingleShot(true);
    pause_->setInterval(PauseMilliseconds);
    connect(pause_, &QTimer::timeout, this, &VarianceReader::Read);
    connect(dock_, &VarianceDock::ThresholdChanged, this, &VarianceReader::Read);
}

void VarianceReader::Show(std::int64_t week, const QString& exportPath) {
    week_ = week;
    exportPath_ = exportPath;
    Read();
}

void VarianceReader::ReadSoon() { pause_->start(); }

bool VarianceReader::Waiting() const { return pause_->isActive(); }

void VarianceReader::Read() {
    pause_->stop();
    if (week_ == 0) return;
    const unsigned long asked = ++asked_;
    const std::int64_t week = week_;
    const double threshold = dock_->Threshold();
    auto variance = std::make_shared<WeekVariance>();
    writer_->Change(
        [variance, week, threshold](Book& book) {
            *variance = VarianceOf(book, week, threshold);
            return variance->Error;
        },
        [this, variance, asked, week](const BookError& error) {
            if (asked != asked_ || week != week_) return;
            if (error) {
                emit Failed(BookFailure(tr("The variance of the week cannot be read"), error));
                return;
            }
            dock_->SetExportProposal(exportPath_);
            dock_->SetVariance(std::move(*variance));
        });
}
