// The book window's Week › Weeks…: every week's summary, read on the
// writer, to choose the week to show from.

#include <memory>
#include <optional>
#include <vector>

#include "book/WeekSummary.h"
#include "payrunwindow/bookviews/WeeksDialog.h"
#include "payrunwindow/bookwindow/BookWindow.h"
#include "payrunwindow/bookwindow/BookWords.h"
#include "payrunwindow/bookwindow/BookWriter.h"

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
