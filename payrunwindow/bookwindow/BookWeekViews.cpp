// The book window's views of its weeks beyond the one shown: Week ›
// Weeks…, every week's summary to choose one from, and the Variance dock,
// read on the writer with the newest reading alone shown.

#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <memory>
#include <optional>
#include <vector>

#include "book/WeekSummary.h"
#include "book/WeekVariance.h"
#include "payrunwindow/bookviews/VarianceDock.h"
#include "payrunwindow/bookviews/WeeksDialog.h"
#include "payrunwindow/bookwindow/BookWindow.h"
#include "payrunwindow/bookwindow/BookWords.h"
#include "payrunwindow/bookwindow/BookWriter.h"

void BookWindow::ReadVariance() {
    varianceDelay_->stop();
    if (shownWeek_ == 0) return;
    const unsigned long asked = ++variancesAsked_;
    const std::int64_t week = shownWeek_;
    const double threshold = variance_->Threshold();
    auto variance = std::make_shared<WeekVariance>();
    writer_->Change(
        [variance, week, threshold](Book& book) {
            *variance = VarianceOf(book, week, threshold);
            return variance->Error;
        },
        [this, variance, asked, week](const BookError& error) {
            if (asked != variancesAsked_ || week != shownWeek_) return;
            if (error) {
                Tell(BookFailure(tr("The variance of the week cannot be read"), error));
                return;
            }
            const WeekInfo* info = ShownInfo();
            const QFileInfo book(path_);
            variance_->SetExportProposal(book.dir().filePath(
                QStringLiteral("%1-%2-variance.csv")
                    .arg(book.completeBaseName(),
                         info ? QString::fromStdString(info->PayDate) : QString())));
            variance_->SetVariance(std::move(*variance));
        });
}

void BookWindow::AskWeeks() {
    auto summaries = std::make_shared<std::vector<WeekSummary>>();
    writer_->Change([summaries](Book& book) { return SummarizeWeeks(book, *summaries); },
                    [this, summaries](const BookError& error) {
                        if (error) {
                            Tell(BookFailure(tr("The weeks of the book cannot be read"), error));
                            return;
                        }
                        const std::optional<std::int64_t> chosen =
                            AskWeek(this, std::move(*summaries),
                                    shownWeek_ != 0 ? std::optional(shownWeek_) : std::nullopt);
                        if (chosen) ShowWeek(*chosen);
                    });
}
